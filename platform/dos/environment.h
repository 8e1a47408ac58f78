// SPDX-License-Identifier: MIT
// The environment block of the program (its segment at PSP:2Ch): variables
// as NAME=value strings, an empty string after the last, then a count word
// and the path of the program file.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

// The offset of the value of variable name in the environment segment, the
// name compared without regard to case; false when it is not set.
bool FindEnvironmentValue(const char* name, uint16_t& offset);
uint16_t EnvironmentSegment();

// The program's own file, as DOS loaded it (DOS 3 and later); false when
// the block holds no path.
bool OwnProgramPath(ShortString& path);
