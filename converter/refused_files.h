// SPDX-License-Identifier: MIT
// The matches a run must not convert, whatever the pattern: the converter's
// own file, a source its viewer would be written over, and a second source
// of a viewer the run has written already. Each is reported, counted as
// failed and skipped; the run goes on.
#pragma once

#include "converter/converter_state.h"

// Whether the current file (SourcePath, OutputName) may be converted; false
// after its message.
bool MayConvert(ConverterState& state);
