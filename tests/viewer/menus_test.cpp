// SPDX-License-Identifier: MIT
// Menu entries: the digit keys on the page, the main menu's Alt keys and Alt-0.
#include "viewer/menus.h"

#include "viewer_fixture.h"

class Menus : public ViewerTest {
protected:
    // Expects the page not to have moved from the one starting at firstLine.
    void ExpectPageStays(int firstLine, int lineCount, uint16_t bottomLine) {
        ExpectPage(firstLine, lineCount);
        EXPECT_EQ(State->BottomLine, bottomLine);
    }
};

TEST_F(Menus, DigitKeyFollowsTheEntryOnThePage) {
    ASSERT_TRUE(Start(NumberedLines(200, {{5, " \x06" "3\x05\x0f" "120. Chapter"}})));
    EXPECT_EQ(TrimmedRow(6), "L5 3. Chapter");
    Press(Key('3'));
    ExpectPage(120, 200);
    EXPECT_EQ(RowText(25).substr(0, 7), " More..");
    EXPECT_EQ(RowText(25).substr(75, 4), " 142");
    EXPECT_TRUE(SameText(State->SearchText, "120"));  // the digits stay as the find text
}

TEST_F(Menus, TargetNearTheEndLeavesBlankRows) {
    ASSERT_TRUE(Start(NumberedLines(100, {{2, " 7\x0f" "95"}})));
    Press(Key('7'));
    ExpectPage(95, 100);
    EXPECT_EQ(RowText(25).substr(0, 7), " End   ");
    EXPECT_EQ(RowText(25).substr(75, 4), " 117");
}

TEST_F(Menus, InvalidTargetsLeaveThePage) {
    struct Case { const char* entry; const char* digits; };
    const Case cases[] = {
        {" 2\x0f" "0", "0"},
        {" 2\x0f" "101", "101"},
        {" 2\x0f" "x", ""},                   // a marker without digits
        {" 2\x0f" "\x06" "12", ""},           // a style code is not part of the target
        {" 2\x0f" "99999999999", "99999999999"},  // past 32 bits
        {" 2\x0f" "65537", "65537"},          // its low 16 bits would name line 1
        // Digits beyond the 28th are dropped, and the number is still too large.
        {" 2\x0f" "123456789012345678901234567890", "1234567890123456789012345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        ASSERT_TRUE(Start(NumberedLines(100, {{30, c.entry}})));
        Press(ExtendedKey(ScanPgDn));  // lines 23 to 45, so a jump to line 1 would show
        Press(Key('2'));
        ExpectPageStays(23, 100, 45);
        EXPECT_TRUE(SameText(State->SearchText, c.digits));
        // The timed message has come and gone: row 25 is the key-help line again.
        EXPECT_EQ(RowText(25).substr(17, 18), "<F>ind, <R>epeat, ");
    }
}

TEST_F(Menus, DigitKeyLooksOnlyAtThePageLines) {
    struct Case {
        const char* name;
        std::map<int, std::string> lines;
        char digit;
        int downs;      // Down presses before the digit
        int firstLine;  // top line afterwards
    };
    const Case cases[] = {
        {"entry below the page", {{24, " 4\x0f" "60"}}, '4', 0, 1},
        {"entry on the page's last line", {{24, " 4\x0f" "60"}}, '4', 1, 60},
        {"entry above the page", {{1, " 4\x0f" "60"}}, '4', 1, 2},
        {"visible number, no entry", {{3, " 45"}}, '4', 0, 1},
        {"hidden target digits", {{3, " x\x0f" "44 y"}}, '4', 0, 1},
        {"style code then CR ends the page", {{23, " 3\x06"}, {24, " 3\x0f" "50"}}, '3', 0, 1},
        {"first entry in text order wins", {{3, " 2\x0f" "40"}, {6, " 2\x0f" "70"}}, '2', 0, 40},
        {"byte after style codes tried again", {{3, " 3\x06" "3\x0f" "50"}}, '3', 0, 50},
        {"digit after a digit", {{3, " 33\x0f" "50"}}, '3', 0, 50},
        {"several style codes", {{3, " 3\x06\x10\x05\x0f" "50"}}, '3', 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(NumberedLines(100, c.lines)));
        for (int i = 0; i < c.downs; ++i) Press(ExtendedKey(ScanDown));
        Press(Key(c.digit));
        ExpectPage(c.firstLine, 100);
    }
}

TEST_F(Menus, AltKeysFollowTheMainMenu) {
    // Markers on lines 5 and 6, then one on line 120: the main menu has two entries.
    ASSERT_TRUE(Start(NumberedLines(200, {{5, " 1\x0f" "50"}, {6, " 2\x0f" "60"}, {120, " 3\x0f" "70"}})));
    EXPECT_TRUE(HasMainMenu(*State));
    Press(ExtendedKey(ScanAlt1 + 1));  // Alt-2
    ExpectPage(60, 200);
    Press(ExtendedKey(ScanAlt1 + 2));  // Alt-3: beyond the main menu
    ExpectPage(60, 200);
    Press(ExtendedKey(ScanAlt9));
    ExpectPage(60, 200);
    Press(ExtendedKey(ScanAlt1));
    ExpectPage(50, 200);
    EXPECT_TRUE(SameText(State->SearchText, "50"));
}

TEST_F(Menus, MainMenuHoldsTheFirstNineMarkersBeforeLine100) {
    std::map<int, std::string> lines;
    for (int entry = 1; entry <= 10; ++entry) lines[entry + 1] = " x\x0f" + std::to_string(100 + entry);
    ASSERT_TRUE(Start(NumberedLines(300, lines)));
    Press(ExtendedKey(ScanAlt9));
    ExpectPage(109, 300);  // the 9th marker; the 10th is not in the main menu

    ASSERT_TRUE(Start(NumberedLines(300, {{99, " x\x0f" "150"}, {100, " y\x0f" "250"}})));
    Press(ExtendedKey(ScanAlt1));
    ExpectPage(150, 300);
    Press(ExtendedKey(ScanAlt1 + 1));  // Alt-2: line 100's marker is not in the main menu
    ExpectPage(150, 300);
}

TEST_F(Menus, WithoutMainMenuAltKeysDoNothing) {
    ASSERT_TRUE(Start(NumberedLines(300, {{150, " 1\x0f" "5"}})));
    EXPECT_FALSE(HasMainMenu(*State));
    Press(ExtendedKey(ScanPgDn));
    for (uint8_t scan : {ScanAlt0, ScanAlt1, uint8_t(ScanAlt1 + 4), ScanAlt9}) {
        Press(ExtendedKey(scan));
        ExpectPageStays(23, 300, 45);
    }
}

TEST_F(Menus, AltZeroPutsTheFirstEntryOnRow9) {
    struct Case { int entryLine; int lineCount; int firstLine; };  // firstLine 0: the page stays
    const Case cases[] = {
        {20, 100, 13}, {3, 100, 1}, {8, 100, 1}, {9, 100, 2}, {98, 100, 91}, {50, 52, 43}, {50, 51, 0}, {50, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entryLine);
        ASSERT_TRUE(Start(NumberedLines(c.lineCount, {{c.entryLine, " 1\x0f" "2"}})));
        Press(ExtendedKey(ScanPgDn));
        Press(ExtendedKey(ScanAlt0));
        if (c.firstLine == 0) {
            // The entry on the last line or the one before: Alt-0 leaves the page.
            ExpectPageStays(23, c.lineCount, 45);
        } else {
            ExpectPage(c.firstLine, c.lineCount);
        }
        EXPECT_EQ(State->SearchText.Length(), 0);  // Alt-0 follows nothing
    }
}
