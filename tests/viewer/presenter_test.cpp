// SPDX-License-Identifier: MIT
// The presenter's output as bytes. It writes into a packet socket, which keeps
// every write apart, so a test sees how many writes a sync made.
#include <gtest/gtest.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/shared/video_cells.h"
#include "platform/screen.h"
#include "platform/video_memory.h"
#include "toolkit/display.h"

class PresenterOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Ends), 0);
        int room = 1 << 20;
        setsockopt(Ends[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof(room));
        StartConsole();
        BiosSetTextMode();
        ClearVideoMemory(0x07);
        BiosSetCursorShape(14, 0);
    }
    void TearDown() override {
        StopPresenter();
        close(Ends[0]);
        close(Ends[1]);
    }

    // Starts presenting and takes the first, full repaint.
    void Start(const char* term = "xterm-256color", const char* colourTerm = nullptr, bool tmux = false,
               uint16_t columns = 80, uint16_t rows = 25) {
        TerminalKind kind;
        kind.Term = term;
        kind.ColourTerm = colourTerm;
        kind.InsideTmux = tmux;
        kind.Columns = columns;
        kind.Rows = rows;
        StartPresenterOn(Ends[0], kind);
        FirstRepaint = SyncWrites();
    }

    // The writes of one sync.
    std::vector<std::string> SyncWrites() {
        SyncPresenter();
        std::vector<std::string> writes;
        static char packet[1 << 20];
        for (;;) {
            ssize_t got = recv(Ends[1], packet, sizeof(packet), MSG_DONTWAIT);
            if (got <= 0) break;
            writes.emplace_back(packet, static_cast<size_t>(got));
        }
        return writes;
    }

    // The bytes of one sync, which must have been a single write.
    std::string Sync() {
        std::vector<std::string> writes = SyncWrites();
        EXPECT_LE(writes.size(), 1u);
        return writes.empty() ? std::string() : writes[0];
    }

    static void Write(uint8_t column, uint8_t row, TextAttr attr, const char* text) {
        WriteAt(column, row, attr, MakeShortString(text));
    }

    int Ends[2] = {-1, -1};
    std::vector<std::string> FirstRepaint;
};

static bool Holds(const std::string& bytes, const std::string& part) { return bytes.find(part) != std::string::npos; }

TEST_F(PresenterOutput, OnlyChangesGoOutInOneWritePerSync) {
    Start();
    ASSERT_EQ(FirstRepaint.size(), 1u);
    EXPECT_TRUE(Holds(FirstRepaint[0], "\x1b[2J"));
    EXPECT_TRUE(SyncWrites().empty()) << "nothing changed, nothing written";

    Write(10, 5, 0x07, "x");
    EXPECT_EQ(Sync(), "\x1b[5;10Hx");

    for (uint8_t row = 1; row <= 25; ++row) Write(1, row, static_cast<TextAttr>(row), "A new row of text");
    std::vector<std::string> writes = SyncWrites();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_TRUE(Holds(writes[0], "\x1b[25H"));
    EXPECT_FALSE(Holds(writes[0], "\x1b[2J"));
}

TEST_F(PresenterOutput, ConsoleScrollMovesRowsWithAScrollRegion) {
    for (uint8_t row = 2; row <= 24; ++row) Write(1, row, 0x1F, ("Text line " + std::to_string(row)).c_str());
    Start();
    // The pen is white on blue after the first repaint (the blank cells
    // around the text are the erased screen's) and after each case; the row
    // scrolled in is blank in the border colour (black), so the pen's
    // background is set to it first, and the row's blue blanks are erased to
    // its end. The region stays set between scrolls: the second sends none.
    struct Case { bool up; const char* scroll; const char* newText; const char* newRow; };
    const Case cases[] = {
        {true, "\x1b[2;24r\x1b[24H\x1b[40m\x1b" "D", "New bottom line", "\x1b[44mNew bottom line\x1b[K"},
        {false, "\x1b[2H\x1b[40m\x1b" "M", "New top line", "\x1b[44mNew top line\x1b[K"},
    };
    for (const Case& c : cases) {
        ConsoleSetWindow(1, 2, 80, 24);
        ConsoleSetAttr(0x1F);
        if (c.up) {
            ConsoleDeleteLine();
            Write(1, 24, 0x1F, c.newText);
        } else {
            ConsoleInsertLine();
            Write(1, 2, 0x1F, c.newText);
        }
        ConsoleSetWindow(1, 1, 80, 25);
        std::string bytes = Sync();
        EXPECT_TRUE(Holds(bytes, c.scroll)) << testing::PrintToString(bytes);
        EXPECT_TRUE(Holds(bytes, c.newRow)) << testing::PrintToString(bytes);
        EXPECT_FALSE(Holds(bytes, "Text line")) << "moved rows are not sent again";
        EXPECT_FALSE(Holds(bytes, "\x1b[r")) << "the region stays";
        EXPECT_LT(bytes.size(), 400u);
    }
}

