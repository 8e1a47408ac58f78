// Reading a text file into the line table, within the size and line limits.
#pragma once

#include "converter/converter_state.h"

// Reads the file at state.SourcePath into state.Lines, one copy per line,
// exactly as read. Every failure ends the run with its message.
void ReadSourceLines(ConverterState& state);
