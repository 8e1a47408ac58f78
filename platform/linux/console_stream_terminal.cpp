// SPDX-License-Identifier: MIT
// The converter's console: clearing, line operations, bell and delay, and the terminal's hand-back and exit hooks.
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/console_stream_state.h"
#include "platform/linux/escape_sequences.h"
#include "platform/linux/program_end.h"
#include "platform/linux/service_start.h"
#include "platform/linux/signals.h"
#include "platform/linux/terminal_mode.h"
#include "platform/process.h"

static uint16_t TerminalRows() {
    winsize size;
    if (ioctl(Stream.Descriptor, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
    return ScreenRows;
}

// In a terminal the visible rows move up into the scrollback, so the run's
// earlier text stays there; the plain text has nothing to clear.
void ConsoleClearScreen() {
    AbandonStreamSequence();
    if (Stream.Terminal) {
        uint16_t rows = TerminalRows();
        SendStreamAttr(Stream.Attr);
        AppendOutputByte(StreamOutput, '\r');
        SendStreamSequence(rows, CursorDownFinal);
        for (uint16_t i = 0; i < rows; ++i) {
            MakeStreamRoom();
            AppendOutputByte(StreamOutput, '\n');
        }
        SendStreamSequence(rows, CursorUpFinal);
        if (Stream.Window.Left > 1) SendStreamSequence(Stream.Window.Left - 1u, CursorForwardFinal);
        FlushStream();
    } else if (!StreamRowIsEmpty()) {
        EmitStreamRowText();
        FlushStream();
    }
    ClearStreamRow();
    Stream.Column = Stream.Window.Left;
    Stream.Row = Stream.Window.Top;
}

void ConsoleInsertLine() {
    MakeStreamRoom();
    AbandonStreamSequence();
    if (Stream.Terminal) AppendOutput(StreamOutput, LineInsert);
    else if (!StreamRowIsEmpty()) EmitStreamRowText();  // the row moves down and stays on screen
    ClearStreamRow();
}

void ConsoleDeleteLine() {
    MakeStreamRoom();
    AbandonStreamSequence();
    if (Stream.Terminal) AppendOutput(StreamOutput, LineDelete);
    ClearStreamRow();
}

void ConsoleSetTextMode() {
    Stream.Window = ConsoleWindow{};
    Stream.Attr = StartupAttr;
    ConsoleClearScreen();
}

void ConsoleBell() {
    MakeStreamRoom();
    if (Stream.Terminal) AppendOutput(StreamOutput, BellSignal);
}

void ConsoleSyncBeforeWait() { FlushStream(); }

// The terminal as it was: default colours (when it was given any), the
// cursor shown, and at exit a fresh line for the shell. Joined at compile
// time, so that the signal handlers only write them and never touch the
// gathered text, which the code they interrupted may be appending to.
static constexpr auto ColoursBackText = JoinSequences(AttributesReset);
static constexpr auto CursorBackText = JoinSequences(CursorShow);
static constexpr auto CursorBackOnNewLineText = JoinSequences("\r\n", CursorShow);

static void WriteHandBack(bool onNewLine) {
    if (Stream.Colours) WriteSequences(Stream.Descriptor, ColoursBackText);
    if (onNewLine) WriteSequences(Stream.Descriptor, CursorBackOnNewLineText);
    else WriteSequences(Stream.Descriptor, CursorBackText);
}

// For a child program (the caller has flushed) and for a stop (from the
// signal handler: the text gathered meanwhile goes out after the continue).
static void HandStreamBack() {
    if (Stream.Terminal) WriteHandBack(false);
    ForgetPen();
}

static void TakeStreamAgain() { ForgetPen(); }

// A normal exit writes out the row being written first; an ending signal
// leaves the gathered text unwritten.
static void RestoreAtExit(int) {
    if (!EndingSignalArrived()) {
        MakeStreamRoom();
        if (!Stream.Terminal && !StreamRowIsEmpty()) EmitStreamRowText();
        FlushStream();
    }
    if (Stream.Terminal) WriteHandBack(!WrittenAtRowStart());
    RestoreTerminalModes();
}

// Colours follow the common conventions: none with NO_COLOR set or on a
// dumb terminal (and none in plain text).
void StartConsole() {
    SetConsoleOutput(STDOUT_FILENO, IsTerminal(STDOUT_FILENO));
    SetConsoleColours(ColoursWanted(getenv("NO_COLOR"), getenv("TERM")));
    SetConsoleErrorOutput(STDERR_FILENO);
    Stream.Attr = StartupAttr;
    TakeTerminal(STDIN_FILENO, false);
    SetTerminalScreenHooks(HandStreamBack, TakeStreamAgain);
    StartSignalHandling();
    SetExitHook(RestoreAtExit);
}
