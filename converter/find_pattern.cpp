// SPDX-License-Identifier: MIT
#include "converter/find_pattern.h"

#include <string.h>

void PreparePattern(const ShortString& pattern, PreparedPattern& prepared) {
    prepared.Pattern = pattern;
    uint8_t m = pattern.Length();
    memset(prepared.Skip, m, sizeof prepared.Skip);
    // A byte that occurs more than once keeps the distance of its rightmost
    // occurrence before the last position.
    for (unsigned i = 1; i + 1 <= m; ++i) prepared.Skip[pattern[i]] = static_cast<uint8_t>(m - i);
    if (m > 0) prepared.Skip[pattern[m]] = 0;
}

static uint8_t FindByte(uint8_t wanted, const uint8_t* text) {
    for (unsigned i = 1; i <= text[0]; ++i)
        if (text[i] == wanted) return static_cast<uint8_t>(i);
    return 0;
}

uint8_t FindPrepared(const PreparedPattern& prepared, const uint8_t* text) {
    const ShortString& pattern = prepared.Pattern;
    unsigned m = pattern.Length(), n = text[0];
    if (m == 0 || n == 0) return 0;
    if (m == 1) return FindByte(pattern[1], text);
    if (n < m) return 0;
    unsigned k = m;  // text position under the pattern's last byte
    for (;;) {
        unsigned s = prepared.Skip[text[k]];
        if (s == 0) {
            unsigned j = 0;
            while (j < m && pattern[static_cast<uint8_t>(m - j)] == text[k - j]) ++j;
            if (j == m) return static_cast<uint8_t>(k - m + 1);
            // After a failed comparison the window moves by one only; the
            // table's distance for the last byte is 0 and means "compare".
            s = 1;
        }
        if (k + s > n) return 0;
        k += s;
    }
}

uint8_t FindPattern(const ShortString& pattern, const ShortString& text) {
    PreparedPattern prepared;
    PreparePattern(pattern, prepared);
    return FindPrepared(prepared, text.Data);
}
