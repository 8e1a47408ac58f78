// Text preparation: a text file becomes DocumentText in TextBuffer.
#pragma once

#include "converter/converter_state.h"

// Reads the file at state.SourcePath and leaves its DocumentText in
// TextBuffer, TextLength bytes: CR line ends, trailing spaces gone, runs of
// eight spaces folded into TABs, target brackets taken out and label targets
// resolved. Every failure ends the run.
void PrepareText(ConverterState& state);
