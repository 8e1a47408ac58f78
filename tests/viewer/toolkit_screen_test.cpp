// SPDX-License-Identifier: MIT
// The screen toolkit: display detection, direct writes, attributes, blink and cursor.
#include "platform/shared/video_cells.h"
#include "toolkit/blink.h"
#include "viewer_fixture.h"

// Calls the lowest screen layer and reads back video memory, the cursor and the blink state.
// UseDisplay names a card and runs the start-ups again, so detection results and blink support
// change from case to case within one test. A cell is two bytes, the character and then its
// attribute. Video memory is kept between calls, so the loop over WriteAt's edges clears it for
// each case.
class ScreenToolkit : public ViewerTest {};

TEST_F(ScreenToolkit, DisplayDetectionFollowsTheCard) {
    struct Case { const char* card; uint16_t segment; bool snow, colour; uint8_t kind; };
    const Case cases[] = {
        {"mono", 0xB000, false, false, 1}, {"cga", 0xB800, true, true, 2},
        {"ega", 0xB800, false, true, 3},   {"vga", 0xB800, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        UseDisplay(c.card);
        EXPECT_EQ(Display().VideoSegment, c.segment);
        EXPECT_EQ(Display().SnowCheck, c.snow);
        EXPECT_EQ(IsColourDisplay(), c.colour);
        EXPECT_EQ(DisplayKindNow(), c.kind);
    }
}

TEST_F(ScreenToolkit, WriteAtStoresCellsWithoutClippingOrCursorMovement) {
    MoveCursor(30, 12);
    WriteAt(1, 25, 0x1F, FillString('a', 80));
    EXPECT_EQ(RowText(25), std::string(80, 'a'));
    // Column 80 of row 25 is cell 24 * 80 + 79 = 1999 counted from 0, so its bytes lie at 3998 and
    // 3999.
    EXPECT_EQ(VideoMemory()[3998], 'a');
    EXPECT_EQ(VideoMemory()[3999], 0x1F);
    EXPECT_EQ(TrimmedRow(24), "");

    WriteAt(75, 3, 0x4E, MakeShortString("0123456789"));
    // Six characters fit in columns 75 to 80 and the other four go on in columns 1 to 4 of row 4,
    // so a caller has to cut its text to stay within a row.
    EXPECT_EQ(RowText(3).substr(74), "012345");
    EXPECT_EQ(TrimmedRow(4), "6789");
    EXPECT_EQ(AttrAt(74, 3), 0x07);
    EXPECT_EQ(AttrAt(75, 3), 0x4E);
    EXPECT_EQ(AttrAt(4, 4), 0x4E);
    EXPECT_EQ(AttrAt(5, 4), 0x07);

    std::string before(reinterpret_cast<const char*>(VideoMemory()), VideoMemorySize);
    WriteAt(10, 10, 0x70, ShortString());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(VideoMemory()), VideoMemorySize), before);
    EXPECT_EQ(CursorColumn(), 30);
    EXPECT_EQ(CursorRow(), 12);
    EXPECT_EQ(ConsoleAttr(), 0x07);
}

// Nothing is stored past the screen's last cell (under the sanitizers a store
// there fails the test): the text stops at column 80 of row 25.
TEST_F(ScreenToolkit, WriteAtStopsAtTheLastCell) {
    struct Case { uint8_t column, row; uint8_t length; uint8_t firstCell; uint8_t cellsWritten; };
    const Case cases[] = {
        {80, 25, 2, 80, 1}, {79, 25, 255, 79, 2}, {1, 25, 255, 1, 80}, {81, 25, 1, 0, 0}, {1, 26, 1, 0, 0},
        {1, 255, 255, 0, 0}, {255, 25, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << int(c.column) << ", row " << int(c.row));
        ClearVideoMemory(0x07);
        WriteAt(c.column, c.row, 0x1F, FillString('x', c.length));
        std::string expected(80, ' ');
        // A case that writes nothing has firstCell 0, and 0 - 1 as a string position would make
        // replace throw.
        if (c.cellsWritten > 0) expected.replace(c.firstCell - 1, c.cellsWritten, c.cellsWritten, 'x');
        EXPECT_EQ(RowText(25), expected);
        EXPECT_EQ(TrimmedRow(24), "");
    }
}

TEST_F(ScreenToolkit, MakeAttrAndFillString) {
    struct Case { uint8_t foreground, background; TextAttr attr; };
    const Case cases[] = {
        {7, 0, 0x07}, {15, 8, 0x8F}, {16, 0, 0x10}, {15, 1, 0x1F}, {0, 7, 0x70}, {14, 0, 0x0E}, {255, 15, 0xFF},
    };
    // The foreground is not cut to 4 bits: 16 on 0 gives 0x10. 255 on 15 gives 255 | 0xF0 = 0xFF,
    // where a sum cut to a byte would be 0xEF.
    for (const Case& c : cases) EXPECT_EQ(MakeAttr(c.foreground, c.background), c.attr) << int(c.foreground);
    EXPECT_EQ(FillString('x', 0).Length(), 0);
    ShortString spaces = FillString(' ', 255);
    ASSERT_EQ(spaces.Length(), 255);
    // i is wider than a byte because a uint8_t never exceeds 255 and the loop would not end.
    for (unsigned i = 1; i <= 255; ++i) ASSERT_EQ(spaces[i], ' ');
}

TEST_F(ScreenToolkit, BlinkSwitchFollowsTheDisplayKind) {
    struct Case { const char* card; uint16_t kind; bool blinkingAfterOff; };
    // The low byte of the kind decides, so 0x103 works like 3. The kind must also suit the card: 3
    // on a CGA leaves blinking on.
    const Case cases[] = {
        {"cga", 2, false}, {"vga", 3, false}, {"ega", 3, false}, {"vga", 0x103, false},
        {"vga", 1, true},  {"vga", 0, true},  {"vga", 4, true},  {"vga", 2, true},  // no such port on a VGA
        {"cga", 3, true},  {"mono", 1, true}, {"mono", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << " kind " << c.kind);
        UseDisplay(c.card);
        BiosSetTextMode();  // blinking on, as after a mode switch
        BlinkOff(c.kind);
        EXPECT_EQ(BlinkEnabled(), c.blinkingAfterOff);
        BlinkOff(c.kind);  // no nesting count
        EXPECT_EQ(BlinkEnabled(), c.blinkingAfterOff);
        BlinkOn(c.kind);
        EXPECT_TRUE(BlinkEnabled());
    }
}

TEST_F(ScreenToolkit, CursorPositionAndShape) {
    for (const char* card : {"vga", "mono"}) {
        SCOPED_TRACE(card);
        UseDisplay(card);
        MoveCursor(1, 1);
        EXPECT_EQ(CursorColumn(), 1);
        EXPECT_EQ(CursorRow(), 1);
        MoveCursor(80, 25);
        // Each of these three moves has one coordinate out of range and is dropped whole, so 80,
        // 25 stays; even the valid row 5 is not taken.
        MoveCursor(81, 1);
        MoveCursor(1, 26);
        MoveCursor(0, 5);
        EXPECT_EQ(CursorColumn(), 80);
        EXPECT_EQ(CursorRow(), 25);
        CursorOff();
        EXPECT_FALSE(CursorVisible());
        CursorOn();
        EXPECT_TRUE(CursorVisible());
    }
}
