// SPDX-License-Identifier: MIT
// The presenter against a real terminal emulator: after every sync of a long
// run of changes, scrolls and switches, the emulated screen shows exactly
// what video memory holds, glyph and colour of every cell, and the cursor;
// on 80 x 24 rows 2 to 25 and row 1 in the window title; on a larger
// terminal every cell around the screen blank in the border colour.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/shared/video_cells.h"
#include "platform/video_memory.h"
#include "pty_screen.h"
#include "video_memory_on_screen.h"
#include "toolkit/display.h"

// Puts the presenter through 300 steps of random changes for each TerminalCase and compares the
// emulated screen with video memory after every step. The presenter is given Ends[0] of a socket
// pair, and SyncAndShow moves what arrives at Ends[1] into Screen, a PtyScreen that is only fed
// and runs no program. A step keeps one order: change, sync, drain, compare. SetUp starts the
// console and sets the text mode before the presenter, and one seed runs through all the random
// draws of a test.
struct TerminalCase {
    const char* Term;
    const char* ColourTerm;
    int Columns = 80, Rows = 25;
    // The output mapping: CR and LF pass as they are.
    bool ReturnMoves = false, LineFeedPasses = false;
};

class PresenterOnScreen : public ::testing::TestWithParam<TerminalCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, Ends), 0);
        int room = 1 << 20;
        // Nothing reads Ends[1] while SyncPresenter runs on this same thread, so a whole sync has
        // to fit in the socket's buffer. The kernel may grant less than the 1 MiB asked for.
        setsockopt(Ends[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof(room));
        StartConsole();
        BiosSetTextMode();
        ClearVideoMemory(0x07);
        TerminalKind kind;
        kind.Term = GetParam().Term;
        kind.ColourTerm = GetParam().ColourTerm;
        kind.Columns = static_cast<uint16_t>(GetParam().Columns);
        kind.Rows = static_cast<uint16_t>(GetParam().Rows);
        kind.ReturnMoves = GetParam().ReturnMoves;
        kind.LineFeedPasses = GetParam().LineFeedPasses;
        StartPresenterOn(Ends[0], kind);
        TrueColour = kind.ColourTerm != nullptr;
    }
    void TearDown() override {
        // The presenter stops first, so the descriptor it was given stays open until it is done
        // with it.
        StopPresenter();
        close(Ends[0]);
        close(Ends[1]);
    }

    void SyncAndShow() {
        SyncPresenter();
        static char bytes[1 << 20];
        ssize_t got;
        // MSG_DONTWAIT ends the loop once the socket is empty. A blocking recv would hang here, as
        // Ends[0] stays open between steps.
        while ((got = recv(Ends[1], bytes, sizeof(bytes), MSG_DONTWAIT)) > 0)
            Screen.Feed(std::string(bytes, static_cast<size_t>(got)));
    }

    void ExpectScreenMatches(int step) {
        TerminalShape shape{GetParam().Columns, GetParam().Rows, TrueColour};
        // ADD_FAILURE does not end the test, so every difference of this step is listed; the
        // HasFailure check in the step loop then stops the run.
        for (const std::string& difference : ScreenDifferences(Screen, shape))
            ADD_FAILURE() << "step " << step << ": " << difference;
    }

    int Ends[2] = {-1, -1};
    bool TrueColour = false;
    PtyScreen Screen{GetParam().Columns, GetParam().Rows};
};

