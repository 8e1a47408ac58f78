// SPDX-License-Identifier: MIT
// Messages on standard error (handle 2), which DOS keeps on the screen
// when the output is redirected.
#include "platform/dos/dos_files.h"
#include "platform/standard_output.h"

constexpr int16_t StandardError = 2;

void WriteErrorLine(const ShortString& text) {
    WriteDosFile(StandardError, text.Data + 1, text.Length());
    WriteDosFile(StandardError, "\r\n", 2);
}

void WriteErrorLine(const char* text) { WriteErrorLine(MakeShortString(text)); }
