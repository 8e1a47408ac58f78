// The converter's console: clearing, line operations, bell and delay, and the terminal's hand-back and exit hooks.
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
    if (ioctl(Console.Descriptor, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
    return ScreenRows;
}

// In a terminal the visible rows move up into the scrollback, so the run's
// earlier text stays there; the plain text has nothing to clear.
void ConsoleClearScreen() {
    AbandonSequence();
    if (Console.Terminal) {
        uint16_t rows = TerminalRows();
        SendAttr(Console.Attr);
        AppendOutputByte(Output, '\r');
        SendSequence(rows, CursorDownFinal);
        for (uint16_t i = 0; i < rows; ++i) {
            MakeRoom();
            AppendOutputByte(Output, '\n');
        }
        SendSequence(rows, CursorUpFinal);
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
    if (Console.Terminal) AppendOutput(Output, LineInsert);
    else if (!RowIsEmpty()) EmitRowText();  // the row moves down and stays on screen
    ClearRow();
}

void ConsoleDeleteLine() {
    MakeRoom();
    AbandonSequence();
    if (Console.Terminal) AppendOutput(Output, LineDelete);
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

// The terminal as it was: default colours, the cursor shown, and at exit a
// fresh line for the shell. Joined at compile time, so that the signal
// handlers only write them and never touch the gathered text, which the code
// they interrupted may be appending to.
static constexpr auto HandBackText = JoinSequences(AttributesReset, CursorShow);
static constexpr auto HandBackOnNewLineText = JoinSequences(AttributesReset, "\r\n", CursorShow);

// For a child program (the caller has flushed) and for a stop (from the
// signal handler: the text gathered meanwhile goes out after the continue).
static void HandStreamBack() {
    if (Console.Terminal) WriteSequences(Console.Descriptor, HandBackText);
    ForgetPen();
}

static void TakeStreamAgain() { ForgetPen(); }

// A normal exit writes out the row being written first; an ending signal
// leaves the gathered text unwritten.
static void RestoreAtExit(int) {
    if (!EndingSignalArrived()) {
        MakeRoom();
        if (!Console.Terminal && !RowIsEmpty()) EmitRowText();
        Flush();
    }
    if (Console.Terminal) {
        if (WrittenAtRowStart()) WriteSequences(Console.Descriptor, HandBackText);
        else WriteSequences(Console.Descriptor, HandBackOnNewLineText);
    }
    RestoreTerminalModes();
}

void StartConsole() {
    SetConsoleOutput(STDOUT_FILENO, isatty(STDOUT_FILENO) == 1);
    Console.Attr = StartupAttr;
    TakeTerminal();
    SetTerminalScreenHooks(HandStreamBack, TakeStreamAgain);
    StartSignalHandling();
    SetExitHook(RestoreAtExit);
}
