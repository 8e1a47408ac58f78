// SPDX-License-Identifier: MIT
// The converter's console: its record, its output to the descriptor and its model of the current row.
#include <signal.h>
#include <stdlib.h>
#include <string.h>

#include "platform/bios_video.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/console_stream_state.h"
#include "platform/linux/program_name.h"
#include "platform/linux/program_end.h"
#include "platform/linux/program_name.h"

constexpr uint32_t OutputCapacity = 8192, OutputReserve = 128;

StreamConsole Stream;
static uint8_t OutputBytes[OutputCapacity];
OutputBuffer StreamOutput = {OutputBytes, OutputCapacity, 0};
static volatile sig_atomic_t AtRowStart = 1;
static volatile sig_atomic_t PenForgotten = 0;

// Said once, on standard error, when the log could not be written to
// standard output: "cvmake: cannot write standard output".
static void TellOfLostLog() {
    static const char Tail[] = "cannot write standard output\n";
    uint8_t line[ProgramPrefixRoom + sizeof Tail];
    uint32_t length = CopyProgramPrefix(line);
    memcpy(line + length, Tail, sizeof Tail - 1);
    WriteFully(Stream.ErrorDescriptor, line, length + sizeof Tail - 1);
}

// A closed or failing output loses the text and the run goes on as before,
// but it ends with a failure exit code (NoteOutputFailure).
void FlushStream() {
    if (StreamOutput.Length > 0) {
        int descriptor = Stream.InErrorLine && !Stream.Terminal ? Stream.ErrorDescriptor : Stream.Descriptor;
        if (!WriteFully(descriptor, StreamOutput.Bytes, StreamOutput.Length)) {
            if (!OutputFailureNoted() && descriptor != Stream.ErrorDescriptor) TellOfLostLog();
            NoteOutputFailure();
        }
        StreamOutput.Length = 0;
    }
    AtRowStart = Stream.Column == Stream.Window.Left;
}

bool WrittenAtRowStart() { return AtRowStart != 0; }

void ForgetPen() { PenForgotten = 1; }

void MakeStreamRoom() {
    if (OutputRoom(StreamOutput) < OutputReserve) FlushStream();
}

void SendStreamSequence(uint32_t count, char final) {
    uint32_t parameter = count;
    AppendControlSequence(StreamOutput, &parameter, 1, final);
}

// Every colour goes out explicitly, so the text looks the same in every theme.
void SendStreamAttr(TextAttr attr) {
    if (!Stream.Colours) return;
    if (PenForgotten != 0) {
        PenForgotten = 0;
        Stream.Pen.Known = false;
    }
    SendPen(StreamOutput, Stream.Pen, PenForAttr(attr, BlinkEnabled()), Stream.TrueColour);
}

void ClearStreamRow() { memset(Stream.Cells, 0, sizeof Stream.Cells); }

bool StreamRowIsEmpty() {
    for (const RowCell& cell : Stream.Cells)
        if (cell.Length != 0) return false;
    return true;
}

void EmitStreamRowText() {
    // On standard error a line names the program first ("cvmake: ..."), as
    // the errors of command-line tools do there.
    if (Stream.InErrorLine && !Stream.ErrorLineNamed) {
        uint8_t prefix[ProgramPrefixRoom];
        uint32_t length = CopyProgramPrefix(prefix);
        for (uint32_t done = 0; done < length; done += 64) {
            MakeStreamRoom();
            AppendOutputBytes(StreamOutput, prefix + done, length - done < 64 ? length - done : 64);
        }
        Stream.ErrorLineNamed = true;
    }
    int last = ScreenColumns - 1;
    while (last >= 0 && (Stream.Cells[last].Length == 0 ||
                         (Stream.Cells[last].Length == 1 && Stream.Cells[last].Bytes[0] == ' ')))
        --last;
    for (int i = 0; i <= last; ++i) {
        MakeStreamRoom();
        const RowCell& cell = Stream.Cells[i];
        if (cell.Length == 0) AppendOutputByte(StreamOutput, ' ');
        else AppendOutputBytes(StreamOutput, cell.Bytes, cell.Length);
    }
    AppendOutputByte(StreamOutput, '\n');
}

void SetConsoleOutput(int descriptor, bool terminal) {
    FlushStream();
    Stream.Descriptor = Stream.ErrorDescriptor = descriptor;
    Stream.InErrorLine = false;
    Stream.Terminal = terminal;
    Stream.Colours = true;
    Stream.TrueColour = NamesTrueColour(getenv("COLORTERM"));
    Stream.Window = ConsoleWindow{};
    Stream.Column = Stream.Row = 1;
    Stream.Pen.Known = false;
    Stream.SequenceLength = 0;
    ClearStreamRow();
}

void SetConsoleColours(bool colours) { Stream.Colours = colours; }

void SetConsoleErrorOutput(int descriptor) {
    FlushStream();
    Stream.ErrorDescriptor = descriptor;
}

void ConsoleRowCell(uint8_t column, uint8_t& character, TextAttr& attr) {
    const RowCell& cell = Stream.Cells[column >= 1 && column <= ScreenColumns ? column - 1 : 0];
    character = cell.Length == 0 ? ' ' : cell.Bytes[0];
    attr = cell.Length == 0 ? StartupAttr : cell.Attr;
}

