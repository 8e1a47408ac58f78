// SPDX-License-Identifier: MIT
// The converter's streaming console: plain text when the output is no
// terminal, relative moves and explicit colours when it is.
#include <gtest/gtest.h>
#include <regex>

#include "converter_fixture.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/service_start.h"
#include "platform/linux/terminal_colours.h"
#include "platform/linux/terminal_mode.h"
#include "platform/process.h"

TEST(PlainConsole, RowsAsAScreenShowsThem) {
    struct Case { std::string written, text; };
    const Case cases[] = {
        // The answer letter over the default one: the question once.
        {"Quit? (Y/N) N\bY\r\n", "Quit? (Y/N) Y\n"},
        {"abc\rX\r\n", "Xbc\n"},
        {"ab  \r\n\r\nc\r\n", "ab\n\nc\n"},
        // Past column 80 the text goes on in the next row.
        {std::string(85, 'x') + "\r\n", std::string(80, 'x') + "\n" + std::string(5, 'x') + "\n"},
        {std::string(80, 'y') + "\r\n", std::string(80, 'y') + "\n\n"},
        // Control bytes never reach the output; UTF-8 names do, other high bytes do not.
        {"a\x1b[2Jb\x01\r\n", "a?[2Jb?\n"},
        {"caf\xc3\xa9 \xe2\x94\x80\r\n", "caf\xc3\xa9 \xe2\x94\x80\n"},
        {"x\xff\xc3y\xc2\x9b\r\n", "x??y?\n"},
        // The bell is for the terminal only.
        {"ding\a\r\n", "ding\n"},
    };
    for (const Case& c : cases) {
        ConsoleCapture capture;
        ConsoleWrite(Short(c.written));
        EXPECT_EQ(capture.Text(), c.text) << c.written;
    }
}

TEST(PlainConsole, CursorColumnFollowsTheText) {
    ConsoleCapture capture;
    ConsoleWrite("caf\xc3\xa9");
    EXPECT_EQ(ConsoleWhereX(), 5);
    ConsoleGotoXY(2, ConsoleWhereY());
    ConsoleWrite("X");
    EXPECT_EQ(ConsoleWhereX(), 3);
    ConsoleGotoXY(81, 1);  // outside the screen: ignored
    EXPECT_EQ(ConsoleWhereX(), 3);
    // Clearing the screen writes the row as it stands and nothing else.
    ConsoleClearScreen();
    EXPECT_EQ(ConsoleWhereX(), 1);
    EXPECT_EQ(ConsoleWhereY(), 1);
    ConsoleWrite("next");
    ConsoleWriteLine();
    EXPECT_EQ(capture.Text(), "cXf\xc3\xa9\nnext\n");
}

// Plain text keeps the error lines apart, each of their rows whole, and
// writes what came before them first; a terminal shows them among the rest.
TEST(ConsoleErrorLines, KeptApartFromPlainTextOnly) {
    for (bool terminal : {false, true}) {
        ConsoleCapture capture(terminal, true);
        ConsoleWrite("before");
        ConsoleWriteLine();
        ConsoleBeginErrorLine();
        ConsoleWrite(Short(std::string(85, 'e')));
        ConsoleEndErrorLine();
        ConsoleWrite("after");
        ConsoleWriteLine();
        std::string text = capture.Text();
        if (terminal) {
            EXPECT_EQ(capture.ErrorText(), "");
            size_t before = text.find("before"), errors = text.find("eeeee"), after = text.find("after");
            EXPECT_TRUE(before < errors && errors < after && after != std::string::npos) << text;
        } else {
            EXPECT_EQ(text, "before\nafter\n");
            EXPECT_EQ(capture.ErrorText(), std::string(80, 'e') + "\neeeee\n");
        }
    }
}

// A report on a document goes to standard error whole in either mode, on a
// line of its own: the row under way is ended first, and no report is cut
// into rows of 80 columns.
TEST(ConsoleReportLines, WholeOnStandardError) {
    for (bool terminal : {false, true}) {
        ConsoleCapture capture(terminal, true);
        ConsoleWrite("Processing . . . |");
        std::string report = "notes.txt:12:3: warning: " + std::string(100, 'w');
        ConsoleWriteReportLine(reinterpret_cast<const uint8_t*>(report.data()), static_cast<uint16_t>(report.size()));
        EXPECT_EQ(capture.ErrorText(), report + "\n") << terminal;
        EXPECT_EQ(ConsoleWhereX(), 1);
        ConsoleWrite("next");
        ConsoleWriteLine();
        std::string text = capture.Text();
        if (terminal) EXPECT_TRUE(text.find("Processing . . . |") < text.find("next")) << text;
        else EXPECT_EQ(text, "Processing . . . |\nnext\n");
    }
}

static const std::regex AbsoluteMove("\x1b\\[[0-9;]*[Hf]");

TEST(TerminalConsole, MovesWithinTheRowAreRelative) {
    ConsoleCapture capture(true);
    ConsoleSetAttr(0x07);
    ConsoleWrite("abcdef");
    ConsoleGotoXY(2, ConsoleWhereY());
    ConsoleWrite("X");
    ConsoleGotoXY(6, ConsoleWhereY());
    ConsoleWriteChar(8);
    ConsoleWriteLine();
    ConsoleClearScreen();
    std::string output = capture.Text();
    EXPECT_NE(output.find("\x1b[0;37;40mabcdef\x1b[5DX\x1b[3C\b\r\n"), std::string::npos) << output;
    EXPECT_FALSE(std::regex_search(output, AbsoluteMove)) << output;
    EXPECT_EQ(output.find("\x1b[2J"), std::string::npos);
}

