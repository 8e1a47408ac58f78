// SPDX-License-Identifier: MIT
// The screen side of the platform contract: video memory, the BIOS video
// state and the console that writes into video memory. Only the contract
// headers are used, so a second implementation can run these as they are.
#include <gtest/gtest.h>

#include <string>

#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/video_memory.h"

static uint16_t Offset(uint8_t column, uint8_t row) { return (row - 1) * ScreenColumns * 2 + (column - 1) * 2; }
static uint8_t CharAt(uint8_t column, uint8_t row) { return VideoMemoryByte(Offset(column, row)); }
static uint8_t AttrAt(uint8_t column, uint8_t row) { return VideoMemoryByte(Offset(column, row) + 1); }

static std::string RowText(uint8_t row, uint8_t from, uint8_t to) {
    std::string text;
    for (uint8_t column = from; column <= to; ++column) text += static_cast<char>(CharAt(column, row));
    return text;
}

static ScreenPosition Cursor() { return BiosCursorPosition(); }

// Every test starts from mode 3: a blank screen in 07h, the whole screen as the window.
class Screen : public ::testing::Test {
protected:
    void SetUp() override { ConsoleSetTextMode(); }
};

TEST_F(Screen, VideoCellsAreWrittenInPlaceAndReadBack) {
    const uint8_t text[] = {'a', 'b', 0, 255};
    WriteVideoCells(Offset(79, 1), text, 4, 0x1F);  // runs on into row 2
    EXPECT_EQ(RowText(1, 79, 80), "ab");
    EXPECT_EQ(CharAt(1, 2), 0);
    EXPECT_EQ(CharAt(2, 2), 255);
    for (uint8_t column : {79, 80}) EXPECT_EQ(AttrAt(column, 1), 0x1F);
    EXPECT_EQ(AttrAt(2, 2), 0x1F);
    EXPECT_EQ(AttrAt(78, 1), 0x07);
    EXPECT_EQ(CharAt(3, 2), ' ');

    WriteVideoCells(Offset(80, 25), text, 1, 0x70);  // the very last cell
    EXPECT_EQ(VideoMemoryByte(VideoMemorySize - 2), 'a');
    EXPECT_EQ(VideoMemoryByte(VideoMemorySize - 1), 0x70);

    ClearVideoMemory(0x4E);
    for (uint16_t offset = 0; offset < VideoMemorySize; offset += 2) {
        ASSERT_EQ(VideoMemoryByte(offset), ' ') << offset;
        ASSERT_EQ(VideoMemoryByte(offset + 1), 0x4E) << offset;
    }
}

TEST_F(Screen, CursorPositionAndShapeAreBiosState) {
    EXPECT_EQ(Cursor().Column, 1);
    EXPECT_EQ(Cursor().Row, 1);
    BiosSetCursorPosition(ScreenPosition{80, 25});
    EXPECT_EQ(Cursor().Column, 80);
    EXPECT_EQ(Cursor().Row, 25);
    BiosSetTextMode();
    EXPECT_EQ(Cursor().Column, 1);
    EXPECT_EQ(Cursor().Row, 1);

    struct Case {
        uint8_t start, end;
        bool visible;
    };
    const Case cases[] = {{6, 7, true}, {12, 13, true}, {14, 0, false}, {0x20, 7, false}, {7, 7, true}};
    for (const Case& c : cases) {
        BiosSetCursorShape(c.start, c.end);
        EXPECT_EQ(CursorVisible(), c.visible) << int(c.start) << "-" << int(c.end);
    }
}

TEST_F(Screen, ConsoleWritesAtTheCursorInTheCurrentAttribute) {
    ConsoleSetAttr(0x1E);
    ConsoleGotoXY(10, 5);
    ConsoleWrite("abc");
    EXPECT_EQ(RowText(5, 10, 12), "abc");
    EXPECT_EQ(AttrAt(11, 5), 0x1E);
    EXPECT_EQ(ConsoleWhereX(), 13);
    EXPECT_EQ(ConsoleWhereY(), 5);
    // The console's cursor is the BIOS cursor.
    EXPECT_EQ(Cursor().Column, 13);
    EXPECT_EQ(Cursor().Row, 5);

    // CR, LF and BS move the cursor and write nothing.
    ConsoleWrite("\r");
    EXPECT_EQ(ConsoleWhereX(), 1);
    ConsoleWrite("\n");
    EXPECT_EQ(ConsoleWhereY(), 6);
    ConsoleWrite("x\by");
    EXPECT_EQ(RowText(6, 1, 2), "y ");

    ConsoleWriteNumber(-42, 5);
    ConsoleWriteLine();
    EXPECT_EQ(RowText(6, 1, 6), "y  -42");
    EXPECT_EQ(ConsoleWhereX(), 1);
    EXPECT_EQ(ConsoleWhereY(), 7);
}

