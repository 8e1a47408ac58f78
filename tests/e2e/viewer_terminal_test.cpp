// SPDX-License-Identifier: MIT
// A real viewer in a pseudo-terminal: its first page, paging with the key
// sequences of several terminal kinds, its colours, and the terminal as it
// is left after Esc, a signal, a stop and a bad colour option.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <termios.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "pty_screen.h"
#include "support/scratch_files.h"

class ViewerTerminal : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(Directory.Remove()); }

    // "#Manual" as the title line, then "L1" to "L100".
    static std::string Document() {
        std::string text = "#Manual\r";
        for (int line = 1; line <= 100; ++line) text += "L" + std::to_string(line) + "\r";
        return text;
    }

    // A viewer with the document (colours "TITLE,MAIN,HIGHLIGHT" when given); returns its path.
    std::string MakeViewer(const std::string& colours = "") {
        std::string textPath = Directory.Path("text"), viewerPath = Directory.Path("MANUAL.EXE");
        WriteFileText(textPath, Document());
        std::string command = std::string(STAMP_DOCUMENT) + " " + CORVANE_VIEWER_DIR + "/cvview100 '" + textPath +
                              "' '" + viewerPath + "'" + (colours.empty() ? "" : " --colours " + colours);
        int status = system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return viewerPath;
    }

    // The viewer started with arguments.
    void StartViewer(PtyScreen& screen, const std::vector<std::string>& arguments = {},
                     const std::string& colours = "") {
        std::vector<std::string> all = {MakeViewer(colours)};
        all.insert(all.end(), arguments.begin(), arguments.end());
        ASSERT_TRUE(screen.Start(all));
    }

    static bool WaitForPage(PtyScreen& screen, const std::string& top, const std::string& bottom) {
        return screen.WaitUntil([&] { return screen.RowText(2) == top && screen.RowText(24) == bottom; });
    }

    // The terminal as the shell wants it back: main screen, visible cursor,
    // margins and colours reset as the last thing sent.
    static void ExpectTerminalRestored(const PtyScreen& screen) {
        EXPECT_FALSE(screen.OnAlternateScreen());
        EXPECT_TRUE(screen.CursorVisible());
        const std::string& output = screen.Output();
        size_t restore = output.rfind(
            "\x1b[r\x1b[0m\x1b[?25h\x1b[?7h\x1b[?2004l\x1b[?1007;1036;1039r\x1b[?1049l\x1b[23;0t");
        EXPECT_NE(restore, std::string::npos);
        EXPECT_EQ(output.find("\x1b[?1049h", restore == std::string::npos ? 0 : restore), std::string::npos);
    }

    ScratchDirectory Directory{"viewer_terminal_test."};
};

TEST_F(ViewerTerminal, FirstPageOnTheAlternateScreen) {
    PtyScreen screen;
    StartViewer(screen);
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    EXPECT_NE(screen.RowText(1).find("Manual"), std::string::npos);
    EXPECT_EQ(screen.RowText(25).substr(0, 7), " More..");
    EXPECT_TRUE(screen.OnAlternateScreen());
    EXPECT_FALSE(screen.CursorVisible());
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
    ExpectTerminalRestored(screen);
}

TEST_F(ViewerTerminal, PagingWithTheKeysOfEachTerminalKind) {
    struct Keys {
        const char *kind, *down, *pageDown, *up, *end, *home;
    };
    const Keys kinds[] = {
        {"xterm CSI", "\x1b[B", "\x1b[6~", "\x1b[A", "\x1b[F", "\x1b[H"},
        {"xterm SS3", "\x1bOB", "\x1b[6~", "\x1bOA", "\x1bOF", "\x1bOH"},
        {"VT220", "\x1b[B", "\x1b[6~", "\x1b[A", "\x1b[4~", "\x1b[1~"},
        {"rxvt", "\x1b[B", "\x1b[6~", "\x1b[A", "\x1b[8~", "\x1b[7~"},
        {"rxvt Ctrl", "\x1b[B", "\x1b[6~", "\x1b[A", "\x1b[6^", "\x1b[5^"},
        {"Alt prefix", "\x1b\x1b[20~", "\x1b\x1b[21~", "\x1b\x1bOP", "\x1b\x1b[19~", "\x1b[21;5~"},
    };
    for (const Keys& keys : kinds) {
        SCOPED_TRACE(keys.kind);
        PtyScreen screen;
        StartViewer(screen);
        ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        screen.Send(keys.down);
        ASSERT_TRUE(WaitForPage(screen, "L2", "L24"));
        screen.Send(keys.pageDown);
        ASSERT_TRUE(WaitForPage(screen, "L24", "L46"));
        screen.Send(keys.up);
        ASSERT_TRUE(WaitForPage(screen, "L23", "L45"));
        screen.Send(keys.end);
        ASSERT_TRUE(WaitForPage(screen, "L78", "L100"));
        screen.Send(keys.home);
        ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        screen.Send("\x1b");
        EXPECT_EQ(screen.WaitForExit(), 0);
    }
}

