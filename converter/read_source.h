// SPDX-License-Identifier: MIT
// Reading a text file into the line table, within the size and line limits.
#pragma once

#include "converter/converter_state.h"

// Reads the file at state.SourcePath into state.Lines, one copy per line as
// read, in the PC character set (a UTF-8 file is transcoded). A file that
// cannot be read as a text (missing, a device, a viewer, over the limits, a
// failed read) is reported and skipped: false. Running out of memory ends
// the run.
bool ReadSourceLines(ConverterState& state);

// Reports a source over its size limit, on the console (consoleHead, the
// limit, " bytes.") and as an error (reportHead, the size, the limit), and
// counts the file as failed.
void ReportSourceTooLarge(ConverterState& state, const char* consoleHead, const char* reportHead, int64_t size,
                          uint32_t limit);

// Reports why state.SourcePath could not be opened as a source (missing, a
// device, a directory, refused) and counts the file as failed.
void ReportUnopenedSource(ConverterState& state);

// The warning of a character of a UTF-8 source that shows as '?'.
void WarnOfReplacedCharacter(ConverterState& state, uint16_t line, uint16_t column, uint32_t codePoint);
