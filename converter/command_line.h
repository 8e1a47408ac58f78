// The command line: the options before the pattern, which answer the
// dialogue's questions, and the pattern and colour argument after them.
#pragma once

#include "converter/converter_state.h"

// Reads the arguments into state.Command, and the answers the options give
// into state.Settings. An argument that begins with "--" is an option up to
// the first other one, or up to "--", which ends them. --help and --version
// write their text and end the run with ExitNormal. A wrong option, and
// after options a missing or extra argument or a bad colour argument, ends
// the run with one line on standard error and ExitFailure. Without options
// the arguments are left to the positional form (usage text, colour check).
void ReadCommandLine(ConverterState& state);
