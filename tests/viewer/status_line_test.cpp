// SPDX-License-Identifier: MIT
// Row 25: the key-help line, the position indicator and timed messages.
#include "viewer_fixture.h"

// Starts the viewer on short documents, or changes the state it leaves, and compares row 25 of
// video memory. Two drawing steps share that row: DrawStatusLine paints the key help in columns 1
// to 79, then DrawPositionIndicator puts its word in columns 1 to 7 and the number in 76 to 80.
// Start leaves both on screen, so a test that wants the bare key help has to draw it again.
class StatusLine : public ViewerTest {};

// 57 characters, shown in columns 18 to 74: 8 cells for the indicator's word and 9 for the print
// label come before it.
static const std::string KeyHelpTail = "<F>ind, <R>epeat, F1: Help, \x18/\x19,PgUp/Dn,Hm/End, Esc: quit";

TEST_F(StatusLine, KeyHelpWithAndWithoutPrinting) {
    struct Case { const char* title; const char* printLabel; };
    const Case cases[] = {
        {"pTitle\r", "<P>rint, "}, {"fTitle\r", "<P>rint, "}, {"#Title\r", "         "}, {"", "         "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(Start(c.title + NumberedLines(100)));
        EXPECT_EQ(RowText(25), std::string(" More.. ") + c.printLabel + KeyHelpTail + "   23 ");
        for (TextAttr attr : RowAttrs(25)) ASSERT_EQ(attr, 0x70);
    }
}

TEST_F(StatusLine, StatusLineLeavesColumn80) {
    ASSERT_TRUE(Start(NumberedLines(3), {.Colours = {0x1E, 0x07, 0x0E}}));
    // The # in column 80 and the attribute 0x4F show which cells the redraw leaves alone.
    WriteAt(1, 25, 0x4F, FillString('#', 80));
    DrawStatusLine(*State);
    EXPECT_EQ(RowText(25), std::string(17, ' ') + KeyHelpTail + " L:  #");
    EXPECT_EQ(AttrAt(79, 25), 0x1E);
    EXPECT_EQ(AttrAt(80, 25), 0x4F);
}

TEST_F(StatusLine, IndicatorShowsMoreOrEndAndTheBottomLine) {
    struct Case { uint16_t bottom, lines; const char* left; const char* right; };
    const Case cases[] = {
        {23, 100, " More..", "  23 "}, {99, 100, " More..", "  99 "},  {100, 100, " End   ", " 100 "},
        {23, 10, " End   ", "  23 "},  {7021, 6999, " End   ", "7021 "}, {6998, 6999, " More..", "6998 "},
    };
    ASSERT_TRUE(Start(NumberedLines(3)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bottom);
        // The number is BottomLine as it stands, even past LineCount: 23 of 10 lines gives End and
        // 23, while 99 of 100 is still More.
        State->BottomLine = c.bottom;
        State->LineCount = c.lines;
        ConsoleSetAttr(0x5A);
        DrawPositionIndicator(*State);
        EXPECT_EQ(RowText(25).substr(0, 7), c.left);
        EXPECT_EQ(RowText(25).substr(75, 5), c.right);
        for (uint8_t column : {1, 7, 76, 79, 80}) EXPECT_EQ(AttrAt(column, 25), 0x70) << int(column);
        EXPECT_EQ(ConsoleAttr(), 0x5A);  // the style state of the rows is kept
        EXPECT_EQ(TrimmedRow(24), "");   // the number never wraps or scrolls the screen
    }
}

TEST_F(StatusLine, TimedMessageGivesTheKeyHelpLineBack) {
    ASSERT_TRUE(Start("p\r" + NumberedLines(3)));
    DrawPositionIndicator(*State);
    ShowTimedMessage(*State, "    NOT FOUND  ");
    // The indicator comes back with the next turn of the key loop; column 80 keeps it.
    EXPECT_EQ(RowText(25), std::string(8, ' ') + "<P>rint, " + KeyHelpTail + " L:   ");
    for (TextAttr attr : RowAttrs(25)) ASSERT_EQ(attr, 0x70);
}
