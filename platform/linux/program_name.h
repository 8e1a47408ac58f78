// SPDX-License-Identifier: MIT
// The name a program was started by, in front of its messages.
#pragma once
#include <stdint.h>

// Room for the longest prefix: a file name of 255 bytes, ':' and a space.
constexpr uint32_t ProgramPrefixRoom = 257;

// Writes into out the last part of the name the program was started by
// (MANUAL.EXE for ./docs/MANUAL.EXE), then ": "; returns the count of bytes,
// 0 for a program started without a name.
uint32_t CopyProgramPrefix(uint8_t* out);
