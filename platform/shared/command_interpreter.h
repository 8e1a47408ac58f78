// SPDX-License-Identifier: MIT
// The command interpreter as both implementations choose it: COMSPEC when it
// is set, else the system's own, cut to 127 characters (CommandInterpreter,
// platform/program_runner.h).
#pragma once
#include <stdint.h>

constexpr uint8_t InterpreterLimit = 127;

// The implementation's: the interpreter of its system.
extern const char SystemInterpreter[];
