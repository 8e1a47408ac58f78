// SPDX-License-Identifier: MIT
// The line index and the main-menu table, built in one pass at start-up.
#include "viewer_fixture.h"

class LineIndex : public ViewerTest {};

TEST_F(LineIndex, LineStartsAndCount) {
    struct Case {
        const char* text;
        std::vector<uint16_t> starts;  // LineIndex[1] .. LineIndex[LineCount + 1]
    };
    const Case cases[] = {
        {"", {1, 1}},
        {"ab\r", {1, 4}},
        {"ab", {1, 3}},           // a last line without CR still counts
        {"a\rb", {1, 3, 4}},
        {"\r\r", {1, 2, 3}},
        {"#T\r", {4}},            // only the title line: no lines
        {"#T\ra\rbc\r", {4, 6, 9}},
        {"#T", {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Start(c.text));
        ASSERT_EQ(State->LineCount + 1u, c.starts.size());
        for (size_t k = 0; k < c.starts.size(); ++k) EXPECT_EQ(State->LineIndex[k + 1], c.starts[k]) << k + 1;
    }
}

// Markers on the given lines of a 120-line document, each with target 7.
static std::string MarkersOnLines(const std::vector<int>& markerLines, const char* title = "") {
    std::string text = title;
    for (int line = 1; line <= 120; ++line) {
        text += NumberedLine(line);
        for (int markerLine : markerLines)
            if (markerLine == line) text += "\x0f" "7";
        text += "\r";
    }
    return text;
}

TEST_F(LineIndex, MainMenuIsTheFirstNineMarkersOnLines1To99) {
    struct Case {
        std::vector<int> markerLines;
        std::vector<int> menuLines;  // the lines whose markers make the menu
    };
    const Case cases[] = {
        {{}, {}},
        {{5, 6, 120}, {5, 6}},
        {{99, 100}, {99}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{3, 3, 3}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.markerLines));
        ASSERT_TRUE(Start(MarkersOnLines(c.markerLines)));
        ASSERT_EQ(State->MainMenuCount, c.menuLines.size());
        for (size_t k = 0; k < c.menuLines.size(); ++k) {
            uint16_t marker = State->MainMenu[k + 1];
            int line = c.menuLines[k];
            EXPECT_EQ(TextByte(*State, marker), 0x0f);
            EXPECT_GE(marker, State->LineIndex[line]);
            EXPECT_LT(marker, State->LineIndex[line + 1]);
        }
    }
}

TEST_F(LineIndex, TitleLineMarkersAndLineNumbersCountAfterTheTitle) {
    // The title holds a marker of its own; line 99 is the 100th line of the text.
    ASSERT_TRUE(Start(MarkersOnLines({99, 100}, "#Menu \x0f" "5\r")));
    ASSERT_EQ(State->MainMenuCount, 1);
    EXPECT_GE(State->MainMenu[1], State->LineIndex[99]);
    EXPECT_LT(State->MainMenu[1], State->LineIndex[100]);
}

// Every line the converter accepts (7000) is indexed, the 7000th included.
TEST_F(LineIndex, StopsAt7000Lines) {
    struct Case { int lines; bool lastLineEnded; };
    const Case cases[] = {{6999, true}, {7000, false}, {7000, true}, {7001, false}, {7001, true}, {7005, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << (c.lastLineEnded ? " lines" : " lines, the last without CR"));
        std::string text;
        for (int line = 1; line <= c.lines; ++line) text += line < c.lines || c.lastLineEnded ? "x\r" : "x";
        ASSERT_TRUE(Start(text, {.Capacity = 63000}));
        uint16_t expected = static_cast<uint16_t>(std::min(c.lines, 7000));
        EXPECT_EQ(State->LineCount, expected);
        // Entry LineCount + 1 is just past the last line shown.
        EXPECT_EQ(State->LineIndex[expected + 1], std::min<size_t>(2 * expected + 1, text.size() + 1));
        // The last page shows the last indexed line and nothing past it.
        EXPECT_TRUE(Press(ExtendedKey(ScanEnd)));
        EXPECT_EQ(State->BottomLine, expected);
        EXPECT_EQ(RowText(24)[0], 'x');
        EXPECT_EQ(RowText(25).substr(0, 7), " End   ");
        EXPECT_EQ(RowText(25).substr(75, 4), std::to_string(expected));
    }
}
