// SPDX-License-Identifier: MIT
// Text preparation: a text file becomes DocumentText in TextBuffer.
#pragma once

#include "converter/converter_state.h"

// Reads the file at state.SourcePath (a Markdown source through its own
// front end, markdown_source.h) and leaves its DocumentText in
// TextBuffer, TextLength bytes: CR line ends, TABs to their tab stops,
// trailing spaces gone, runs of eight spaces folded into TABs, target
// brackets taken out and label targets resolved. Every warning and document
// error is reported (state.Reports). False when the file is skipped, counted
// as failed: it could not be read (see ReadSourceLines) or the document has
// errors; every other failure ends the run.
bool PrepareText(ConverterState& state);