TEST_F(ViewerTerminal, LinuxConsoleF1OpensHelp) {
    PtyScreen screen;
    StartViewer(screen);
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    std::string before = screen.ScreenText();
    screen.Send("\x1b[[A");
    ASSERT_TRUE(screen.WaitUntil([&] { return screen.ScreenText() != before; }));
    screen.Send(" ");
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
}

struct ColourCase {
    const char* name;
    const char* stampedColours;  // TITLE,MAIN,HIGHLIGHT in the document, or "" for the default set 0
    const char* option;          // the colour option on the command line, or ""
    bool trueColour;
    // Expected for a text cell and a title cell: ANSI palette indices, or VGA RGB.
    int textForeground, textBackground, titleForeground, titleBackground;
};

TEST_F(ViewerTerminal, ColoursOfTheSets) {
    const ColourCase cases[] = {
        {"set 0", "", "", false, 7, 0, 0, 7},
        {"set 0 RGB", "", "", true, 0xAAAAAA, 0x000000, 0x000000, 0xAAAAAA},
        // Set 15: main 9Fh, white on a bright blue background with blinking off.
        {"set 15 stamped", "112,159,158", "", false, 15, 12, 0, 7},
        {"set 15 option RGB", "", "15", true, 0xFFFFFF, 0x5555FF, 0x000000, 0xAAAAAA},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        PtyScreen screen;
        if (c.trueColour) screen.SetEnvironment("COLORTERM", "truecolor");
        StartViewer(screen, *c.option != '\0' ? std::vector<std::string>{c.option} : std::vector<std::string>{},
                    c.stampedColours);
        ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        auto colour = [&](const ScreenColour& shown) {
            EXPECT_FALSE(shown.Default);
            EXPECT_EQ(shown.Indexed, !c.trueColour);
            return c.trueColour ? shown.Red << 16 | shown.Green << 8 | shown.Blue : shown.Index;
        };
        ScreenCell text = screen.CellAt(1, 2), blank = screen.CellAt(40, 2), title = screen.CellAt(1, 1);
        EXPECT_EQ(text.Text, "L");
        EXPECT_EQ(colour(text.Foreground), c.textForeground);
        EXPECT_EQ(colour(text.Background), c.textBackground);
        EXPECT_EQ(colour(blank.Background), c.textBackground);
        EXPECT_FALSE(text.Blink);
        EXPECT_EQ(colour(title.Foreground), c.titleForeground);
        EXPECT_EQ(colour(title.Background), c.titleBackground);
        screen.Send("\x1b");
        EXPECT_EQ(screen.WaitForExit(), 0);
    }
}

TEST_F(ViewerTerminal, SignalPutsTheTerminalBack) {
    const int signals[] = {SIGTERM, SIGHUP, SIGINT};
    for (int number : signals) {
        SCOPED_TRACE(number);
        PtyScreen screen;
        StartViewer(screen);
        ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        screen.SendSignal(number);
        EXPECT_EQ(screen.WaitForExit(), 128 + number);
        ExpectTerminalRestored(screen);
    }
}

// A signal the parent ignores (trap "" NAME) stays ignored: the viewer
// goes on, and the reader still pages and leaves as usual.
TEST_F(ViewerTerminal, SignalIgnoredByTheParentStaysIgnored) {
    const std::pair<int, const char*> signals[] = {{SIGINT, "INT"}, {SIGTERM, "TERM"}, {SIGHUP, "HUP"}};
    for (const auto& [number, name] : signals) {
        SCOPED_TRACE(name);
        PtyScreen screen;
        std::string viewer = MakeViewer();
        ASSERT_TRUE(screen.Start({"/bin/sh", "-c", std::string("trap '' ") + name + "; exec '" + viewer + "'"}));
        ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        screen.SendSignal(number);
        screen.Send("\x1b[B");
        ASSERT_TRUE(WaitForPage(screen, "L2", "L24"));
        screen.Send("q");
        EXPECT_EQ(screen.WaitForExit(), 0);
        ExpectTerminalRestored(screen);
    }
}

