// The converter's console: text streams to the terminal as it is written, in
// explicit SGR colours, so that the whole run stays in the terminal's
// scrollback. Moves within the current row are relative, never absolute. A
// model of the current row keeps the cursor column true and, when standard
// output is not a terminal, gives the plain text: each row as a screen shows
// it when the cursor leaves it, with no escape sequences.
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/console_stream.h"
#include "platform/escape_sequences.h"
#include "platform/output_buffer.h"
#include "platform/process.h"
#include "platform/signals.h"
#include "platform/terminal_colours.h"
#include "platform/terminal_mode.h"
#include "platform/utf8.h"

constexpr TextAttr StartupAttr = 0x07;
constexpr uint8_t Columns = 80, Rows = 25;
constexpr uint32_t OutputCapacity = 8192, OutputReserve = 128;
constexpr uint8_t Unknown = '?';

struct RowCell {
    uint8_t Bytes[4];
    uint8_t Length;  // 0: never written since the row began
    TextAttr Attr;
};

struct ConsoleWindow {
    uint8_t Left = 1, Top = 1, Right = Columns, Bottom = Rows;
};

struct StreamConsole {
    int Descriptor = STDOUT_FILENO;
    bool Terminal = false;
    bool TrueColour = false;
    TextAttr Attr = StartupAttr;
    ConsoleWindow Window;
    uint8_t Column = 1, Row = 1;  // screen positions
    RowCell Cells[Columns] = {};
    TerminalPen SentPen;          // the terminal's colours now, when PenKnown
    bool PenKnown = false;
    uint8_t Sequence[4] = {};     // a UTF-8 sequence being gathered
    uint8_t SequenceLength = 0;
    bool DelaysSkipped = false;
};

static StreamConsole Console;
static uint8_t OutputBytes[OutputCapacity];
static OutputBuffer Output = {OutputBytes, OutputCapacity, 0};

static void Flush() {
    if (Output.Length == 0) return;
    // A closed or failing output loses the text; the run goes on as before.
    WriteFully(Console.Descriptor, Output.Bytes, Output.Length);
    Output.Length = 0;
}

static void MakeRoom() {
    if (OutputRoom(Output) < OutputReserve) Flush();
}

static void SendSequence(uint32_t count, char final) {
    uint32_t parameter = count;
    AppendControlSequence(Output, &parameter, 1, final);
}

// Every colour goes out explicitly, so the text looks the same in every theme.
static void SendAttr(TextAttr attr) {
    TerminalPen pen = PenForAttr(attr, BlinkEnabled());
    if (Console.PenKnown && SamePen(pen, Console.SentPen)) return;
    AppendPenChange(Output, Console.PenKnown ? &Console.SentPen : nullptr, pen, Console.TrueColour);
    Console.SentPen = pen;
    Console.PenKnown = true;
}

static void ClearRow() { memset(Console.Cells, 0, sizeof Console.Cells); }

static bool RowIsEmpty() {
    for (const RowCell& cell : Console.Cells)
        if (cell.Length != 0) return false;
    return true;
}

// Plain mode: the row as a screen shows it, without its trailing blanks.
static void EmitRowText() {
    int last = Columns - 1;
    while (last >= 0 && (Console.Cells[last].Length == 0 ||
                         (Console.Cells[last].Length == 1 && Console.Cells[last].Bytes[0] == ' ')))
        --last;
    for (int i = 0; i <= last; ++i) {
        MakeRoom();
        const RowCell& cell = Console.Cells[i];
        if (cell.Length == 0) AppendOutputByte(Output, ' ');
        else AppendOutputBytes(Output, cell.Bytes, cell.Length);
    }
    AppendOutputByte(Output, '\n');
}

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
        else SendSequence(Console.Column - column, 'D');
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

static void AbandonSequence() {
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

void ConsoleWriteNumber(int32_t value, uint8_t width) { ConsoleWrite(DecimalText(value, width)); }

void ConsoleWriteLine() {
    ConsoleWriteChar(13);
    ConsoleWriteChar(10);
}

TextAttr ConsoleAttr() { return Console.Attr; }
void ConsoleSetAttr(TextAttr attr) { Console.Attr = attr; }
void ConsoleSetForeground(uint8_t colour) { Console.Attr = (Console.Attr & 0x70) | (colour & 0x0F); }

void ConsoleSetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    if (left < 1 || top < 1 || right > Columns || bottom > Rows || left > right || top > bottom) return;
    Console.Window = {left, top, right, bottom};
    ConsoleGotoXY(1, 1);
}