TEST_F(PresenterOutput, ColoursGoOutExplicitly) {
    // The repaint first clears in the border colour (black) with a light grey
    // pen, sent whole; the cells' pens change what differs from it. One cell
    // holds a character, so that its foreground shows.
    struct Case { TextAttr attr; bool blinking; const char* colourTerm; const char* sgr; };
    const Case cases[] = {
        {0x07, false, nullptr, "\x1b[0;37;40m\x1b[2J"},  // light grey on black, not the default colours
        {0x1E, false, nullptr, "\x1b[93;44m"},
        {0x06, false, nullptr, "\x1b[33m"},  // brown as ANSI colour 3
        {0x9F, false, nullptr, "\x1b[97;104m"}, // bright background while blinking is off
        {0x9F, true, nullptr, "\x1b[97;44;5m"}, // with blinking: blink, background without its bright bit
        {0xF0, false, nullptr, "\x1b[30;107m"},
        {0x06, false, "truecolor", "\x1b[38;2;170;85;0m"},
        {0x07, false, "truecolor", "\x1b[0;38;2;170;170;170;48;2;0;0;0m\x1b[2J"},
        {0x9F, false, "24bit", "\x1b[38;2;255;255;255;48;2;85;85;255m"},
        {0xC4, true, "truecolor", "\x1b[38;2;170;0;0;48;2;170;0;0;5m"},
    };
    for (const Case& c : cases) {
        ClearVideoMemory(c.attr);
        Write(40, 12, c.attr, "x");
        BiosSetBlinkEnabled(c.blinking);
        Start("xterm-256color", c.colourTerm);
        ASSERT_EQ(FirstRepaint.size(), 1u);
        EXPECT_TRUE(Holds(FirstRepaint[0], c.sgr)) << int(c.attr) << " " << testing::PrintToString(FirstRepaint[0]);
        StopPresenter();
    }
}

TEST_F(PresenterOutput, BlinkSwitchRepaintsTheCells) {
    Write(1, 3, 0x9F, "bright");
    BiosSetBlinkEnabled(false);
    Start();
    BiosSetBlinkEnabled(true);
    EXPECT_TRUE(Holds(Sync(), "\x1b[3H\x1b[97;44;5mbright"));
}

TEST_F(PresenterOutput, BlanksAreErasedOnlyWithBackgroundColourErase) {
    struct Case { const char* term; bool tmux; bool erased; };
    const Case cases[] = {
        {"xterm-256color", false, true}, {"linux", false, true}, {"screen-256color", false, false},
        {"tmux-256color", false, false}, {"xterm-256color", true, false},
    };
    for (const Case& c : cases) {
        ClearVideoMemory(0x1F);
        Start(c.term, nullptr, c.tmux);
        EXPECT_EQ(Holds(FirstRepaint[0], "\x1b[K"), c.erased) << c.term;
        EXPECT_EQ(Holds(FirstRepaint[0], std::string(80, ' ')), !c.erased) << c.term;
        StopPresenter();
    }
}

TEST_F(PresenterOutput, EveryByteShowsAsItsGlyph) {
    Start();
    struct Case { uint8_t byte; const char* glyph; };
    const Case cases[] = {
        {0, " "}, {1, "\u263A"}, {7, "\u2022"}, {13, "\u266A"}, {27, "\u2190"}, {65, "A"}, {127, "\u2302"},
        {0x80, "\u00C7"}, {0x9E, "\u20A7"}, {0xB0, "\u2591"}, {0xDB, "\u2588"}, {0xE1, "\u00DF"}, {0xFF, "\u00A0"},
    };
    for (const Case& c : cases) {
        VideoMemory()[CellOffset(40, 12)] = c.byte;
        VideoMemory()[CellOffset(40, 12) + 1] = 0x70;  // keeps the cell changed for every byte
        EXPECT_TRUE(Holds(Sync(), std::string("\x1b[30;47m") + c.glyph)) << int(c.byte);
        VideoMemory()[CellOffset(40, 12) + 1] = 0x07;
        Sync();
    }
}

