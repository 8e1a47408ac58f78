// SPDX-License-Identifier: MIT
// The converter's console record, and the steps of its output and row model that its files share.
#pragma once
#include <stdint.h>
#include <unistd.h>

#include "format/text_attr.h"
#include "platform/console.h"
#include "platform/linux/output_buffer.h"
#include "platform/linux/terminal_colours.h"

// Text streams to the terminal as it is written, in explicit SGR colours, so
// that the whole run stays in the terminal's scrollback. Moves within the
// current row are relative, never absolute. A model of the current row keeps
// the cursor column true and, when standard output is not a terminal, gives
// the plain text: each row as a screen shows it when the cursor leaves it,
// with no escape sequences.

constexpr TextAttr StartupAttr = 0x07;

struct RowCell {
    uint8_t Bytes[4];
    uint8_t Length;  // 0: never written since the row began
    TextAttr Attr;
};

struct StreamConsole {
    int Descriptor = STDOUT_FILENO;
    int ErrorDescriptor = STDOUT_FILENO;  // for the error lines of plain text
    bool InErrorLine = false;
    bool ErrorLineNamed = false;  // the program's name went out before the error line's first row
    bool Terminal = false;
    bool Colours = true;  // on a terminal: SGR colours, unless SetConsoleColours(false)
    bool TrueColour = false;
    TextAttr Attr = StartupAttr;
    ConsoleWindow Window;
    uint8_t Column = 1, Row = 1;  // screen positions
    RowCell Cells[ScreenColumns] = {};
    SentPen Pen;                  // the terminal's colours now
    uint8_t Sequence[4] = {};     // a UTF-8 sequence being gathered
    uint8_t SequenceLength = 0;
};

extern StreamConsole Stream;
extern OutputBuffer StreamOutput;

// Writes out what is gathered.
void FlushStream();
// For the signal handlers, which leave the gathered text alone: whether the
// terminal's cursor was at the window's left edge after the last write; and
// a note that the terminal's colours are no longer the sent ones, so that
// the next text sends its colours again.
bool WrittenAtRowStart();
void ForgetPen();
// Flushes first when less room is left than one step may append.
void MakeStreamRoom();
// CSI count final.
void SendStreamSequence(uint32_t count, char final);
// The terminal's colours to attr, sending only what changes.
void SendStreamAttr(TextAttr attr);

void ClearStreamRow();
bool StreamRowIsEmpty();
// Plain mode: the row as a screen shows it, without its trailing blanks.
void EmitStreamRowText();

// A UTF-8 sequence left unfinished shows as '?'.
void AbandonStreamSequence();