void ConsoleGotoXY(uint8_t column, uint8_t row) {
    const ConsoleWindow& window = Console.Window;
    if (column < 1 || row < 1 || column > window.Right - window.Left + 1 || row > window.Bottom - window.Top + 1)
        return;
    uint8_t screenRow = window.Top + row - 1;
    if (screenRow != Console.Row) {
        // Another row: the rows between are not modelled, so the row left
        // behind is final and the new one starts blank.
        AbandonSequence();
        if (Console.Terminal) {
            MakeRoom();
            SendSequence(screenRow > Console.Row ? screenRow - Console.Row : Console.Row - screenRow,
                         screenRow > Console.Row ? 'B' : 'A');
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

static uint16_t TerminalRows() {
    winsize size;
    if (ioctl(Console.Descriptor, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
    return Rows;
}

// In a terminal the visible rows move up into the scrollback, so the run's
// earlier text stays there; the plain text has nothing to clear.
void ConsoleClearScreen() {
    AbandonSequence();
    if (Console.Terminal) {
        uint16_t rows = TerminalRows();
        SendAttr(Console.Attr);
        AppendOutputByte(Output, '\r');
        SendSequence(rows, 'B');
        for (uint16_t i = 0; i < rows; ++i) {
            MakeRoom();
            AppendOutputByte(Output, '\n');
        }
        SendSequence(rows, 'A');
        if (Console.Window.Left > 1) SendSequence(Console.Window.Left - 1u, CursorForwardFinal);
        Flush();
    } else if (!RowIsEmpty()) {
        EmitRowText();
        Flush();
    }
    ClearRow();
    Console.Column = Console.Window.Left;
    Console.Row = Console.Window.Top;
}

void ConsoleInsertLine() {
    MakeRoom();
    AbandonSequence();
    if (Console.Terminal) AppendOutput(Output, "\x1b[L");
    else if (!RowIsEmpty()) EmitRowText();  // the row moves down and stays on screen
    ClearRow();
}

void ConsoleDeleteLine() {
    MakeRoom();
    AbandonSequence();
    if (Console.Terminal) AppendOutput(Output, "\x1b[M");
    ClearRow();
}

void ConsoleSetTextMode() {
    Console.Window = ConsoleWindow{};
    Console.Attr = StartupAttr;
    ConsoleClearScreen();
}

void ConsoleBell() {
    MakeRoom();
    if (Console.Terminal) AppendOutput(Output, BellSignal);
}

void ConsoleSyncBeforeWait() { Flush(); }

void ConsoleDelay(uint16_t milliseconds) {
    Flush();
    if (Console.DelaysSkipped) return;
    timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

void SkipConsoleDelays(bool skip) { Console.DelaysSkipped = skip; }

void SetConsoleOutput(int descriptor, bool terminal) {
    Flush();
    Console.Descriptor = descriptor;
    Console.Terminal = terminal;
    const char* colours = getenv("COLORTERM");
    Console.TrueColour = colours != nullptr && (strcmp(colours, "truecolor") == 0 || strcmp(colours, "24bit") == 0);
    Console.Window = ConsoleWindow{};
    Console.Column = Console.Row = 1;
    Console.PenKnown = false;
    Console.SequenceLength = 0;
    ClearRow();
}

void ConsoleRowCell(uint8_t column, uint8_t& character, TextAttr& attr) {
    const RowCell& cell = Console.Cells[column >= 1 && column <= Columns ? column - 1 : 0];
    character = cell.Length == 0 ? ' ' : cell.Bytes[0];
    attr = cell.Length == 0 ? StartupAttr : cell.Attr;
}

// The terminal as it was: default colours, the cursor shown, a fresh line
// for the shell. Also run from signal handlers, so it only appends and writes.
static void HandStreamBack() {
    MakeRoom();
    if (Console.Terminal) {
        AppendOutput(Output, AttributesReset);
        AppendOutput(Output, CursorShow);
    }
    Flush();
    Console.PenKnown = false;
}

static void TakeStreamAgain() { Console.PenKnown = false; }

static void RestoreAtExit(int) {
    MakeRoom();
    if (Console.Terminal) {
        AppendOutput(Output, AttributesReset);
        if (Console.Column != Console.Window.Left) AppendOutput(Output, "\r\n");
    } else if (!RowIsEmpty()) {
        EmitRowText();
    }
    HandStreamBack();
    RestoreTerminalModes();
}

static void IgnoreBreak(int) {}

void ConsoleBreakCheckOff() {
    struct sigaction action = {};
    action.sa_handler = IgnoreBreak;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void StartConsole() {
    SetConsoleOutput(STDOUT_FILENO, isatty(STDOUT_FILENO) == 1);
    Console.Attr = StartupAttr;
    TakeTerminal();
    SetTerminalScreenHooks(HandStreamBack, TakeStreamAgain);
    StartSignalHandling();
    SetExitHook(RestoreAtExit);
}
