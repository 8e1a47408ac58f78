// SPDX-License-Identifier: MIT
// Text rows: tabs, hidden menu digits, style codes, margins and over-long lines.
#include "viewer_fixture.h"

// Checks how document text becomes screen rows, by starting a viewer on a prepared text and
// reading characters and attributes back from the screen. Text lines fill rows 2 to 24, between
// the title on row 1 and the status on row 25. The style in force, DrawPos and BottomLine carry
// over from one drawn row to the next, so several tests look at the following row or set these
// fields before drawing.
class DrawRows : public ViewerTest {};

constexpr TextAttr Main = 0x07, High = 0x0E;

// What one text line shows on row 2: its cells and, where it matters, their attributes.
TEST_F(DrawRows, OneLine) {
    struct Case {
        const char* name;
        std::string line;  // without its CR
        uint8_t margin;
        std::string shown;  // row 2 without trailing spaces
        std::string attrs;  // one letter a cell from column 1: m main, h highlight; empty: not checked
    };
    // A tab adds eight cells wherever it starts: after xy it fills columns 3 to 10 and w lands in
    // column 11. Style codes and markers take no cell, and digits are hidden only when they come
    // directly after the marker.
    const Case cases[] = {
        {"tab is eight cells", "xy\tw", 0, "xy        w", "mmmmmmmmmmmm"},
        {"tab after the margin", "\tz", 5, std::string(13, ' ') + "z", ""},
        {"bold on and off", "\x06" "A\x05" "B", 0, "AB", "hmm"},
        {"underline", "x\x03y\x04z", 0, "xyz", "mhmm"},
        {"any off code ends any on code", "x\x03y\x05z", 0, "xyz", "mhmm"},
        {"italics", "\x10" "ab\x11" "c", 0, "abc", "hhmm"},
        {"marker and digits hidden", "\x0f" "42.x", 0, ".x", ""},
        {"marker target only", "\x0f" "12w", 0, "w", ""},
        {"marker without digits", "a\x0f" "b", 0, "ab", ""},
        {"style code after a marker shows the digits", "\x0f\x06" "12", 0, "12", "hhh"},
        {"menu entry", "\x06" "1\x05\x0f" "59. P", 0, "1. P", "hmmmm"},
        {"control bytes are glyphs", "\x1b\n\x0c\x1a~\x01\xff", 0, "\x1b\n\x0c\x1a~\x01\xff", ""},
        {"margin of 80", "abc", 80, "", "mmmm"},
        {"margin of 255", "abc", 255, "", ""},
        {"tab from column 76", std::string(75, '-') + "\tz", 0, std::string(75, '-'), ""},
        {"tab from column 80", std::string(79, '-') + "\tz", 0, std::string(79, '-'), ""},
        {"over-long line cut at column 80", std::string(79, '-') + "abcdef", 0, std::string(79, '-') + "a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.line + "\rnext\r", {.LeftMargin = c.margin}));
        EXPECT_EQ(TrimmedRow(2), c.shown);
        for (size_t i = 0; i < c.attrs.size(); ++i)
            EXPECT_EQ(AttrAt(static_cast<uint8_t>(i + 1), 2), c.attrs[i] == 'h' ? High : Main) << "column " << i + 1;
        // Every row shows its own line, whatever the line before held.
        EXPECT_EQ(TrimmedRow(3), c.margin >= 80 ? "" : std::string(c.margin, ' ') + "next");
        // Only a CR ends a line, so the LF among the control bytes must not raise the count.
        EXPECT_EQ(State->LineCount, 2);
    }
}

TEST_F(DrawRows, HighlightCarriesIntoFollowingLinesButEachPageStartsInMain) {
    std::string text = "a\x06" "b\r";  // switched on and never off
    for (int line = 2; line <= 60; ++line) text += NumberedLine(line) + "\r";
    ASSERT_TRUE(Start(text));
    EXPECT_EQ(AttrAt(1, 2), Main);
    EXPECT_EQ(AttrAt(2, 2), High);
    EXPECT_EQ(AttrAt(1, 3), High);
    EXPECT_EQ(AttrAt(80, 24), High);
    EXPECT_TRUE(Press(ExtendedKey(ScanDown)));  // one row more, drawn in the carried state
    EXPECT_EQ(LineOnRow(24), 24);
    EXPECT_EQ(AttrAt(1, 24), High);
    EXPECT_TRUE(Press(ExtendedKey(ScanPgDn)));
    // PgDn moves the top line on by 22, from 2 to 24, and draws a whole page, which drops the
    // carried highlight.
    EXPECT_EQ(LineOnRow(2), 24);
    EXPECT_EQ(AttrAt(1, 2), Main);
}

TEST_F(DrawRows, StyleCodesPastColumn80StillTakeEffect) {
    // The style code is byte 81, when the row is already full, so the rest of the line must still
    // be read for the code to reach the next row.
    std::string longLine = std::string(80, 'a') + "\x06" "bbb";
    std::string text = longLine + "\rnext\r";
    for (int line = 3; line <= 30; ++line) text += NumberedLine(line) + "\r";
    ASSERT_TRUE(Start(text));
    EXPECT_EQ(RowText(2), std::string(80, 'a'));
    EXPECT_EQ(AttrAt(80, 2), Main);
    EXPECT_EQ(TrimmedRow(3), "next");
    EXPECT_EQ(AttrAt(1, 3), High);

    // A single row drawn at the bottom ends its line the same way.
    std::string bottomText = NumberedLines(23) + longLine + "\rnext\r";
    ASSERT_TRUE(Start(bottomText));
    EXPECT_TRUE(Press(ExtendedKey(ScanDown)));
    EXPECT_EQ(RowText(24), std::string(80, 'a'));
    EXPECT_TRUE(Press(ExtendedKey(ScanDown)));
    EXPECT_EQ(TrimmedRow(24), "next");
    EXPECT_EQ(AttrAt(1, 24), High);
    EXPECT_EQ(RowText(25).substr(75, 4), "  25");
}

TEST_F(DrawRows, FewLinesLeaveBlankRowsInTheMainAttribute) {
    ASSERT_TRUE(Start(NumberedLines(5)));
    ExpectPage(1, 5);
    for (uint8_t row = 7; row <= 24; ++row)
        for (TextAttr attr : RowAttrs(row)) ASSERT_EQ(attr, Main) << int(row);
    EXPECT_EQ(RowText(25).substr(0, 7), " End   ");
    // The bottom line number counts blank rows too: 1 + 22 gives 23, though the text has 5 lines.
    EXPECT_EQ(RowText(25).substr(75, 5), "  23 ");
}

TEST_F(DrawRows, LastLineWithoutCrShowsInFull) {
    ASSERT_TRUE(Start("ab\rcd"));
    EXPECT_EQ(TrimmedRow(2), "ab");
    EXPECT_EQ(TrimmedRow(3), "cd");
    EXPECT_EQ(TrimmedRow(4), "");
}

TEST_F(DrawRows, PageIsDrawnFromTheTextNotFromTheIndex) {
    ASSERT_TRUE(Start(NumberedLines(40)));
    for (uint16_t k = 2; k <= 41; ++k) State->LineIndex[k] = 1;
    State->DrawPos = State->LineIndex[1];
    State->BottomLine = 0;
    DrawPage(*State);
    ExpectPage(1, 40);
}

TEST_F(DrawRows, RowPastTheEndLeavesDrawPos) {
    ASSERT_TRUE(Start(NumberedLines(3)));
    State->BottomLine = 3;
    // Positions count from 1: L1 and its CR fill 1 to 3, so 4 is the start of L2, and drawing that
    // line moves on to 7.
    State->DrawPos = 4;
    DrawRow(*State, 10, false);
    EXPECT_EQ(State->DrawPos, 4);
    EXPECT_EQ(State->BottomLine, 4);
    EXPECT_EQ(TrimmedRow(10), "");
    // Forced, the same row shows the line at DrawPos.
    State->BottomLine = 3;
    DrawRow(*State, 10, true);
    EXPECT_EQ(TrimmedRow(10), "L2");
    EXPECT_EQ(State->DrawPos, 7);
}

TEST_F(DrawRows, ScrollMovesOnlyTheTextRows) {
    ASSERT_TRUE(Start("#Title\r" + NumberedLines(30)));
    std::string title = RowText(1), status = RowText(25);
    // A colour the page does not use, so the attribute of the emptied row must come from the
    // console.
    ConsoleSetAttr(0x1A);
    ScrollTextArea(true);
    EXPECT_EQ(LineOnRow(2), 2);
    EXPECT_EQ(LineOnRow(23), 23);
    EXPECT_EQ(RowText(24), std::string(80, ' '));
    EXPECT_EQ(AttrAt(1, 24), 0x1A);
    ScrollTextArea(false);
    EXPECT_EQ(RowText(2), std::string(80, ' '));
    EXPECT_EQ(LineOnRow(3), 2);
    EXPECT_EQ(LineOnRow(24), 23);
    EXPECT_EQ(RowText(1), title);
    EXPECT_EQ(RowText(25), status);
    // The console's window is the whole screen again.
    MoveCursor(80, 25);
    EXPECT_EQ(CursorColumn(), 80);
    EXPECT_EQ(CursorRow(), 25);
}
