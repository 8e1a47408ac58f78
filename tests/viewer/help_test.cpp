// SPDX-License-Identifier: MIT
// The help box: its lines for each kind of document, its colours, and the
// page that comes back when a key closes it.
#include "viewer/help.h"

#include "viewer_fixture.h"

constexpr uint8_t Shade = 178;

class Help : public ViewerTest {
protected:
    // Columns 15 to 64 of a row: the inside of the box.
    static std::string BoxRow(uint8_t row) { return RowText(row).substr(14, 50); }

    // A box row holding text from column on, blank elsewhere.
    static std::string BoxLine(uint8_t column, const std::string& text) {
        std::string line(50, ' ');
        line.replace(column - 15, text.size(), text);
        return line;
    }
};

TEST_F(Help, PanelOfADocumentWithMainMenuAndFileOutput) {
    ASSERT_TRUE(Start("fManual\r" + NumberedLines(60, {{3, " 1\x0f" "40"}})));
    DrawHelpPanel(*State);
    const std::string blank(50, ' ');
    const std::string expected[] = {
        blank,                                                                // row 3
        BoxLine(36, "- Help -"),
        BoxLine(18, "This program was created with Corvane v2.6"),
        BoxRow(6),                                                            // the contact line, below
        blank,
        BoxLine(20, "<P>rint : to send text to printer OR file"),
        blank,
        BoxLine(20, "<F>ind  : find text within the document"),
        blank,
        BoxLine(20, "<R>epeat: repeat last find operation"),
        blank,
        BoxLine(20, "Alt-0   : move to main menu"),
        blank,
        BoxLine(20, "Alt-1 .. Alt-9 : move directly to main"),
        BoxLine(37, "menu picks"),
        blank,
        BoxLine(19, "Colors: run program with parameter of 0..18"),
        BoxLine(31, "for different colors"),
        blank,
        BoxLine(26, "- Press any key to exit help -"),                      // row 22
    };
    for (uint8_t row = 3; row <= 22; ++row) EXPECT_EQ(BoxRow(row), expected[row - 3]) << "row " << int(row);

    // The maker's contact line: one line from column 22, at most 36 characters.
    std::string contact = RowText(6).substr(21, 43);
    size_t end = contact.find_last_not_of(' ');
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end + 1, 36u);
    EXPECT_NE(contact[0], ' ');
    EXPECT_EQ(RowText(6).substr(14, 7), std::string(7, ' '));
}

