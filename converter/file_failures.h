// SPDX-License-Identifier: MIT
// A file of the run that could not be converted as asked: its message line,
// and the count that ends the run with exit code 1 once every file is done.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

// Ends the message line begun with StartErrorLine and counts the current
// file as failed; the run goes on with the next file.
void EndFileError(ConverterState& state);

// The message as one line of its own (head, the name whole, tail), then as EndFileError.
void FileError(ConverterState& state, const char* head, const ShortString& name, const char* tail = "");

// Begins the line that reports the current file as skipped: "Skipping", the
// source path and reason; EndFileError ends it.
void StartSkipLine(const ConverterState& state, const char* reason);

// The whole line of a skipped file, the reason naming nothing more.
void SkipFile(ConverterState& state, const char* reason);
