// SPDX-License-Identifier: MIT
// Find (F) and repeat (R): the scan, where the match is shown, its repainted
// cells, and when R may search.
#include "viewer/find.h"

#include <stdio.h>

#include "viewer_fixture.h"

constexpr TextAttr FindColour = 0x1A, FindMono = 0x70;

class Find : public ViewerTest {
protected:
    // F, with the keys typed into the find field and Enter.
    void FindText(const std::string& typed) {
        QueueKeys(typed + "\r");
        Press(Key('F'));
    }

    // Expects the cells from column on row to show text in attr, and the
    // cells on either side not to be in attr.
    static void ExpectRepainted(uint8_t row, uint8_t column, const std::string& text, TextAttr attr) {
        for (size_t i = 0; i < text.size(); ++i) {
            EXPECT_EQ(CharAt(column + i, row), static_cast<uint8_t>(text[i])) << "column " << column + i;
            EXPECT_EQ(AttrAt(column + i, row), attr) << "column " << column + i;
        }
        if (column > 1) {
            EXPECT_NE(AttrAt(column - 1, row), attr);
        }
        if (column + text.size() <= 80) {
            EXPECT_NE(AttrAt(column + text.size(), row), attr);
        }
    }
};

TEST_F(Find, ScanLooksThroughStyleCodesButNotAcrossMarkers) {
    struct Case { const char* line; const char* typed; uint16_t lastFound; };  // 0: not found
    const Case cases[] = {
        {"x\x03y\x04z", "xyz", 5},
        {"xNoTe", "nOtE", 5},
        {"ab\x06" "cd\x05" "ef", "bcde", 7},
        {"n\x05x", "nx", 3},                 // a style code that does not match leaves the count
        {"aab", "ab", 3},                    // a match may begin inside a failed partial match
        {"aaab", "ab", 4},
        {"aab ab", "ab", 3},
        {"abababc", "ababc", 7},
        {"aabaabaaab", "aaab", 10},
        {"a\x06" "a\x05" "b", "ab", 5},         // also when style codes lie between
        {"abcab\x03" "cabd", "abcabd", 10},
        {"aa\x0f" "1b", "ab", 0},            // a marker still breaks the partial match
        {"\x06" "1\x05\x0f" "59. Top", "59", 0},  // hidden target digits are never compared
        {"\x06" "1\x05\x0f" "59. Top", "1.", 0},  // nor is a match carried across a marker
        {"\x06" "1\x05\x0f" "59. Top", ". top", 11},
        {"n\x0fx", "nx", 0},                 // a marker without digits breaks the match too
        {"\x0f" "12nx", "nx", 5},
        {"\x0f" "1212", "12", 0},
        {"\x0f" "12 12", "12", 6},
        {"ab\rcd", "bc", 0},                 // a line end breaks every match
        {"\x82\x90" "E", "e", 3},            // only a to z have an upper case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(Start(std::string(c.line) + "\r"));
        FindText(c.typed);
        EXPECT_EQ(State->LastFound, c.lastFound);
        EXPECT_EQ(State->SearchAccepted, 1);
    }
}

TEST_F(Find, LinesPastAFullLineIndexAreNotSearched) {
    ASSERT_TRUE(Start(NumberedLines(7001, {{7000, " last shown"}, {7001, " needle"}})));
    ASSERT_EQ(State->LineCount, 7000);
    FindText("needle");
    EXPECT_EQ(State->LastFound, 0);
    FindText("shown");
    ExpectPage(6990, 7000);
}

TEST_F(Find, TitleLineIsNotSearched) {
    ASSERT_TRUE(Start("#note\rL1\rL2 note\r"));
    FindText("note");
    EXPECT_EQ(State->LastFound, 16);
    ExpectRepainted(3, 4, "note", FindColour);
}

