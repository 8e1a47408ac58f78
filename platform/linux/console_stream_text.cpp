// The converter's console: text written at the cursor, and the cursor and window.
#include <string.h>

#include "platform/console.h"
#include "platform/linux/console_stream_state.h"
#include "platform/linux/escape_sequences.h"
#include "platform/linux/utf8.h"

constexpr uint8_t Unknown = '?';

// The cursor leaves the row downwards: the plain text gets the row, and the
// row below starts blank (below the cursor a streamed screen is blank).
static void LeaveRow(bool sendLineFeed) {
    if (Console.Terminal) {
        if (sendLineFeed) AppendOutputByte(Output, '\n');
    } else {
        EmitRowText();
    }
    ClearRow();
    if (Console.Row < Console.Window.Bottom) ++Console.Row;
    Flush();
}

static void MoveColumn(uint8_t column) {
    if (Console.Terminal && column != Console.Column) {
        MakeRoom();
        if (column > Console.Column) SendSequence(column - Console.Column, CursorForwardFinal);
        else SendSequence(Console.Column - column, CursorBackwardFinal);
    }
    Console.Column = column;
}

static void PutCell(const uint8_t* bytes, uint8_t length) {
    RowCell& cell = Console.Cells[Console.Column - 1];
    memcpy(cell.Bytes, bytes, length);
    cell.Length = length;
    cell.Attr = Console.Attr;
    if (Console.Terminal) {
        MakeRoom();
        SendAttr(Console.Attr);
        AppendOutputBytes(Output, bytes, length);
    }
    if (Console.Column < Console.Window.Right) {
        ++Console.Column;
        return;
    }
    // Past the last column the text goes on at the start of the next row; the
    // explicit CR LF keeps the terminal there whatever its width and wrap state.
    if (Console.Terminal) AppendOutput(Output, "\r");
    Console.Column = Console.Window.Left;
    LeaveRow(true);
}

static void PutUnknown() { PutCell(&Unknown, 1); }

void AbandonSequence() {
    if (Console.SequenceLength == 0) return;
    Console.SequenceLength = 0;
    PutUnknown();
}

// Bytes from 128 up are taken as UTF-8, the form file names have here: a
// whole valid character is one cell; anything else, and a C1 control (which
// some terminals obey), shows as '?'.
static void PutHighByte(uint8_t byte) {
    uint8_t* sequence = Console.Sequence;
    if (!IsUtf8Continuation(byte) || Console.SequenceLength == 0) {
        AbandonSequence();
        if (Utf8SequenceLength(byte) == 0) {
            PutUnknown();
            return;
        }
    }
    sequence[Console.SequenceLength++] = byte;
    uint8_t length = Utf8SequenceLength(sequence[0]);
    if (Console.SequenceLength < length) return;
    Console.SequenceLength = 0;
    if (DecodeUtf8(sequence, length) >= 0xA0) PutCell(sequence, length);
    else PutUnknown();
}

void ConsoleWriteChar(uint8_t character) {
    MakeRoom();
    if (character >= 0x80) {
        PutHighByte(character);
        return;
    }
    AbandonSequence();
    switch (character) {
    case 7: ConsoleBell(); return;
    case 8:
        if (Console.Column > Console.Window.Left) {
            if (Console.Terminal) AppendOutputByte(Output, '\b');
            --Console.Column;
        }
        return;
    case 10: LeaveRow(true); return;
    case 13:
        if (Console.Terminal) {
            AppendOutputByte(Output, '\r');
            Console.Column = 1;
        }
        MoveColumn(Console.Window.Left);
        return;
    default: break;
    }
    // Other control bytes would act on the terminal; they show as '?'.
    if (character < 32 || character == 127) PutUnknown();
    else PutCell(&character, 1);
}

void ConsoleWrite(const ShortString& text) {
    for (unsigned i = 1; i <= text.Length(); ++i) ConsoleWriteChar(text[i]);
    AbandonSequence();
}

void ConsoleWrite(const char* text) { ConsoleWrite(MakeShortString(text)); }

TextAttr ConsoleAttr() { return Console.Attr; }
void ConsoleSetAttr(TextAttr attr) { Console.Attr = attr; }

void ConsoleSetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    if (!ConsoleWindow::Fits(left, top, right, bottom)) return;
    Console.Window = {left, top, right, bottom};
    ConsoleGotoXY(1, 1);
}

void ConsoleGotoXY(uint8_t column, uint8_t row) {
    const ConsoleWindow& window = Console.Window;
    if (!window.Holds(column, row)) return;
    uint8_t screenRow = window.Top + row - 1;
    if (screenRow != Console.Row) {
        // Another row: the rows between are not modelled, so the row left
        // behind is final and the new one starts blank.
        AbandonSequence();
        if (Console.Terminal) {
            MakeRoom();
            SendSequence(screenRow > Console.Row ? screenRow - Console.Row : Console.Row - screenRow,
                         screenRow > Console.Row ? CursorDownFinal : CursorUpFinal);
        } else if (!RowIsEmpty()) {
            EmitRowText();
        }
        ClearRow();
        Console.Row = screenRow;
    }
    MoveColumn(window.Left + column - 1);
}

uint8_t ConsoleWhereX() { return Console.Column - Console.Window.Left + 1; }
uint8_t ConsoleWhereY() { return Console.Row - Console.Window.Top + 1; }

