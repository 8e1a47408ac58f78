// SPDX-License-Identifier: MIT
// The presenter's life: taking the terminal, the syncs, handing the terminal
// back for a stop or a child, and putting it back at exit.
#include "platform/linux/presenter.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/bios_video.h"
#include "platform/linux/escape_sequences.h"
#include "platform/linux/presenter_state.h"
#include "platform/linux/program_end.h"
#include "platform/linux/program_name.h"
#include "platform/linux/signals.h"
#include "platform/linux/terminal_mode.h"
#include "platform/shared/video_cells.h"
#include "platform/process.h"
#include "platform/screen.h"

constexpr uint8_t NoticeAttr = 0x70;
constexpr char SmallTerminalNotice[] = "The terminal is smaller than 80 x 25";

PresenterState Presenter;
uint8_t PresenterShown[VideoMemorySize];
OutputBuffer PresenterOutput;

// Room for a full repaint of the most colourful screen in one write.
static uint8_t OutputBytes[128 * 1024];
// Taking the screen and handing it back. The wheel's scroll mode and the
// meta keys' mode belong to the alternate screen: saved and switched on
// after entering it, restored before leaving it.
// The window title, which a terminal of 24 rows shows instead of row 1, is
// saved on entering and taken back on leaving.
static constexpr auto EnterText = JoinSequences(WindowTitlePush, AlternateScreenOn, UserModesSave, AlternateScrollOn,
                                                MetaSendsEscapeOn, AutowrapOff, BracketedPasteOn);
static constexpr auto RestoreText =
    JoinSequences(ScrollRegionReset, AttributesReset, CursorShow, AutowrapOn, BracketedPasteOff, UserModesRestore,
                  AlternateScreenOff, WindowTitlePop);
static volatile sig_atomic_t RepaintRequested = 0;

static bool StartsWith(const char* text, const char* prefix) {
    if (text == nullptr) return false;
    while (*prefix != '\0' && *text == *prefix) ++text, ++prefix;
    return *prefix == '\0';
}

// A terminal that cannot place its cursor would show escape sequences as text.
static bool PlacesCursor(const char* term) { return term != nullptr && *term != '\0' && !StartsWith(term, "dumb"); }

static bool NoScreen = false;

bool ScreenShown() { return !NoScreen; }

void StartPresenterOn(int descriptor, const TerminalKind& kind) {
    Presenter = PresenterState{};
    Presenter.Descriptor = descriptor;
    Presenter.Columns = kind.Columns;
    Presenter.Rows = kind.Rows;
    Presenter.TrueColour = NamesTrueColour(kind.ColourTerm);
    Presenter.ReturnMoves = kind.ReturnMoves;
    Presenter.LineFeedPasses = kind.LineFeedPasses;
    // screen and tmux erase in the default background, whatever the current one.
    Presenter.BackgroundErase = !kind.InsideTmux && !StartsWith(kind.Term, "screen") && !StartsWith(kind.Term, "tmux");
    PresenterOutput = OutputBuffer{OutputBytes, sizeof(OutputBytes), 0};
    RepaintRequested = 0;
    Presenter.Active = true;
}

void StopPresenter() {
    Presenter.Active = false;
    NoScreen = false;
}

