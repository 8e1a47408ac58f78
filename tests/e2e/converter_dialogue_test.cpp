// SPDX-License-Identifier: MIT
// cvmake in a pseudo-terminal: the banner, usage text and colour chart in
// their colours, and a dialogue typed at its questions.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "pty_screen.h"
#include "support/scratch_files.h"

// Palette indexes of the ANSI colours the DOS colours map to.
constexpr int AnsiRed = 1, AnsiLightRed = 9, AnsiBlue = 4, AnsiCyan = 6, AnsiGrey = 7, AnsiDarkGrey = 8, AnsiYellow = 11, AnsiWhite = 15;

static int RowHolding(const PtyScreen& screen, const std::string& text) {
    for (int row = 1; row <= 25; ++row)
        if (screen.RowText(row).find(text) != std::string::npos) return row;
    return 0;
}

static void ExpectColours(const PtyScreen& screen, int column, int row, int foreground, int background) {
    ScreenCell cell = screen.CellAt(column, row);
    EXPECT_TRUE(cell.Foreground.Indexed && cell.Background.Indexed) << column << "," << row;
    EXPECT_EQ(cell.Foreground.Index, foreground) << column << "," << row << " " << cell.Text;
    EXPECT_EQ(cell.Background.Index, background) << column << "," << row << " " << cell.Text;
}

// The common conventions for colour: NO_COLOR set to anything but the
// empty text, or a dumb terminal, and no SGR sequence is sent at all; the
// text is the same.
TEST(ConverterTerminal, NoColoursWhenTheEnvironmentSaysSo) {
    struct Case { const char* name; const char* value; bool coloured; };
    const Case cases[] = {{"NO_COLOR", "1", false}, {"TERM", "dumb", false}, {"NO_COLOR", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        PtyScreen screen;
        screen.SetEnvironment(c.name, c.value);
        ASSERT_TRUE(screen.Start({CVMAKE}));
        ASSERT_TRUE(screen.WaitForText("Press any key to continue"));
        int banner = RowHolding(screen, "CORVANE  V2.6    TEXT FILE TO .EXE CONVERTER");
        ASSERT_GT(banner, 0) << screen.ScreenText();
        EXPECT_NE(RowHolding(screen, " Colour option 18: "), 0);
        screen.Send(" ");
        EXPECT_EQ(screen.WaitForExit(), 1);
        bool sgr = false;
        const std::string& output = screen.Output();
        for (size_t at = output.find("\x1b["); at != std::string::npos; at = output.find("\x1b[", at + 1)) {
            size_t end = output.find_first_not_of("0123456789;", at + 2);
            sgr = sgr || (end != std::string::npos && output[end] == 'm');
        }
        EXPECT_EQ(sgr, c.coloured);
        EXPECT_EQ(screen.CellAt(10, banner).Foreground.Default, !c.coloured);
    }
}

TEST(ConverterTerminal, UsageAndChartInColour) {
    PtyScreen screen;
    ASSERT_TRUE(screen.Start({CVMAKE}));
    ASSERT_TRUE(screen.WaitForText("Press any key to continue"));
    int banner = RowHolding(screen, "CORVANE  V2.6    TEXT FILE TO .EXE CONVERTER");
    ASSERT_GT(banner, 0) << screen.ScreenText();
    ExpectColours(screen, 10, banner, AnsiYellow, 0);
    int usage = RowHolding(screen, "USAGE:  cvmake textfilename [colour option number (0..18)]");
    ASSERT_GT(usage, 0);
    ExpectColours(screen, 10, usage, AnsiWhite, 0);
    ExpectColours(screen, 5, usage + 1, AnsiCyan, 0);

    // Set 1: black on dark grey, a bright background; set 5: white on red.
    int set1 = RowHolding(screen, " Colour option  1: ");
    ASSERT_GT(set1, 0);
    EXPECT_EQ(screen.RowText(set1), " Colour option  1:  Title bar colours    Main screen colours   Highlight text");
    ExpectColours(screen, 1, set1, AnsiWhite, 0);
    ExpectColours(screen, 21, set1, 0, AnsiDarkGrey);
    ExpectColours(screen, 42, set1, AnsiGrey, 0);
    ExpectColours(screen, 65, set1, AnsiLightRed, 0);
    ExpectColours(screen, 21, set1 + 4, AnsiWhite, AnsiRed);
    EXPECT_FALSE(screen.CellAt(21, set1).Blink);

    screen.Send(" ");
    EXPECT_EQ(screen.WaitForExit(), 1);
    // The chart has gone up into the scrollback; the terminal has its own colours again.
    EXPECT_EQ(screen.RowText(1), "");
    EXPECT_TRUE(screen.CursorVisible());
    EXPECT_FALSE(screen.OnAlternateScreen());
    const std::string& output = screen.Output();
    ASSERT_GT(output.size(), 10u);
    EXPECT_EQ(output.substr(output.size() - 10), "\x1b[0m\x1b[?25h");
}

TEST(ConverterTerminal, DialogueTypedAtItsQuestions) {
    ScratchDirectory directory{"converter_dialogue_test."};
    WriteFileText(directory.Path("notes.txt"), "text\n");

    PtyScreen screen;
    screen.SetWorkingDirectory(directory.Path());
    ASSERT_TRUE(screen.Start({CVMAKE, "notes.txt", "5"}));
    ASSERT_TRUE(screen.WaitForText("file(s)? (Y/N)  N"));
    int question = RowHolding(screen, "file(s)? (Y/N)  N");
    // The cursor waits on the default letter.
    EXPECT_EQ(screen.CursorColumn(), 47);
    EXPECT_EQ(screen.CursorRow(), question);

    screen.Send("y");
    ASSERT_TRUE(screen.WaitForText("Name of compression program: gzexe"));
    int prompt = RowHolding(screen, "Name of compression program:");
    ExpectColours(screen, 1, prompt, AnsiWhite, 0);
    ExpectColours(screen, 30, prompt, AnsiWhite, AnsiBlue);  // the field
    ExpectColours(screen, 54, prompt, AnsiWhite, AnsiBlue);
    EXPECT_EQ(screen.CursorColumn(), 35);  // after "gzexe"

    // Esc leaves the prompt: the question again, and Esc there asks "Quit?".
    screen.Send("\x1b");
    ASSERT_TRUE(screen.WaitUntil([&] { return RowHolding(screen, "file(s)? (Y/N)  N") > prompt; }));
    ExpectColours(screen, 30, prompt, AnsiGrey, 0);  // the answer row in the normal colours again
    screen.Send("\x1b");
    ASSERT_TRUE(screen.WaitForText("Quit? (Y/N) N"));
    screen.Send("Y");
    EXPECT_EQ(screen.WaitForExit(), 0);
    EXPECT_GT(RowHolding(screen, "Quit? (Y/N) Y"), 0) << screen.ScreenText();
    EXPECT_TRUE(screen.CursorVisible());
    EXPECT_TRUE(directory.Remove());
}
