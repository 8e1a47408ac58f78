// SPDX-License-Identifier: MIT
#include "platform/shared/wildcard_match.h"

#include <string.h>

#include "platform/files.h"

static bool SameByte(uint8_t wanted, uint8_t found, LetterCase letterCase) {
    return letterCase == LetterCase::Counts ? wanted == found : SameLetters(wanted, found);
}

// '*' matches any run of bytes, '?' any one byte.
static bool GlobMatches(const uint8_t* pattern, size_t patternLength, const char* name, LetterCase letterCase) {
    size_t p = 0, n = 0, nameLength = strlen(name);
    size_t starAt = SIZE_MAX, resumeAt = 0;
    while (n < nameLength) {
        // A '*' is always a wildcard, also where the name holds a '*' itself.
        if (p < patternLength && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < patternLength &&
                   (pattern[p] == '?' || SameByte(pattern[p], static_cast<uint8_t>(name[n]), letterCase))) {
            ++p, ++n;
        } else if (starAt != SIZE_MAX) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < patternLength && pattern[p] == '*') ++p;
    return p == patternLength;
}

// As DOS has it, a pattern ending in ".*" also takes names without an extension.
bool WildcardMatches(const uint8_t* pattern, size_t length, const char* name, LetterCase letterCase) {
    if (GlobMatches(pattern, length, name, letterCase)) return true;
    bool anyExtension = length >= 2 && pattern[length - 2] == '.' && pattern[length - 1] == '*';
    return anyExtension && strchr(name, '.') == nullptr && GlobMatches(pattern, length - 2, name, letterCase);
}

bool HasWildcard(const uint8_t* pattern, size_t length) {
    return memchr(pattern, '*', length) != nullptr || memchr(pattern, '?', length) != nullptr;
}

bool NameHasWildcard(const ShortString& name) { return HasWildcard(&name.Data[1], name.Length()); }