TEST_F(Screen, ForegroundKeepsTheBackgroundWithoutItsBlinkBit) {
    ConsoleSetAttr(0xF1);
    ConsoleSetForeground(14);
    EXPECT_EQ(ConsoleAttr(), 0x7E);
    ConsoleSetForeground(0x1A);  // only the low four bits count
    EXPECT_EQ(ConsoleAttr(), 0x7A);
}

TEST_F(Screen, PositionsAreRelativeToTheWindowAndOutsideOnesAreIgnored) {
    ConsoleSetWindow(11, 3, 20, 6);
    EXPECT_EQ(ConsoleWhereX(), 1);
    EXPECT_EQ(ConsoleWhereY(), 1);
    EXPECT_EQ(Cursor().Column, 11);
    EXPECT_EQ(Cursor().Row, 3);
    ConsoleGotoXY(10, 4);
    EXPECT_EQ(Cursor().Column, 20);
    EXPECT_EQ(Cursor().Row, 6);
    for (auto [column, row] : {std::pair{11, 1}, {1, 5}, {0, 1}, {1, 0}}) {
        ConsoleGotoXY(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
        EXPECT_EQ(ConsoleWhereX(), 10) << column << "," << row;
        EXPECT_EQ(ConsoleWhereY(), 4) << column << "," << row;
    }
    // A window off the screen or empty is not taken.
    ConsoleSetWindow(70, 1, 81, 25);
    ConsoleSetWindow(5, 5, 4, 6);
    ConsoleGotoXY(1, 1);
    EXPECT_EQ(Cursor().Column, 11);
    EXPECT_EQ(Cursor().Row, 3);
}

TEST_F(Screen, TheWindowScrollsAndTakesLinesInAndOut) {
    ConsoleSetWindow(11, 3, 20, 5);
    ConsoleSetAttr(0x17);
    ConsoleWrite("first\r\nsecond\r\nthird");
    ConsoleWriteLine();  // at the bottom row: the window moves up by one
    EXPECT_EQ(RowText(3, 11, 16), "second");
    EXPECT_EQ(RowText(4, 11, 15), "third");
    EXPECT_EQ(RowText(5, 11, 20), std::string(10, ' '));
    EXPECT_EQ(AttrAt(11, 5), 0x17);
    EXPECT_EQ(ConsoleWhereY(), 3);
    // Text past the window's right edge goes on at the next row, here after a scroll.
    ConsoleWrite("0123456789ab");
    EXPECT_EQ(RowText(3, 11, 15), "third");
    EXPECT_EQ(RowText(4, 11, 20), "0123456789");
    EXPECT_EQ(RowText(5, 11, 13), "ab ");
    EXPECT_EQ(CharAt(21, 4), ' ');  // outside the window nothing changes
    EXPECT_EQ(AttrAt(21, 4), 0x07);

    ConsoleGotoXY(1, 1);
    ConsoleInsertLine();
    EXPECT_EQ(RowText(3, 11, 20), std::string(10, ' '));
    EXPECT_EQ(RowText(4, 11, 15), "third");
    EXPECT_EQ(RowText(5, 11, 20), "0123456789");
    ConsoleDeleteLine();
    ConsoleDeleteLine();
    EXPECT_EQ(RowText(3, 11, 20), "0123456789");
    EXPECT_EQ(RowText(4, 11, 20), std::string(10, ' '));

    ConsoleSetAttr(0x20);
    ConsoleClearScreen();
    EXPECT_EQ(RowText(3, 11, 20), std::string(10, ' '));
    EXPECT_EQ(AttrAt(15, 4), 0x20);
    EXPECT_EQ(AttrAt(10, 4), 0x07);
    EXPECT_EQ(ConsoleWhereX(), 1);
    EXPECT_EQ(ConsoleWhereY(), 1);
}

TEST_F(Screen, TextModeClearsTheScreenAndResetsTheConsole) {
    ConsoleSetWindow(5, 5, 10, 10);
    ConsoleSetAttr(0x4F);
    ConsoleWrite("x");
    ConsoleSetTextMode();
    EXPECT_EQ(ConsoleAttr(), 0x07);
    EXPECT_EQ(CharAt(5, 5), ' ');
    EXPECT_EQ(AttrAt(5, 5), 0x07);
    ConsoleGotoXY(80, 25);
    EXPECT_EQ(Cursor().Column, 80);
    EXPECT_EQ(Cursor().Row, 25);
}
