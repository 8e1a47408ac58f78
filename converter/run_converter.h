// SPDX-License-Identifier: MIT
// The converter's spine: banner, arguments, colour option, pattern, dialogue, files.
#pragma once

#include "converter/converter_state.h"

// The two line ends and the banner of the start-up, in yellow; leaves the
// foreground light grey.
void WriteBanner();

// From the argument check to the closing lines, on the command line as
// ReadCommandLine left it; returns only after the last file, FailedFiles
// telling whether each was converted as asked. The usage and bad-colour
// paths end the run with ExitFailure.
void RunConverter(ConverterState& state);
