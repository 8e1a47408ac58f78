// DOS wildcard patterns against names, as the directory search matches them.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "format/short_string.h"

// Letters compare without regard to case.
inline bool SameLetters(uint8_t a, uint8_t b) { return UpperCaseByte(a) == UpperCaseByte(b); }

// Whether name matches pattern[0..length): '*' matches any run of bytes, '?'
// any one byte, letters match either case; a pattern ending in ".*" also
// takes names without a dot, as DOS has it.
bool WildcardMatches(const uint8_t* pattern, size_t length, const char* name);
