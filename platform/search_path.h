// SPDX-License-Identifier: MIT
// The directories of the PATH environment variable, one at a time, since a
// whole PATH is often longer than a ShortString.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

// The entry at index (from 0) of PATH, split where the system separates its
// entries (the variable's name compared without regard to case). False past
// the last entry. An empty entry gives an empty directory, and so does an
// entry longer than 255 bytes, which is not cut into the name of another
// directory.
bool SearchPathEntry(uint16_t index, ShortString& directory);
