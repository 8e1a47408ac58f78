// SPDX-License-Identifier: MIT
// CVMAKE.EXE names a character by its code point alone: a table of names
// would take memory the DOS converter needs for the text.
#include "converter/character_names.h"

bool AppendCharacterName(ShortString&, uint32_t) { return false; }