TEST_F(PresenterOutput, CursorFollowsTheConsoleAndItsShape) {
    Start();
    EXPECT_TRUE(Holds(FirstRepaint[0], "\x1b[?25l"));
    ConsoleGotoXY(10, 5);
    BiosSetCursorShape(6, 7);
    EXPECT_EQ(Sync(), "\x1b[5;10H\x1b[?25h");
    ConsoleGotoXY(11, 5);
    EXPECT_EQ(Sync(), "\x1b[C");
    BiosSetCursorShape(14, 0);
    EXPECT_EQ(Sync(), "\x1b[?25l");
}

TEST_F(PresenterOutput, SmallTerminalShowsWhatFitsAndANotice) {
    Write(1, 1, 0x07, "top left");
    Write(75, 10, 0x07, "right");
    Write(1, 22, 0x07, "below");
    Start("xterm-256color", nullptr, false, 60, 20);
    const std::string& bytes = FirstRepaint[0];
    EXPECT_TRUE(Holds(bytes, "top left"));
    EXPECT_TRUE(Holds(bytes, "\x1b[20H\x1b[30;47mThe terminal is smaller than 80 x 25"));
    EXPECT_FALSE(Holds(bytes, "right"));
    EXPECT_FALSE(Holds(bytes, "below"));
    EXPECT_FALSE(Holds(bytes, "\x1b[21;"));
    EXPECT_FALSE(Holds(bytes, "\x1b[21H"));
}

// 80 x 24: screen rows 2 to 25 on the terminal's 24 rows, the title bar's
// text in the window title, sent again only when it changes.
TEST_F(PresenterOutput, TerminalOf24RowsShowsRows2To25AndTheTitleInTheWindow) {
    Write(1, 1, 0x70, "The \x01 Title");
    Write(1, 2, 0x07, "first text row");
    Write(1, 25, 0x70, "key help");
    Start("xterm-256color", nullptr, false, 80, 24);
    const std::string& bytes = FirstRepaint[0];
    EXPECT_TRUE(Holds(bytes, "\x1b]2;The \u263A Title\a")) << testing::PrintToString(bytes);
    EXPECT_LT(bytes.find("\x1b[1H"), bytes.find("first text row"));
    EXPECT_LT(bytes.find("\x1b[24H"), bytes.find("key help"));
    EXPECT_FALSE(Holds(bytes, "\x1b[25;"));
    EXPECT_FALSE(Holds(bytes, "\x1b[25H"));
    EXPECT_FALSE(Holds(bytes, "smaller"));
    EXPECT_TRUE(SyncWrites().empty());

    Write(1, 1, 0x70, "New");
    EXPECT_EQ(Sync(), "\x1b]2;New \u263A Title\a");
    // A blank title row leaves the window title as it is.
    Write(1, 1, 0x70, "             ");
    EXPECT_TRUE(SyncWrites().empty());

    ConsoleSetWindow(1, 2, 80, 24);
    ConsoleDeleteLine();
    ConsoleSetWindow(1, 1, 80, 25);
    std::string scrolled = Sync();
    EXPECT_TRUE(Holds(scrolled, "\x1b[1;23r\x1b[23H\x1b[37;40m\x1b" "D")) << testing::PrintToString(scrolled);

    BiosSetCursorShape(6, 7);
    ConsoleGotoXY(5, 10);
    EXPECT_EQ(Sync(), "\x1b[9;5H\x1b[?25h");
    ConsoleGotoXY(5, 1);  // on the title bar, which the terminal does not show
    EXPECT_EQ(Sync(), "\x1b[?25l");
}

