// SPDX-License-Identifier: MIT
#include <stdint.h>
#include <string.h>

#include "platform/dos/dos_wildcards.h"
#include "platform/shared/wildcard_match.h"

static bool MatchesOrHasNoExtension(const uint8_t* pattern, size_t length, const char* name) {
    if (WildcardMatches(pattern, length, name, LetterCase::Ignored)) return true;
    bool noExtension = length >= 1 && pattern[length - 1] == '.';
    return noExtension && strchr(name, '.') == nullptr &&
           WildcardMatches(pattern, length - 1, name, LetterCase::Ignored);
}

// Each '?' at the end is tried as one byte, then as none, from the last on.
bool DosNameMatches(const uint8_t* pattern, size_t length, const char* name) {
    for (size_t kept = length;; --kept) {
        if (MatchesOrHasNoExtension(pattern, kept, name)) return true;
        if (kept == 0 || pattern[kept - 1] != '?') return false;
    }
}