TEST(TerminalConsole, EveryColourExplicit) {
    struct Case { TextAttr attr; bool blinking; const char* sequence; };
    const Case cases[] = {
        {0x07, true, "\x1b[0;37;40m"},  {0x1F, true, "\x1b[0;97;44m"},   {0x6E, true, "\x1b[0;93;43m"},
        {0x8F, true, "\x1b[0;97;40;5m"}, {0x8F, false, "\x1b[0;97;100m"}, {0xF0, false, "\x1b[0;30;107m"},
    };
    for (const Case& c : cases) {
        ConsoleCapture capture(true);
        BiosSetBlinkEnabled(c.blinking);
        ConsoleSetAttr(c.attr);
        ConsoleWrite("x");
        EXPECT_EQ(capture.Text(), std::string(c.sequence) + "x") << int(c.attr);
    }
    BiosSetBlinkEnabled(true);
}

TEST(TerminalConsole, OnlyWhatChangesGoesOut) {
    ConsoleCapture capture(true);
    ConsoleSetAttr(0x07);
    ConsoleWrite("a");
    ConsoleSetAttr(0x0F);
    ConsoleWrite("b");
    ConsoleSetAttr(0x1F);
    ConsoleWrite("c");
    ConsoleWrite("d");
    EXPECT_EQ(capture.Text(), "\x1b[0;37;40ma\x1b[97mb\x1b[44mcd");
}

TEST(TerminalConsole, VgaPaletteForTrueColourTerminals) {
    setenv("COLORTERM", "truecolor", 1);
    {
        ConsoleCapture capture(true);
        ConsoleSetAttr(0x16);
        ConsoleWrite("x");
        EXPECT_EQ(capture.Text(), "\x1b[0;38;2;170;85;0;48;2;0;0;170mx");
    }
    unsetenv("COLORTERM");
}

TEST(TerminalConsole, ColoursWantedByTheEnvironment) {
    struct Case { const char* noColour; const char* term; bool wanted; };
    const Case cases[] = {
        {nullptr, "xterm-256color", true}, {nullptr, nullptr, true}, {"", "xterm", true},
        {"1", "xterm", false},              {"0", nullptr, false},    {nullptr, "dumb", false},
        {nullptr, "dumb-ish", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColoursWanted(c.noColour, c.term), c.wanted)
            << (c.noColour ? c.noColour : "(unset)") << " " << (c.term ? c.term : "(unset)");
}

// Without colours the text and its moves stay; no SGR goes out, not even
// the reset at the end.
TEST(TerminalConsole, WithoutColoursNoColourSequence) {
    {
        ConsoleCapture capture(true);
        SetConsoleColours(false);
        ConsoleSetAttr(0x1F);
        ConsoleWrite("ab");
        ConsoleGotoXY(1, 1);
        ConsoleSetAttr(0x4E);
        ConsoleWrite("c");
        EXPECT_EQ(capture.Text(), "ab\x1b[2Dc");
    }
    EXPECT_EXIT({
        StartConsole();
        SetConsoleOutput(2, true);
        SetConsoleColours(false);
        ConsoleSetAttr(0x1F);
        ConsoleWrite("half a row");
        ExitProgram(3);
    }, ::testing::ExitedWithCode(3), "^half a row\r\n\x1b\\[\\?25h$");
}

// At the end the terminal gets its default colours, a visible cursor and a
// fresh line for the shell.
TEST(TerminalConsole, ExitPutsTheTerminalBack) {
    EXPECT_EXIT({
        StartConsole();
        SetConsoleOutput(2, true);
        ConsoleWrite("half a row");
        ExitProgram(3);
    }, ::testing::ExitedWithCode(3), "half a row\x1b\\[0m\r\n\x1b\\[\\?25h$");
}

// The signal handlers write only bytes prepared for them and leave the text
// gathered for the terminal alone, since the code they interrupted may be
// appending to it. An ending signal: the gathered half row is never written.
TEST(TerminalConsole, EndingSignalWritesOnlyThePreparedBytes) {
    EXPECT_EXIT({
        StartConsole();
        SetConsoleOutput(2, true);
        ConsoleWrite("whole row");
        ConsoleWriteLine();
        ConsoleWrite("half a row");
        raise(SIGTERM);
    }, ::testing::KilledBySignal(SIGTERM), "whole row\r\n\x1b\\[0m\x1b\\[\\?25h$");
}

// A stop hands the terminal back the same way: the gathered text goes out
// after the continue, and the colours are sent again after it.
TEST(TerminalConsole, HandBackWritesOnlyThePreparedBytes) {
    EXPECT_EXIT({
        StartConsole();
        SetConsoleOutput(2, true);
        ConsoleSetAttr(0x1F);
        ConsoleWrite("half");
        HandTerminalBack();
        TakeTerminalAgain();
        ConsoleWrite(" more");
        ConsoleWriteLine();
        ExitProgram(3);
    }, ::testing::ExitedWithCode(3),
       "^\x1b\\[0m\x1b\\[\\?25h\x1b\\[0;97;44mhalf\x1b\\[0;97;44m more\r\n\x1b\\[0m\x1b\\[\\?25h$");
}
