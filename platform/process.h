// SPDX-License-Identifier: MIT
// The one way into a program and the one way out, its arguments and its environment.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

// The first call of each program: keeps the arguments for ArgumentCount and
// Argument, and starts the video services, the console and whatever shows
// the screen, so that everything after it sees the PC the programs expect.
void StartPlatform(int argumentCount, char** arguments);

int ArgumentCount();                 // not counting the program name
ShortString Argument(int position);  // 1-based, cut to 255 bytes
uint32_t ArgumentLength(int position);  // in bytes, whole; 0 when there is no such argument

// The value of an environment variable, the name compared without regard to
// case, cut to 255 bytes; false when it is not set.
bool GetEnvironment(const char* name, ShortString& value);

// Puts the screen and keyboard back as the program found them and ends it
// with the exit code. After a non-zero code the text left on screen stays
// readable.
[[noreturn]] void ExitProgram(int code);
