// SPDX-License-Identifier: MIT
// Standard output and standard error, for a program that shows no screen.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

// Standard output takes text: it goes to a file or a pipe, not to the device
// a screen is shown on (whether or not that device can show one).
bool OutputTakesText();

// Text for standard output, in the system's own text form already
// (platform/system_text.h). Gathered, and written in blocks.
void WriteOutputText(const uint8_t* text, uint8_t count);
// Writes what is gathered; false when any of the text could not be written.
bool FinishOutput();

// A message of one line on standard error.
void WriteErrorLine(const char* text);
void WriteErrorLine(const ShortString& text);
// The same after the name the program was started by: "MANUAL.EXE: text".
void WriteProgramErrorLine(const char* text);