TEST_F(Find, FoundLineComesToTheMiddleOfThePage) {
    struct Case { int line; int firstLine; uint8_t row; };
    const Case cases[] = {{1, 1, 2}, {5, 1, 6}, {10, 1, 11}, {11, 1, 12}, {50, 40, 12}, {100, 90, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(Start(NumberedLines(100, {{c.line, " target"}})));
        FindText("target");
        ExpectPage(c.firstLine, 100);
        uint8_t column = static_cast<uint8_t>(RowText(c.row).find("target") + 1);
        ExpectRepainted(c.row, column, "target", FindColour);
        char bottomLine[12];
        snprintf(bottomLine, sizeof bottomLine, "%4d", c.firstLine + 22);
        EXPECT_EQ(RowText(25).substr(75, 4), bottomLine);
    }
}

TEST_F(Find, RepaintedCellsLandOnTheDrawnCharacters) {
    struct Case {
        const char* name;
        std::string line;
        uint8_t margin;
        const char* typed;
        uint8_t column;    // where the first repainted cell is; 0: none is on screen
        std::string shown; // the repainted cells, in the document's own case
    };
    const Case cases[] = {
        {"style codes inside", "x\x03y\x04z", 0, "xyz", 1, "xyz"},
        {"tab, style codes and margin in front", "ab\t\x06" "cd\x05 Match", 3, "match", 17, "Match"},
        {"inside a failed partial match", "xaa\x06" "ab\x05" "c", 0, "aabc", 3, "aabc"},
        {"menu markers in front", "L\x0f" "12 x\x06" "1\x05\x0f" "59. Top", 0, ". top", 5, ". Top"},
        {"ends in column 80", std::string(77, 'a') + "xyz", 0, "xyz", 78, "xyz"},
        {"runs past column 80", std::string(77, 'a') + "xyz", 2, "xyz", 80, "x"},
        {"wholly past column 80", std::string(85, 'a') + "xyz", 0, "xyz", 0, ""},
        {"pushed past column 80 by tabs", std::string(10, '\t') + "xyz", 0, "xyz", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.line + "\rnext\r", {.LeftMargin = c.margin}));
        FindText(c.typed);
        EXPECT_NE(State->LastFound, 0);
        if (c.column != 0) ExpectRepainted(2, c.column, c.shown, FindColour);
        for (uint8_t column = 1; column <= 80; ++column) {
            if (column < c.column || column >= c.column + c.shown.size()) {
                EXPECT_NE(AttrAt(column, 2), FindColour) << "column " << int(column);
            }
        }
        // Nothing spills into the next row.
        EXPECT_EQ(TrimmedRow(3), std::string(c.margin, ' ') + "next");
        for (TextAttr attr : RowAttrs(3)) ASSERT_EQ(attr, 0x07);
    }
}

TEST_F(Find, MatchOnRow12KeepsTheMarginAndTabs) {
    ASSERT_TRUE(Start(NumberedLines(100, {{50, " \tfind me"}}), {.LeftMargin = 2}));
    FindText("FIND");
    ExpectRepainted(12, 15, "find", FindColour);
}

TEST_F(Find, MonochromeFindAttribute) {
    UseDisplay("mono");
    ASSERT_TRUE(Start("one two\r"));
    FindText("two");
    ExpectRepainted(2, 5, "two", FindMono);
}

TEST_F(Find, RepeatGoesOnWithoutWrappingAround) {
    ASSERT_TRUE(Start(NumberedLines(100, {{2, " NOTE"}, {30, " Note"}, {50, " note"}})));
    FindText("note");
    ExpectPage(1, 100);
    ExpectRepainted(3, 4, "NOTE", FindColour);
    uint16_t first = State->LastFound;

    Press(Key('R'));
    ExpectPage(20, 100);
    ExpectRepainted(12, 5, "Note", FindColour);
    Press(Key('r'));
    ExpectPage(40, 100);
    ExpectRepainted(12, 5, "note", FindColour);
    uint16_t last = State->LastFound;

    // Past the last one: the page and LastFound stay, and again on the next R.
    for (int i = 0; i < 2; ++i) {
        Press(Key('R'));
        ExpectPage(40, 100);
        EXPECT_EQ(State->LastFound, last);
        EXPECT_EQ(RowText(25).substr(17, 18), "<F>ind, <R>epeat, ");
    }

    // F with the old text kept (Enter first) starts from the top again.
    QueueKeys("\r");
    Press(Key('F'));
    EXPECT_TRUE(SameText(State->SearchText, "note"));
    EXPECT_EQ(State->LastFound, first);
    ExpectPage(1, 100);
}