TEST_F(Help, LinesThatDependOnTheDocument) {
    const std::string printLine = "<P>rint : to send text to printer";
    struct Case { const char* name; std::string text; bool orFile; bool mainMenu; };
    const Case cases[] = {
        {"f, main menu", "f\r" + NumberedLines(30, {{2, " 1\x0f" "9"}}), true, true},
        {"f, no main menu", "f\r" + NumberedLines(30), true, false},
        {"p", "p\r" + NumberedLines(30, {{2, " 1\x0f" "9"}}), false, true},
        {"#", "#\r" + NumberedLines(30), false, false},
        {"no title line", NumberedLines(30, {{2, " 1\x0f" "9"}}), false, true},
        {"main menu only past line 99", NumberedLines(150, {{120, " 1\x0f" "9"}}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start(c.text));
        DrawHelpPanel(*State);
        EXPECT_EQ(BoxRow(8), BoxLine(20, c.orFile ? printLine + " OR file" : printLine));
        if (c.mainMenu) {
            EXPECT_EQ(BoxRow(14), BoxLine(20, "Alt-0   : move to main menu"));
            EXPECT_EQ(BoxRow(16), BoxLine(20, "Alt-1 .. Alt-9 : move directly to main"));
            EXPECT_EQ(BoxRow(17), BoxLine(37, "menu picks"));
        } else {
            EXPECT_EQ(BoxRow(14), BoxLine(20, "Home    : go to start of document"));
            EXPECT_EQ(BoxRow(16), BoxLine(20, "End     : go to end of document"));
            EXPECT_EQ(BoxRow(17), std::string(50, ' '));
        }
    }
}

TEST_F(Help, ColoursAndShadow) {
    struct Case { const char* card; TextAttr box, heading; };
    const Case cases[] = {{"vga", 0x1F, 0x1E}, {"cga", 0x1F, 0x1E}, {"mono", 0x0F, 0x0E}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        UseDisplay(c.card);
        ASSERT_TRUE(Start(NumberedLines(30)));
        DrawHelpPanel(*State);
        EXPECT_EQ(AttrAt(15, 3), c.box);
        EXPECT_EQ(AttrAt(64, 22), c.box);
        EXPECT_EQ(AttrAt(20, 10), c.box);   // <F>ind
        EXPECT_EQ(AttrAt(36, 4), c.heading);  // - Help -
        EXPECT_EQ(AttrAt(18, 5), c.heading);
        EXPECT_EQ(AttrAt(22, 6), c.heading);
        EXPECT_EQ(AttrAt(26, 22), c.heading);
        EXPECT_EQ(AttrAt(16, 10), c.box);   // the gaps between texts are box cells
        for (uint8_t row = 4; row <= 22; ++row) {
            EXPECT_EQ(CharAt(14, row), Shade) << int(row);
            EXPECT_EQ(AttrAt(14, row), 0x70) << int(row);
        }
        for (uint8_t column = 14; column <= 63; ++column) {
            EXPECT_EQ(CharAt(column, 23), Shade) << int(column);
            EXPECT_EQ(AttrAt(column, 23), 0x70) << int(column);
        }
        // The page around the box and its shadow is left alone.
        EXPECT_EQ(TrimmedRow(4).substr(0, 2), "L3");
        EXPECT_EQ(AttrAt(14, 3), 0x07);
        EXPECT_EQ(AttrAt(64, 23), 0x07);
        EXPECT_EQ(AttrAt(65, 10), 0x07);
    }
}

TEST_F(Help, ClosingKeyHasNoOtherEffect) {
    struct Case { const char* name; const char* keys; };
    const Case cases[] = {
        {"an arrow", "\x1b[A"},
        {"Down and keys typed ahead", "\x1b[Bxq\x1b[6~"},
        {"a plain key", "f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Start("pTitle\r" + NumberedLines(100)));
        Press(ExtendedKey(ScanPgDn));
        std::string rows[3] = {RowText(1), RowText(24), RowText(25)};
        QueueKeys(c.keys);
        Press(ExtendedKey(ScanF1));
        ExpectPage(23, 100);
        EXPECT_EQ(State->BottomLine, 45);
        EXPECT_EQ(RowText(1), rows[0]);
        EXPECT_EQ(RowText(24), rows[1]);
        EXPECT_EQ(RowText(25), rows[2]);
        for (uint8_t row = 2; row <= 24; ++row)
            for (TextAttr attr : RowAttrs(row)) ASSERT_EQ(attr, 0x07) << "row " << int(row);
        // Every byte of the closing keys is gone: next comes the end of the input.
        BiosKey next = ReadKeyExt();
        EXPECT_FALSE(next.Extended);
        EXPECT_EQ(next.Code, 27);
        EXPECT_TRUE(InputEnded());
    }
}

TEST_F(Help, PageBackEvenPastTheEnd) {
    ASSERT_TRUE(Start(NumberedLines(100, {{2, " 1\x0f" "95"}})));
    Press(Key('1'));
    ExpectPage(95, 100);
    QueueKeys(" ");
    Press(ExtendedKey(ScanF1));
    ExpectPage(95, 100);
    EXPECT_EQ(State->BottomLine, 117);
}

TEST_F(Help, PageIsDrawnAfreshFromTheTopLine) {
    // Line 1 switches the highlight on and never off; the page after the
    // help box starts row 2 in the main attribute again, as any page does.
    ASSERT_TRUE(Start(NumberedLines(60, {{1, " \x06on"}})));
    Press(ExtendedKey(ScanDown));
    EXPECT_EQ(AttrAt(1, 2), 0x0E);  // line 2 came by scrolling, still highlighted
    QueueKeys("x");
    Press(ExtendedKey(ScanF1));
    ExpectPage(2, 60);
    EXPECT_EQ(AttrAt(1, 2), 0x07);
}
