// The converter's console: its record, its output to the descriptor and its model of the current row.
#include <signal.h>
#include <stdlib.h>
#include <string.h>

#include "platform/bios_video.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/console_stream_state.h"

constexpr uint32_t OutputCapacity = 8192, OutputReserve = 128;

StreamConsole Console;
static uint8_t OutputBytes[OutputCapacity];
OutputBuffer Output = {OutputBytes, OutputCapacity, 0};
static volatile sig_atomic_t AtRowStart = 1;
static volatile sig_atomic_t PenForgotten = 0;

void Flush() {
    if (Output.Length > 0) {
        // A closed or failing output loses the text; the run goes on as before.
        WriteFully(Console.Descriptor, Output.Bytes, Output.Length);
        Output.Length = 0;
    }
    AtRowStart = Console.Column == Console.Window.Left;
}

bool WrittenAtRowStart() { return AtRowStart != 0; }

void ForgetPen() { PenForgotten = 1; }

void MakeRoom() {
    if (OutputRoom(Output) < OutputReserve) Flush();
}

void SendSequence(uint32_t count, char final) {
    uint32_t parameter = count;
    AppendControlSequence(Output, &parameter, 1, final);
}

// Every colour goes out explicitly, so the text looks the same in every theme.
void SendAttr(TextAttr attr) {
    if (PenForgotten != 0) {
        PenForgotten = 0;
        Console.Pen.Known = false;
    }
    SendPen(Output, Console.Pen, PenForAttr(attr, BlinkEnabled()), Console.TrueColour);
}

void ClearRow() { memset(Console.Cells, 0, sizeof Console.Cells); }

bool RowIsEmpty() {
    for (const RowCell& cell : Console.Cells)
        if (cell.Length != 0) return false;
    return true;
}

void EmitRowText() {
    int last = ScreenColumns - 1;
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

void SetConsoleOutput(int descriptor, bool terminal) {
    Flush();
    Console.Descriptor = descriptor;
    Console.Terminal = terminal;
    Console.TrueColour = NamesTrueColour(getenv("COLORTERM"));
    Console.Window = ConsoleWindow{};
    Console.Column = Console.Row = 1;
    Console.Pen.Known = false;
    Console.SequenceLength = 0;
    ClearRow();
}

void ConsoleRowCell(uint8_t column, uint8_t& character, TextAttr& attr) {
    const RowCell& cell = Console.Cells[column >= 1 && column <= ScreenColumns ? column - 1 : 0];
    character = cell.Length == 0 ? ' ' : cell.Bytes[0];
    attr = cell.Length == 0 ? StartupAttr : cell.Attr;
}

