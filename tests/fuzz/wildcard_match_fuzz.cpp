// SPDX-License-Identifier: MIT
// The directory search's wildcard matcher against a plain one. The input is
// a pattern, a NUL byte and a name. The plain matcher is the textbook table
// over (pattern position, name position), so that it stays obviously right
// and never takes exponential time.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "format/short_string.h"
#include "fuzz_check.h"
#include "platform/shared/wildcard_match.h"

// '*' any run, '?' any one byte, letters in either case or in their own.
static bool PlainMatches(const std::string& pattern, const std::string& name, LetterCase letterCase) {
    // matches[i][j]: pattern from i matches name from j.
    std::vector<std::vector<char>> matches(pattern.size() + 1, std::vector<char>(name.size() + 1, 0));
    matches[pattern.size()][name.size()] = 1;
    for (size_t i = pattern.size(); i-- > 0;) {
        for (size_t j = name.size() + 1; j-- > 0;) {
            uint8_t wanted = static_cast<uint8_t>(pattern[i]);
            if (wanted == '*') {
                matches[i][j] = matches[i + 1][j] || (j < name.size() && matches[i][j + 1]);
            } else if (j < name.size()) {
                uint8_t found = static_cast<uint8_t>(name[j]);
                bool same = wanted == '?' || wanted == found ||
                            (letterCase == LetterCase::Ignored && UpperCaseByte(wanted) == UpperCaseByte(found));
                matches[i][j] = same && matches[i + 1][j + 1];
            }
        }
    }
    return matches[0][0];
}

// DOS: "NAME.*" also takes a name that has no dot.
static bool PlainWildcardMatches(const std::string& pattern, const std::string& name, LetterCase letterCase) {
    if (PlainMatches(pattern, name, letterCase)) return true;
    bool anyExtension = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0;
    return anyExtension && name.find('.') == std::string::npos &&
           PlainMatches(pattern.substr(0, pattern.size() - 2), name, letterCase);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const uint8_t* split = static_cast<const uint8_t*>(memchr(data, 0, size));
    if (split == nullptr) return 0;
    std::string pattern(reinterpret_cast<const char*>(data), split - data);
    std::string name(reinterpret_cast<const char*>(split + 1), size - (split + 1 - data));
    // A directory entry's name: no NUL inside, at most 255 bytes; a pattern is a ShortString.
    if (name.find('\0') != std::string::npos || name.size() > 255 || pattern.size() > 255) return 0;
    for (LetterCase letterCase : {LetterCase::Counts, LetterCase::Ignored}) {
        bool matched = WildcardMatches(reinterpret_cast<const uint8_t*>(pattern.data()), pattern.size(), name.c_str(),
                                       letterCase);
        FUZZ_CHECK(matched == PlainWildcardMatches(pattern, name, letterCase), "the matcher and the plain matcher differ");
    }
    return 0;
}
