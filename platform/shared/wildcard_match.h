// SPDX-License-Identifier: MIT
// DOS wildcard patterns against names, as the directory search matches them.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "format/short_string.h"

// Letters compare without regard to case.
inline bool SameLetters(uint8_t a, uint8_t b) { return UpperCaseByte(a) == UpperCaseByte(b); }

// Whether letters of a name must have the pattern's case: a file system
// that tells names apart by case (Linux) matches them so, DOS does not.
enum class LetterCase : uint8_t { Counts, Ignored };

// Whether name matches pattern[0..length): '*' matches any run of bytes, '?'
// any one byte, letters as letterCase says; a pattern ending in ".*" also
// takes names without a dot, as DOS has it.
bool WildcardMatches(const uint8_t* pattern, size_t length, const char* name, LetterCase letterCase);

// Whether pattern[0..length) holds a '*' or a '?'.
bool HasWildcard(const uint8_t* pattern, size_t length);
