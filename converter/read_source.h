// Reading a text file into the line table, within the size and line limits.
#pragma once

#include "converter/converter_state.h"

// Reads the file at state.SourcePath into state.Lines, one copy per line as
// read, in the PC character set (a UTF-8 file is transcoded). A file that
// cannot be read as a text (missing, a device, a viewer, over the limits, a
// failed read) is reported and skipped: false. Running out of memory ends
// the run.
bool ReadSourceLines(ConverterState& state);