TEST_F(ViewerTerminal, StopHandsTheTerminalBackAndTakesItAgain) {
    PtyScreen screen;
    StartViewer(screen);
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    size_t before = screen.Output().size();
    // The harness's child has no parent in its session, so the kernel
    // discards the stop itself: the viewer hands back and takes again at once.
    screen.SendSignal(SIGTSTP);
    ASSERT_TRUE(screen.WaitUntil([&] {
        size_t back = screen.Output().find("\x1b[?1049l", before);
        return back != std::string::npos && screen.Output().find("\x1b[?1049h", back) != std::string::npos &&
               screen.Output().find("\x1b[2J", back) != std::string::npos;
    }));
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    EXPECT_TRUE(screen.OnAlternateScreen());
    screen.Send("\x1b[B");
    ASSERT_TRUE(WaitForPage(screen, "L2", "L24"));
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}

// While the viewer runs its terminal passes output as written (no CR
// before LF); whichever way it ends, after a stop too, the modes are those
// of a terminal where nothing changed them.
TEST_F(ViewerTerminal, TerminalModesComeBackAsTheyWere) {
    termios found = {};
    {
        PtyScreen untouched;
        ASSERT_TRUE(untouched.Start({"true"}));
        EXPECT_EQ(untouched.WaitForExit(), 0);
        ASSERT_TRUE(untouched.Modes(found));
    }
    ASSERT_NE(found.c_oflag & OPOST, 0u);
    struct Ending {
        const char* Name;
        bool StopFirst;
        int Signal;  // 0: Esc
        int ExitCode;
    };
    const Ending endings[] = {
        {"Esc", false, 0, 0},
        {"SIGTERM", false, SIGTERM, 128 + SIGTERM},
        {"SIGHUP", false, SIGHUP, 128 + SIGHUP},
        {"a stop, then Esc", true, 0, 0},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.Name);
        PtyScreen screen;
        StartViewer(screen);
        ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        if (ending.StopFirst) {
            // The harness's child has no parent in its session: the stop is
            // discarded, and the viewer hands back and takes again at once.
            size_t before = screen.Output().size();
            screen.SendSignal(SIGTSTP);
            ASSERT_TRUE(screen.WaitUntil([&] {
                size_t back = screen.Output().find("\x1b[?1049l", before);
                return back != std::string::npos && screen.Output().find("\x1b[2J", back) != std::string::npos;
            }));
            ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        }
        termios running = {};
        ASSERT_TRUE(screen.Modes(running));
        EXPECT_EQ(running.c_oflag & OPOST, 0u);
        if (ending.Signal != 0) screen.SendSignal(ending.Signal);
        else screen.Send("\x1b");
        EXPECT_EQ(screen.WaitForExit(), ending.ExitCode);
        termios left = {};
        ASSERT_TRUE(screen.Modes(left));
        EXPECT_EQ(left.c_iflag, found.c_iflag);
        EXPECT_EQ(left.c_oflag, found.c_oflag);
        EXPECT_EQ(left.c_cflag, found.c_cflag);
        EXPECT_EQ(left.c_lflag, found.c_lflag);
        EXPECT_EQ(memcmp(left.c_cc, found.c_cc, sizeof(found.c_cc)), 0);
    }
}

TEST_F(ViewerTerminal, BadColourOptionLeavesItsMessageOnTheMainScreen) {
    PtyScreen screen;
    StartViewer(screen, {"19"});
    EXPECT_EQ(screen.WaitForExit(), 1);
    ExpectTerminalRestored(screen);
    // The message on a line of its own, after the program's name.
    EXPECT_TRUE(screen.WaitForRow(1, "MANUAL.EXE: Valid colours 0..18")) << screen.ScreenText();
}

