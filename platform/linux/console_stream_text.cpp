// SPDX-License-Identifier: MIT
// The converter's console: text written at the cursor, and the cursor and window.
#include <string.h>

#include "platform/console.h"
#include "platform/linux/console_stream_state.h"
#include "platform/linux/escape_sequences.h"
#include "platform/shared/utf8.h"

constexpr uint8_t Unknown = '?';

// The cursor leaves the row downwards: the plain text gets the row, and the
// row below starts blank (below the cursor a streamed screen is blank).
static void LeaveRow(bool sendLineFeed) {
    if (Stream.Terminal) {
        if (sendLineFeed) AppendOutputByte(StreamOutput, '\n');
    } else {
        EmitStreamRowText();
    }
    ClearStreamRow();
    if (Stream.Row < Stream.Window.Bottom) ++Stream.Row;
    FlushStream();
}

static void MoveColumn(uint8_t column) {
    if (Stream.Terminal && column != Stream.Column) {
        MakeStreamRoom();
        if (column > Stream.Column) SendStreamSequence(column - Stream.Column, CursorForwardFinal);
        else SendStreamSequence(Stream.Column - column, CursorBackwardFinal);
    }
    Stream.Column = column;
}

static void PutCell(const uint8_t* bytes, uint8_t length) {
    RowCell& cell = Stream.Cells[Stream.Column - 1];
    memcpy(cell.Bytes, bytes, length);
    cell.Length = length;
    cell.Attr = Stream.Attr;
    if (Stream.Terminal) {
        MakeStreamRoom();
        SendStreamAttr(Stream.Attr);
        AppendOutputBytes(StreamOutput, bytes, length);
    }
    if (Stream.Column < Stream.Window.Right) {
        ++Stream.Column;
        return;
    }
    // Past the last column the text goes on at the start of the next row; the
    // explicit CR LF keeps the terminal there whatever its width and wrap state.
    if (Stream.Terminal) AppendOutput(StreamOutput, "\r");
    Stream.Column = Stream.Window.Left;
    LeaveRow(true);
}

static void PutUnknown() { PutCell(&Unknown, 1); }

void AbandonStreamSequence() {
    if (Stream.SequenceLength == 0) return;
    Stream.SequenceLength = 0;
    PutUnknown();
}

// Bytes from 128 up are taken as UTF-8, the form file names have here: a
// whole valid character is one cell; anything else, and a C1 control (which
// some terminals obey), shows as '?'.
static void PutHighByte(uint8_t byte) {
    uint8_t* sequence = Stream.Sequence;
    if (!IsUtf8Continuation(byte) || Stream.SequenceLength == 0) {
        AbandonStreamSequence();
        if (Utf8SequenceLength(byte) == 0) {
            PutUnknown();
            return;
        }
    }
    sequence[Stream.SequenceLength++] = byte;
    uint8_t length = Utf8SequenceLength(sequence[0]);
    if (Stream.SequenceLength < length) return;
    Stream.SequenceLength = 0;
    if (DecodeUtf8(sequence, length) >= 0xA0) PutCell(sequence, length);
    else PutUnknown();
}

void ConsoleWriteChar(uint8_t character) {
    MakeStreamRoom();
    if (character >= 0x80) {
        PutHighByte(character);
        return;
    }
    AbandonStreamSequence();
    switch (character) {
    case 7: ConsoleBell(); return;
    case 8:
        if (Stream.Column > Stream.Window.Left) {
            if (Stream.Terminal) AppendOutputByte(StreamOutput, '\b');
            --Stream.Column;
        }
        return;
    case 10: LeaveRow(true); return;
    case 13:
        if (Stream.Terminal) {
            AppendOutputByte(StreamOutput, '\r');
            Stream.Column = 1;
        }
        MoveColumn(Stream.Window.Left);
        return;
    default: break;
    }
    // Other control bytes would act on the terminal; they show as '?'.
    if (character < 32 || character == 127) PutUnknown();
    else PutCell(&character, 1);
}

void ConsoleWrite(const ShortString& text) {
    for (unsigned i = 1; i <= text.Length(); ++i) ConsoleWriteChar(text[i]);
    AbandonStreamSequence();
}

void ConsoleWrite(const char* text) { ConsoleWrite(MakeShortString(text)); }

// What was written before an error line goes out first; the rows of the
// error line itself are written (as each is left) to the error descriptor.
void ConsoleBeginErrorLine() {
    FlushStream();
    Stream.InErrorLine = true;
    Stream.ErrorLineNamed = false;
}

void ConsoleEndErrorLine() {
    ConsoleWriteLine();
    FlushStream();
    Stream.InErrorLine = false;
}

// Reports go to the error descriptor in every mode, whole and in one write:
// editors and scripts read them there, one line each.
void ConsoleWriteReportLine(const uint8_t* text, uint16_t length) {
    constexpr uint16_t LongestReport = 2048;
    if (length > LongestReport) length = LongestReport;
    if (Stream.Column != Stream.Window.Left) ConsoleWriteLine();
    FlushStream();
    uint8_t line[LongestReport + 1];
    memcpy(line, text, length);
    line[length] = '\n';
    WriteFully(Stream.ErrorDescriptor, line, length + 1u);
}

TextAttr ConsoleAttr() { return Stream.Attr; }
void ConsoleSetAttr(TextAttr attr) { Stream.Attr = attr; }

void ConsoleSetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    if (!ConsoleWindow::Fits(left, top, right, bottom)) return;
    Stream.Window = {left, top, right, bottom};
    ConsoleGotoXY(1, 1);
}

void ConsoleGotoXY(uint8_t column, uint8_t row) {
    const ConsoleWindow& window = Stream.Window;
    if (!window.Holds(column, row)) return;
    uint8_t screenRow = window.Top + row - 1;
    if (screenRow != Stream.Row) {
        // Another row: the rows between are not modelled, so the row left
        // behind is final and the new one starts blank.
        AbandonStreamSequence();
        if (Stream.Terminal) {
            MakeStreamRoom();
            SendStreamSequence(screenRow > Stream.Row ? screenRow - Stream.Row : Stream.Row - screenRow,
                         screenRow > Stream.Row ? CursorDownFinal : CursorUpFinal);
        } else if (!StreamRowIsEmpty()) {
            EmitStreamRowText();
        }
        ClearStreamRow();
        Stream.Row = screenRow;
    }
    MoveColumn(window.Left + column - 1);
}

uint8_t ConsoleWhereX() { return Stream.Column - Stream.Window.Left + 1; }
uint8_t ConsoleWhereY() { return Stream.Row - Stream.Window.Top + 1; }

