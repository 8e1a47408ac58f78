// SPDX-License-Identifier: MIT
// Document text on standard output, and messages on standard error.
#include "platform/standard_output.h"

#include <string.h>
#include <unistd.h>

#include "platform/linux/output_buffer.h"
#include "platform/linux/program_name.h"
#include "platform/linux/terminal_mode.h"

// Gathers document text in a buffer and writes it to standard output when the next piece would not
// fit. FinishOutput has to come last, since it sends the remainder and reports whether any write
// of gathered text failed. Messages bypass the buffer and go to standard error at once.
static uint8_t Gathered[4096];
static uint32_t GatheredLength = 0;
static bool WriteFailed = false;

bool OutputTakesText() { return !IsTerminal(STDOUT_FILENO); }

static void WriteGathered() {
    if (!WriteFully(STDOUT_FILENO, Gathered, GatheredLength)) WriteFailed = true;
    GatheredLength = 0;
}

void WriteOutputText(const uint8_t* text, uint8_t count) {
    // With count at most 255, a piece fits once the buffer is emptied: 4000 bytes held and 200
    // more send the 4000 first.
    if (GatheredLength + count > sizeof Gathered) WriteGathered();
    memcpy(Gathered + GatheredLength, text, count);
    GatheredLength += count;
}

bool FinishOutput() {
    WriteGathered();
    return !WriteFailed;
}

void WriteErrorLine(const ShortString& text) {
    // Data's length byte is not copied, which leaves room for the newline.
    uint8_t line[sizeof text.Data];
    memcpy(line, text.Data + 1, text.Length());
    line[text.Length()] = '\n';
    WriteFully(STDERR_FILENO, line, text.Length() + 1u);
}

void WriteErrorLine(const char* text) { WriteErrorLine(MakeShortString(text)); }

void WriteProgramErrorLine(const char* text) {
    ShortString message = MakeShortString(text);
    uint8_t line[ProgramPrefixRoom + sizeof message.Data];
    uint32_t length = CopyProgramPrefix(line);
    memcpy(line + length, message.Data + 1, message.Length());
    length += message.Length();
    line[length++] = '\n';
    WriteFully(STDERR_FILENO, line, length);
}