// Around the 80 x 25 cells the border colour: erased at once where the
// terminal erases in the current background, written as spaces elsewhere;
// a new border colour repaints.
TEST_F(PresenterOutput, AroundTheScreenTheBorderColour) {
    struct Case { const char* term; const char* clear; bool spaces; };
    const Case cases[] = {
        {"xterm-256color", "\x1b[0;37;44m\x1b[2J", false},
        {"screen-256color", "\x1b[0m\x1b[2J", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        BiosSetBorderColour(1);
        Start(c.term, nullptr, false, 100, 30);
        const std::string& bytes = FirstRepaint[0];
        EXPECT_EQ(bytes.find(c.clear), 0u) << testing::PrintToString(bytes.substr(0, 40));
        EXPECT_EQ(Holds(bytes, "\x1b[1;81H\x1b[0;37;44m" + std::string(20, ' ')), c.spaces);
        EXPECT_EQ(Holds(bytes, "\x1b[25;81H" + std::string(20, ' ')), c.spaces);
        EXPECT_EQ(Holds(bytes, "\x1b[30H" + std::string(100, ' ')), c.spaces);
        EXPECT_FALSE(Holds(bytes, std::string(101, ' ')));

        BiosSetBorderColour(4);
        EXPECT_TRUE(Holds(Sync(), "\x1b[2J"));
        EXPECT_TRUE(SyncWrites().empty());
        StopPresenter();
    }
}

// The cursor goes to the start of the next row by CR LF and to column 1 by
// CR where the terminal's output mapping lets them through as they are, by
// an absolute move elsewhere, and never by CR LF from the bottom margin of
// the scroll region, where LF would scroll it.
TEST_F(PresenterOutput, CarriageReturnAndNewlineAsTheOutputMappingAllows) {
    struct Case { bool returnMoves, lineFeedPasses; const char* nextRow; const char* rowStart; };
    const Case cases[] = {
        {true, true, "\r\n", "\r"},
        {true, false, "\x1b[6H", "\r"},
        {false, true, "\x1b[6H", "\x1b[2D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.returnMoves) + std::to_string(c.lineFeedPasses));
        ClearVideoMemory(0x07);
        TerminalKind kind;
        kind.Term = "xterm-256color";
        kind.ReturnMoves = c.returnMoves;
        kind.LineFeedPasses = c.lineFeedPasses;
        StartPresenterOn(Ends[0], kind);
        SyncWrites();
        Write(1, 5, 0x07, "ab");
        Write(1, 6, 0x07, "cd");
        EXPECT_EQ(Sync(), std::string("\x1b[5Hab") + c.nextRow + "cd");
        BiosSetCursorShape(6, 7);
        ConsoleGotoXY(1, 6);
        EXPECT_EQ(Sync(), std::string(c.rowStart) + "\x1b[?25h");
        BiosSetCursorShape(14, 0);

        // A scroll leaves the region at rows 2 to 24: from row 24 the way to
        // row 25 is an absolute move.
        ConsoleSetWindow(1, 2, 80, 24);
        ConsoleDeleteLine();
        ConsoleSetWindow(1, 1, 80, 25);
        Sync();
        Write(1, 24, 0x07, "ef");
        Write(1, 25, 0x07, "gh");
        std::string bytes = Sync();
        EXPECT_TRUE(Holds(bytes, "ef\x1b[25Hgh")) << testing::PrintToString(bytes);
        StopPresenter();
    }
}

// Unchanged cells before a row's first change are written again when that
// takes fewer bytes than the cursor move past them: plain characters in
// the change's colours only.
TEST_F(PresenterOutput, CellsAtARowStartWrittenAgainWhereShorterThanAMove) {
    struct Case { const char* name; bool newlineMoves; TextAttr keptAttr; const char* kept; const char* sent; };
    const Case cases[] = {
        {"after CR LF", true, 0x07, "000", "\x1b[5Hab\r\n000b"},
        {"absolute moves only", false, 0x07, "000", "\x1b[5Hab\x1b[6;4Hb"},
        {"kept cells in other colours", true, 0x0E, "000", "\x1b[5Hab\r\n\x1b[3Cb"},
        {"a kept glyph beyond ASCII", true, 0x07, "0\xb0" "0", "\x1b[5Hab\r\n\x1b[3Cb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearVideoMemory(0x07);
        Write(1, 6, c.keptAttr, c.kept);
        Write(4, 6, 0x07, "a");
        TerminalKind kind;
        kind.Term = "xterm-256color";
        kind.ReturnMoves = kind.LineFeedPasses = c.newlineMoves;
        StartPresenterOn(Ends[0], kind);
        SyncWrites();
        Write(1, 5, 0x07, "ab");
        Write(4, 6, 0x07, "b");
        EXPECT_EQ(Sync(), c.sent);
        StopPresenter();
    }
}

// Blank cells are compared by what they show, their background and blink:
// a new foreground on a blank changes nothing on the terminal.
TEST_F(PresenterOutput, BlankCellsComparedByBackgroundAndBlink) {
    struct Case { TextAttr attr; bool blinking; const char* sent; };
    const Case cases[] = {
        {0x0F, true, ""},
        {0x87, false, "\x1b[10;10H\x1b[100m\x1b[K"},  // a bright background
        {0x87, true, "\x1b[10;10H\x1b[5m\x1b[K"},     // blinking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.attr));
        ClearVideoMemory(0x07);
        BiosSetBlinkEnabled(c.blinking);
        Start();
        for (uint8_t column = 10; column <= 80; ++column) Write(column, 10, c.attr, " ");
        EXPECT_EQ(Sync(), c.sent);
        StopPresenter();
    }
}

// Blanks to the end of the row are erased by EL where the terminal's row
// ends with the screen, or where the cells beyond it, in the border colour
// (black), show the same background; else by ECH.
TEST_F(PresenterOutput, BlanksToTheRowEndErasedByEraseInLine) {
    struct Case { TextAttr attr; uint16_t columns; const char* sent; };
    const Case cases[] = {
        {0x07, 80, "\x1b[10;10H\x1b[K"},
        {0x07, 100, "\x1b[71D\x1b[K"},  // back from column 81, where the row of x left the cursor
        {0x17, 80, "\x1b[10;10H\x1b[44m\x1b[K"},
        {0x17, 100, "\x1b[71D\x1b[44m\x1b[71X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attr) + " " + std::to_string(c.columns));
        ClearVideoMemory(0x07);
        Write(1, 10, 0x07, std::string(80, 'x').c_str());
        Start("xterm-256color", nullptr, false, c.columns, 25);
        for (uint8_t column = 10; column <= 80; ++column) Write(column, 10, c.attr, " ");
        EXPECT_EQ(Sync(), c.sent);
        StopPresenter();
    }
}

// A run of blanks inside a row whose cells from there on all change is
// erased to the row's end at once, the rest painted on the erased cells;
// where the terminal's cells after the run stay as they are, only the run.
TEST_F(PresenterOutput, BlankRunBeforeNewTextErasesTheRowEnd) {
    struct Case { const char* name; std::string afterRun; const char* sent; };
    const Case cases[] = {
        {"new text, then blanks", "cd" + std::string(66, ' '), "\x1b[10Hab\x1b[K\x1b[10Ccd"},
        {"the row's cells kept", std::string(68, 'x'), "\x1b[10Hab\x1b[10X"},
        {"a few kept between changes", "cxxxd" + std::string(63, ' '), "\x1b[10Hab\x1b[K\x1b[10Ccxxxd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearVideoMemory(0x07);
        Write(1, 10, 0x07, std::string(80, 'x').c_str());
        Start();
        Write(1, 10, 0x07, ("ab" + std::string(10, ' ') + c.afterRun).c_str());
        EXPECT_EQ(Sync(), c.sent);
        StopPresenter();
    }
}

TEST_F(PresenterOutput, BellGoesOutAtTheNextSync) {
    Start();
    PresenterBell();
    EXPECT_EQ(Sync(), "\a");
    EXPECT_TRUE(SyncWrites().empty());
}

TEST(PresenterWithoutTerminal, StartAndSyncWriteNothing) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    int savedOutput = dup(STDOUT_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    StartPresenter();
    WriteAt(1, 1, 0x07, MakeShortString("x"));
    SyncPresenter();
    NotePresenterScroll(2, 24, true);
    PresenterBell();
    SyncPresenter();
    EXPECT_FALSE(ScreenShown());
    StopPresenter();  // the tests after this one have a screen again
    dup2(savedOutput, STDOUT_FILENO);
    close(savedOutput);
    close(ends[1]);
    char byte;
    EXPECT_EQ(read(ends[0], &byte, 1), 0);
    close(ends[0]);
}
