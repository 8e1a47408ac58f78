// Text preparation: a text file becomes DocumentText in TextBuffer.
#pragma once

#include "converter/converter_state.h"

// Reads the file at state.SourcePath and leaves its DocumentText in
// TextBuffer, TextLength bytes: CR line ends, trailing spaces gone, runs of
// eight spaces folded into TABs, target brackets taken out and label targets
// resolved. False when the file was skipped, after its message (see
// ReadSourceLines); every other failure ends the run.
bool PrepareText(ConverterState& state);
