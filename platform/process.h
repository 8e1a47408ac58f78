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
// case: whole, or nullptr when it is not set; or cut to 255 bytes, false when
// it is not set.
const char* EnvironmentValue(const char* name);
bool GetEnvironment(const char* name, ShortString& value);

// Puts the terminal back (modes, cursor, colours, main screen) and ends the
// process. With a non-zero code the text left on screen is written again
// after the terminal has been restored, so that a message stays readable.
[[noreturn]] void ExitProgram(int code);

// Run by ExitProgram and by the signal handlers before the process ends, with
// the exit code; each program's terminal layer registers its own restore.
// It must be safe to run from a signal handler.
using ExitHook = void (*)(int code);
void SetExitHook(ExitHook hook);
// Runs the registered hook, if any (the signal handlers end this way).
void RunExitHook(int code);