TEST_F(Find, NotFoundLeavesPageAndLastFound) {
    ASSERT_TRUE(Start(NumberedLines(100, {{60, " here"}})));
    FindText("here");
    Press(ExtendedKey(ScanHome));
    FindText("nowhere");
    ExpectPage(1, 100);
    EXPECT_EQ(State->SearchAccepted, 1);
    EXPECT_TRUE(SameText(State->SearchText, "nowhere"));
    EXPECT_EQ(State->LastFound, State->LineIndex[60] + 7);  // the e of here
}

TEST_F(Find, RepeatWaitsForAnAcceptedFind) {
    ASSERT_TRUE(Start(NumberedLines(100, {{2, " abc"}, {60, " abc"}})));
    DrawPositionIndicator(*State);
    std::string statusRow = RowText(25);
    Press(Key('R'));  // before any F
    ExpectPage(1, 100);
    EXPECT_EQ(State->LastFound, 0);
    EXPECT_EQ(RowText(25), statusRow);

    FindText("abc");
    EXPECT_EQ(State->LastFound, State->LineIndex[2] + 5);

    // Esc in the find field: the text stays, but R is idle.
    QueueKeys("xyz\x1b");
    Press(Key('F'));
    EXPECT_EQ(State->SearchAccepted, 0);
    EXPECT_TRUE(SameText(State->SearchText, "abc"));
    Press(Key('R'));
    ExpectPage(1, 100);
    EXPECT_EQ(State->LastFound, State->LineIndex[2] + 5);

    // F and Enter make R work again.
    QueueKeys("\r");
    Press(Key('F'));
    Press(Key('R'));
    ExpectPage(50, 100);
    EXPECT_EQ(State->LastFound, State->LineIndex[60] + 6);

    // An empty find text searches nothing, even when accepted.
    QueueKeys("\x1b[F\x7f\x7f\x7f\r");
    Press(Key('F'));
    EXPECT_EQ(State->SearchAccepted, 1);
    EXPECT_EQ(State->SearchText.Length(), 0);
    Press(Key('R'));
    ExpectPage(50, 100);
}

TEST_F(Find, MenuJumpLeavesItsDigitsAsTheFindText) {
    ASSERT_TRUE(Start(NumberedLines(200, {{3, " 3\x0f" "120"}})));
    FindText("zzz");  // accepted, not found
    Press(Key('3'));
    ExpectPage(120, 200);
    EXPECT_TRUE(SameText(State->SearchText, "120"));

    // R now looks for 120: not the hidden target digits, but line 120's number.
    Press(Key('R'));
    EXPECT_EQ(State->LastFound, State->LineIndex[120] + 3);
    ExpectPage(110, 200);
    ExpectRepainted(12, 2, "120", FindColour);

    // The next find field starts with the digits.
    QueueKeys("\x1b[F" "0\r");
    Press(Key('F'));
    EXPECT_TRUE(SameText(State->SearchText, "1200"));
}

TEST_F(Find, InsertModeCarriesOverToTheNextPrompt) {
    ASSERT_TRUE(Start(NumberedLines(10)));
    FindText("abc");
    QueueKeys("\x1b[2~\r");  // Ins, then Enter
    Press(Key('F'));
    EXPECT_FALSE(State->InsertMode);
    QueueKeys("\x1b[H" "x\r");  // Home, then x overwrites
    Press(Key('F'));
    EXPECT_TRUE(SameText(State->SearchText, "xbc"));
}