// One random change of the kinds the viewer makes.
static void ChangeSomething(unsigned& seed) {
    // Gives 0 to limit - 1 and moves the caller's seed on, so later draws depend on all earlier
    // ones.
    auto next = [&seed](unsigned limit) { return static_cast<unsigned>(rand_r(&seed)) % limit; };
    uint8_t attr = static_cast<uint8_t>(next(256));
    if (next(40) == 0) {
        BiosSetBorderColour(static_cast<uint8_t>(next(16)));
        return;
    }
    switch (next(8)) {
    case 0: case 1: {
        // A row repainted, as page drawing does.
        uint8_t row = static_cast<uint8_t>(1 + next(25));
        uint8_t length = static_cast<uint8_t>(next(81));
        ShortString text = FillString(' ', 80);
        // The string starts as 80 spaces, so a length of 0 paints a blank row and a length of 30
        // leaves columns 31 to 80 blank. One character in four may be any byte, control codes
        // included.
        for (uint8_t i = 1; i <= length; ++i) text[i] = static_cast<uint8_t>(next(4) == 0 ? next(256) : 'a' + next(26));
        WriteAt(1, row, attr, text);
        break;
    }
    case 2: {
        uint8_t column = static_cast<uint8_t>(1 + next(80)), row = static_cast<uint8_t>(1 + next(25));
        WriteAt(column, row, attr, FillString(static_cast<uint8_t>(next(256)), 1));
        break;
    }
    case 3: case 4: {
        // A one-line scroll of a window, as the page area and the help box make.
        uint8_t top = static_cast<uint8_t>(1 + next(12)), bottom = static_cast<uint8_t>(top + 1 + next(25 - top));
        // The window has at least two rows and stays on the screen: with top 12, next(13) gives 0
        // to 12, so bottom lies between 13 and 25.
        ConsoleSetWindow(1, top, 80, bottom);
        ConsoleSetAttr(attr);
        ConsoleGotoXY(1, static_cast<uint8_t>(1 + next(bottom - top + 1)));
        if (next(2) == 0) ConsoleDeleteLine();
        else ConsoleInsertLine();
        // The cursor and text cases use positions on the whole screen, so the full window has to
        // be back before the next change.
        ConsoleSetWindow(1, 1, 80, 25);
        break;
    }
    case 5:
        // In text mode, attribute bit 7 means either blinking or a bright background, so this can
        // alter the look of many cells while their bytes stay the same.
        BiosSetBlinkEnabled(next(2) == 0);
        break;
    case 6:
        if (next(2) == 0) BiosSetCursorShape(6, 7);
        else BiosSetCursorShape(14, 0);
        ConsoleGotoXY(static_cast<uint8_t>(1 + next(80)), static_cast<uint8_t>(1 + next(25)));
        break;
    default:
        // Text through the console, which scrolls the whole screen at its bottom.
        ConsoleSetAttr(attr);
        ConsoleGotoXY(static_cast<uint8_t>(1 + next(80)), static_cast<uint8_t>(20 + next(6)));
        // The text is 73 characters long: from column 9 on it runs past column 80. Begun on row
        // 25, it scrolls at the line feed at the latest.
        ConsoleWrite("console text that runs on past the end of a row and scrolls at the bottom\r\n");
        break;
    }
}

TEST_P(PresenterOnScreen, ScreenAlwaysShowsVideoMemory) {
    unsigned seed = 1989;
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        // One to four changes go into a sync, so the presenter also meets changes that overlap or
        // undo one another.
        int changes = 1 + static_cast<int>(rand_r(&seed) % 4);
        for (int i = 0; i < changes; ++i) ChangeSomething(seed);
        SyncAndShow();
        ExpectScreenMatches(step);
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, PresenterOnScreen,
                         ::testing::Values(TerminalCase{"xterm-256color", nullptr},
                                           TerminalCase{"xterm-256color", "truecolor"},
                                           TerminalCase{"screen-256color", nullptr},
                                           TerminalCase{"xterm-256color", nullptr, 80, 24},
                                           TerminalCase{"xterm-256color", nullptr, 100, 30},
                                           TerminalCase{"screen-256color", nullptr, 100, 30},
                                           TerminalCase{"xterm-256color", nullptr, 80, 25, true, true},
                                           TerminalCase{"xterm-256color", nullptr, 80, 25, true, false},
                                           TerminalCase{"xterm-256color", nullptr, 100, 30, true, true},
                                           TerminalCase{"screen-256color", nullptr, 80, 24, true, true}),
                         [](const ::testing::TestParamInfo<TerminalCase>& info) {
                             // GoogleTest needs a unique name of letters, digits and underscores
                             // for each case. LineFeedPasses is tested first because the cases
                             // that set it set ReturnMoves too: 80 x 25 with both gives
                             // XtermAnsi80x25CrLf.
                             return std::string(info.param.Term[0] == 's' ? "Screen" : "Xterm") +
                                    (info.param.ColourTerm != nullptr ? "TrueColour" : "Ansi") +
                                    std::to_string(info.param.Columns) + "x" + std::to_string(info.param.Rows) +
                                    (info.param.LineFeedPasses ? "CrLf" : info.param.ReturnMoves ? "Cr" : "");
                         });
