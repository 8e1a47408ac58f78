// SPDX-License-Identifier: MIT
// Leftmost-occurrence substring search with a Boyer-Moore-Horspool skip table.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

// A pattern with its skip table, built once and used on many texts.
struct PreparedPattern {
    ShortString Pattern;
    uint8_t Skip[256];  // distance to move the window; 0 for the pattern's last byte
};

void PreparePattern(const ShortString& pattern, PreparedPattern& prepared);

// Position (from 1) of the leftmost occurrence in text, a ShortString image
// (length byte, then the bytes); 0 when there is none or either is empty.
uint8_t FindPrepared(const PreparedPattern& prepared, const uint8_t* text);

// The same for one pattern and one text; bytes are compared exactly.
uint8_t FindPattern(const ShortString& pattern, const ShortString& text);
