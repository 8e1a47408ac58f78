// SPDX-License-Identifier: MIT
// The command line: the options before the pattern, which answer the
// dialogue's questions, and the pattern and colour argument after them.
#pragma once

#include "converter/converter_state.h"

// Reads the arguments into state.Command, and the answers the options give
// into state.Settings, as getopt_long reads them: options anywhere before a
// lone "--" (-h, --name, --name=value, --name value, a name abbreviated to
// any beginning that is no other's), operands wherever they stand. --help
// and --version write their text and end the run with ExitNormal. A wrong
// option, and after options a missing pattern or a bad colour argument, ends
// the run with one line on standard error, "cvmake: " first, and ExitUsage.
// Without options the operands are left to the positional form (usage text,
// colour check).
void ReadCommandLine(ConverterState& state);

// The position of the next operand after position after (0 for the start),
// or 0 when there is none.
int NextOperand(const CommandLine& command, int after);
// The same, passing over the colour argument: the next pattern.
int NextPattern(const CommandLine& command, int after);