static void ReadTerminalSize() {
    winsize size = {};
    if (ioctl(Presenter.Descriptor, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return;
    Presenter.Columns = size.ws_col;
    Presenter.Rows = size.ws_row;
}

// Safe in a signal handler: only precomputed text is written.
static void HandScreenBack() {
    if (Presenter.Active) WriteSequences(Presenter.Descriptor, RestoreText);
}

static void TakeScreenAgain() {
    if (!Presenter.Active) return;
    WriteSequences(Presenter.Descriptor, EnterText);
    RepaintRequested = 1;
}

// The text rows left in video memory, for after the screen has been handed
// back: a message written just before a failing exit stays readable, on
// standard error as an error message, after the program's name. Rows go out
// as the screen shows them, from the first with text down to the last one,
// so an empty row between two with text stays an empty line.
static void WriteScreenText() {
    uint8_t line[ProgramPrefixRoom + ScreenRows + RowTextRoom + 1];
    uint8_t emptyRows = 0;  // passed since the last row with text
    bool first = true;
    for (uint8_t row = 1; row <= ScreenRows; ++row) {
        // The row's text goes in behind the name or the line ends of the empty rows before it.
        uint32_t start = first ? CopyProgramPrefix(line) : emptyRows;
        uint32_t count = RowTextUtf8(VideoMemory() + CellOffset(1, row), line + start);
        if (count == 0) {
            ++emptyRows;
            continue;
        }
        if (!first)
            for (uint8_t i = 0; i < emptyRows; ++i) line[i] = '\n';
        count += start;
        emptyRows = 0;
        first = false;
        line[count++] = '\n';
        WriteFully(STDERR_FILENO, line, count);
    }
}

static void EndPresenting(int code) {
    bool inSignalHandler = EndingSignalArrived();
    if (Presenter.Active) {
        if (!inSignalHandler) SyncPresenter();
        HandScreenBack();
        Presenter.Active = false;
        RestoreTerminalModes();
    }
    if (code != 0 && !inSignalHandler) WriteScreenText();
}

void StartPresenter() {
    SetExitHook(EndPresenting);
    TerminalKind kind;
    kind.Term = getenv("TERM");
    // The reader's keys come from the controlling terminal, never from a
    // piped standard input; without one there is no reader to show a screen to.
    int keys = -1;
    NoScreen = !IsTerminal(STDOUT_FILENO) || !PlacesCursor(kind.Term) || !OpenControllingTerminal(keys);
    if (NoScreen) return;
    kind.ColourTerm = getenv("COLORTERM");
    kind.InsideTmux = getenv("TMUX") != nullptr;
    // The output mapping as it is once the keys' terminal is taken: without
    // it when standard output is that terminal.
    TakeTerminal(keys, true);
    termios modes;
    if (tcgetattr(STDOUT_FILENO, &modes) == 0) {
        bool mapped = (modes.c_oflag & OPOST) != 0;
        kind.ReturnMoves = !mapped || (modes.c_oflag & (OCRNL | ONOCR)) == 0;
        kind.LineFeedPasses = !mapped || (modes.c_oflag & ONLCR) == 0;
    }
    StartPresenterOn(STDOUT_FILENO, kind);
    ReadTerminalSize();
    SetTerminalScreenHooks(HandScreenBack, TakeScreenAgain);
    StartSignalHandling();
    WriteSequences(Presenter.Descriptor, EnterText);
}

static void BeginFullRepaint() {
    Presenter.Pen.Known = false;
    Presenter.CursorStateKnown = false;
    Presenter.CursorRow = Presenter.CursorColumn = 0;
    Presenter.ScrollCount = 0;
    Presenter.ShownBorder = BorderColour();
    // A resize may have reset the scroll region, or not: it is set anew.
    if (Presenter.RegionBottom != 0) AppendOutput(PresenterOutput, ScrollRegionReset);
    Presenter.RegionTop = Presenter.RegionBottom = 0;
    for (bool& known : Presenter.RowKnown) known = false;
    PaintSurround();
    NoteScreenErased();
    if (TerminalTooSmall()) PaintTerminalText(Presenter.Rows, SmallTerminalNotice, NoticeAttr);
    Presenter.FullRepaint = false;
}

static void PlaceCursor() {
    ScreenPosition cursor = BiosCursorPosition();
    bool visible = CursorVisible() && cursor.Column <= VisibleColumns() && cursor.Row >= FirstVisibleRow() &&
                   cursor.Row <= LastVisibleRow();
    if (visible) MovePresenterCursor(TerminalRow(cursor.Row), cursor.Column);
    if (!Presenter.CursorStateKnown || Presenter.CursorShown != visible)
        AppendOutput(PresenterOutput, visible ? CursorShow : CursorHide);
    Presenter.CursorStateKnown = true;
    Presenter.CursorShown = visible;
}

void SyncPresenter() {
    if (!Presenter.Active) return;
    if (TakeResizeNotice()) {
        ReadTerminalSize();
        Presenter.FullRepaint = true;
    }
    if (RepaintRequested != 0 || BorderColour() != Presenter.ShownBorder) {
        RepaintRequested = 0;
        Presenter.FullRepaint = true;
    }
    bool blinking = BlinkEnabled();
    if (blinking != Presenter.ShownBlinking) {
        // Every cell with bit 7 changes its look.
        Presenter.ShownBlinking = blinking;
        for (bool& known : Presenter.RowKnown) known = false;
    }
    PresenterOutput.Length = 0;
    if (Presenter.FullRepaint) {
        BeginFullRepaint();
    } else if (Presenter.ScrollCount > 0) {
        PaintRowsBesideScrolls();
        ApplyPendingScrolls();
    }
    if (FirstVisibleRow() > 1) PaintWindowTitle();
    for (uint8_t row = FirstVisibleRow(); row <= LastVisibleRow(); ++row) PaintRowChanges(row);
    PlaceCursor();
    if (Presenter.BellPending) AppendOutput(PresenterOutput, BellSignal);
    Presenter.BellPending = false;
    FlushPresenterOutput();
}

void RedrawScreen() { Presenter.FullRepaint = true; }

void NotePresenterScroll(uint8_t top, uint8_t bottom, bool up) {
    if (!Presenter.Active || Presenter.FullRepaint) return;
    // Past the limit the diff alone brings the rows up to date.
    if (Presenter.ScrollCount == PendingScrollLimit) return;
    Presenter.Scrolls[Presenter.ScrollCount++] = PendingScroll{top, bottom, up};
}

void PresenterBell() {
    if (Presenter.Active) Presenter.BellPending = true;
}
