// SPDX-License-Identifier: MIT
// The one way the converter ends: normally, after the usage text, or after an error.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

constexpr int ExitNormal = 0;   // a normal end, and "Quit?" answered Y
constexpr int ExitFailure = 1;  // any error, a bad colour option, no argument at all
constexpr int ExitUsage = 2;    // a command line that cannot be taken: a wrong option, no pattern after options

// Puts back the attribute saved at the start, releases all working memory
// and ends the process with exitCode.
[[noreturn]] void StopConverter(ConverterState& state, int exitCode);

// Ends the message line begun with StartErrorLine and stops the run
// with ExitFailure.
[[noreturn]] void EndWithError(ConverterState& state);

// Writes the message as one line of its own in the current attribute, then
// stops the run with ExitFailure. A name goes in whole (see messages.h).
[[noreturn]] void FatalError(ConverterState& state, const char* message);
[[noreturn]] void FatalError(ConverterState& state, const char* head, const ShortString& name, const char* tail = "");
