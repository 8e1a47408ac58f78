// SPDX-License-Identifier: MIT
// The names of characters, for the warnings that name one (U+2192
// RIGHTWARDS ARROW). cvmake carries a table of them
// (carried_character_names_linux.cpp, made by the build); CVMAKE.EXE, where
// memory is short, carries none.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

// The name of codePoint, appended to text; false when none is known.
bool AppendCharacterName(ShortString& text, uint32_t codePoint);

// The table, for the converter that carries one: NamedCount code points
// ascending, and where each name starts in NameText (one start more, its end).
extern const uint16_t NamedCount;
extern const uint32_t NamedCharacters[];
extern const uint32_t NameStarts[];
extern const char NameText[];
