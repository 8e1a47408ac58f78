// Reading a text file into the line table, within the size and line limits.
#pragma once

#include "converter/converter_state.h"

// Reads the file at state.SourcePath into state.Lines, one copy per line as
// read, in the PC character set (a UTF-8 file is transcoded). Every failure
// ends the run with its message.
void ReadSourceLines(ConverterState& state);