TEST_F(ViewerTerminal, ResizeRepaintsAndASmallTerminalGetsANotice) {
    PtyScreen screen;
    StartViewer(screen);
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    screen.Resize(70, 20);
    ASSERT_TRUE(screen.WaitForRow(20, "The terminal is smaller than 80 x 25"));
    EXPECT_EQ(screen.RowText(2), "L1");
    EXPECT_EQ(screen.RowText(19), "L18");
    screen.Resize(80, 25);
    ASSERT_TRUE(screen.WaitUntil([&] { return screen.RowText(24) == "L23" && screen.RowText(20) == "L19"; }))
        << screen.ScreenText();
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}

// The wheel's alternate scroll mode and xterm's meta-sends-escape modes are
// saved and switched on once the alternate screen is entered and restored
// before it is left
// (this libvterm keeps no such modes, so the byte stream is read); mouse
// reporting is never asked for, so the mouse still selects text.
TEST_F(ViewerTerminal, WheelAndMetaModesLiveOnTheAlternateScreen) {
    PtyScreen screen;
    StartViewer(screen);
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    screen.Send("q");
    EXPECT_EQ(screen.WaitForExit(), 0);
    ExpectTerminalRestored(screen);
    const std::string& output = screen.Output();
    size_t entered = output.find("\x1b[?1049h"), left = output.rfind("\x1b[?1049l");
    ASSERT_NE(entered, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    // Saved with XTSAVE before they are set, and restored with XTRESTORE
    // rather than switched off: the user's own settings come back.
    size_t saved = output.find("\x1b[?1007;1036;1039s"), restored = output.rfind("\x1b[?1007;1036;1039r");
    ASSERT_NE(saved, std::string::npos);
    ASSERT_NE(restored, std::string::npos);
    EXPECT_LT(entered, saved);
    EXPECT_LT(restored, left);
    for (const char* mode : {"1007", "1036", "1039"}) {
        SCOPED_TRACE(mode);
        std::string prefix = std::string("\x1b[?") + mode;
        size_t on = output.find(prefix + "h");
        ASSERT_NE(on, std::string::npos);
        EXPECT_LT(saved, on);
        EXPECT_LT(on, restored);
        EXPECT_EQ(output.find(prefix + "l"), std::string::npos);
    }
    for (const char* reporting : {"\x1b[?9h", "\x1b[?1000h", "\x1b[?1002h", "\x1b[?1003h", "\x1b[?1006h"})
        EXPECT_EQ(output.find(reporting), std::string::npos) << reporting + 2;
}

// Ctrl-L shows the whole screen again from video memory after something
// else has written over the terminal: not a diff, which would send nothing.
TEST_F(ViewerTerminal, CtrlLRepaintsAScreenDamagedFromOutside) {
    PtyScreen screen;
    StartViewer(screen);
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    std::string page = screen.ScreenText();
    screen.Feed("\x1b[0m\x1b[2J\x1b[10;5Hwritten from outside");
    ASSERT_NE(screen.ScreenText(), page);
    screen.Send("\x0c");
    ASSERT_TRUE(screen.WaitUntil([&] { return screen.ScreenText() == page; })) << screen.ScreenText();
    EXPECT_FALSE(screen.CellAt(40, 10).Background.Default);
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}

// q, / and n beside Esc, F and R.
TEST_F(ViewerTerminal, TerminalUsersKeys) {
    PtyScreen screen;
    StartViewer(screen);
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    screen.Send("/");
    ASSERT_TRUE(screen.WaitForRow(25, "Find:"));
    screen.Send("L5\r");
    ASSERT_TRUE(screen.WaitUntil([&] { return screen.RowText(25).find("Find:") == std::string::npos; }));
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    screen.Send("n");
    ASSERT_TRUE(WaitForPage(screen, "L40", "L62"));
    EXPECT_EQ(screen.RowText(12), "L50");
    screen.Send("q");
    EXPECT_EQ(screen.WaitForExit(), 0);
    ExpectTerminalRestored(screen);
}

// The default size of most terminal emulators: rows 2 to 25 of the screen,
// the page and the key line, and the title in the window title, which is
// saved on the terminal's title stack first and taken back at the end.
TEST_F(ViewerTerminal, TerminalOf24RowsShowsThePageAndTheKeyLine) {
    PtyScreen screen(80, 24);
    StartViewer(screen);
    ASSERT_TRUE(screen.WaitUntil([&] { return screen.RowText(1) == "L1" && screen.RowText(23) == "L23"; }))
        << screen.ScreenText();
    EXPECT_EQ(screen.RowText(24).substr(0, 7), " More..");
    // The line number ends the key line (its arrows are wider in UTF-8, so the row is read from its end).
    auto lineNumber = [&] { std::string row = screen.RowText(24); return row.substr(row.size() - 4); };
    EXPECT_EQ(lineNumber(), "  23");
    EXPECT_EQ(screen.WindowTitle(), "Manual");
    EXPECT_EQ(screen.ScreenText().find("smaller"), std::string::npos);
    screen.Send("\x1b[B");
    ASSERT_TRUE(screen.WaitUntil([&] { return screen.RowText(1) == "L2" && lineNumber() == "  24"; }));
    // The help box stays on screen rows 3 to 22.
    screen.Send("\x1bOP");
    ASSERT_TRUE(screen.WaitForRow(3, "- Help -"));
    screen.Send(" ");
    ASSERT_TRUE(screen.WaitUntil([&] { return screen.RowText(3) == "L4"; }));
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
    ExpectTerminalRestored(screen);
    EXPECT_LT(screen.Output().find("\x1b[22;0t"), screen.Output().find("\x1b]2;Manual"));
}

// On a larger terminal the screen stays at the top left, and every cell
// around it takes the background of an empty row (blue in this document),
// not the terminal's own.
TEST_F(ViewerTerminal, LargerTerminalAroundThePageInTheColourOfAnEmptyRow) {
    PtyScreen screen(100, 30);
    StartViewer(screen, {}, "112,31,30");
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    EXPECT_NE(screen.RowText(1).find("Manual"), std::string::npos);
    for (auto [column, row] : {std::pair{81, 1}, {100, 12}, {90, 25}, {1, 26}, {50, 30}}) {
        ScreenCell cell = screen.CellAt(column, row);
        EXPECT_FALSE(cell.Background.Default) << column << "," << row;
        EXPECT_EQ(cell.Background.Index, 4) << column << "," << row;  // ANSI blue
    }
    // Scrolled rows keep it beyond column 80.
    screen.Send("\x1b[B");
    ASSERT_TRUE(WaitForPage(screen, "L2", "L24"));
    EXPECT_EQ(screen.CellAt(90, 24).Background.Index, 4);
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}

// Bytes piped into the viewer are no keys, whatever they hold ('q' and Esc
// would end it): the keys come from the terminal the screen is shown on.
TEST_F(ViewerTerminal, PipedStandardInputIsNoKeyboard) {
    PtyScreen screen;
    std::string viewer = MakeViewer();
    ASSERT_TRUE(screen.Start({"/bin/sh", "-c", "printf 'q\\033\\033[6~' | exec '" + viewer + "'"}));
    ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
    screen.Send("\x1b[6~");
    ASSERT_TRUE(WaitForPage(screen, "L23", "L45")) << screen.ScreenText();
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
    ExpectTerminalRestored(screen);
}

// A key sequence split in transit, its ESC first and the rest 60 or 250 ms
// later, is still its key, on a terminal that answers the viewer's status
// report (the answer comes behind the rest) and on one that never answers;
// a lone Esc still ends the viewer on both.
TEST_F(ViewerTerminal, KeySequenceSplitInTransitStaysOneKey) {
    struct Case { int milliseconds; bool answers; };
    const Case cases[] = {{60, true}, {250, true}, {60, false}, {250, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.milliseconds) + (c.answers ? " ms, answering" : " ms, silent"));
        PtyScreen screen;
        screen.AnswerQueries(c.answers);
        StartViewer(screen);
        ASSERT_TRUE(WaitForPage(screen, "L1", "L23"));
        auto sendSplit = [&](const std::string& first, const std::string& rest) {
            screen.Send(first);
            std::this_thread::sleep_for(std::chrono::milliseconds(c.milliseconds));
            screen.Send(rest);
        };
        sendSplit("\x1b", "[6~");
        ASSERT_TRUE(WaitForPage(screen, "L23", "L45")) << screen.ScreenText();
        sendSplit("\x1b[", "B");
        ASSERT_TRUE(WaitForPage(screen, "L24", "L46")) << screen.ScreenText();
        screen.Send("\x1b");
        EXPECT_EQ(screen.WaitForExit(), 0);
        ExpectTerminalRestored(screen);
    }
}
