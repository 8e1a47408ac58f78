// SPDX-License-Identifier: MIT
// Start-up: the block read in place, the title-line rules, colours and the exit.
#include "viewer_fixture.h"

// Sets up a display card, arguments and a document, starts the viewer and checks the state and the
// screen it leaves. The card and the arguments must be in place before Start, since both have a
// say in the colours. Tests that go further send keys through Press, whereas two call RunViewer
// with a state of their own to get the exit code of a whole run. Text positions count from 1, and
// the text begins on row 2 whether or not row 1 holds a title.
class ViewerStart : public ViewerTest {};

TEST_F(ViewerStart, TitleLineAndPrintPermissionFromTheFirstByte) {
    struct Case {
        const char* text;
        const char* title;  // row 1, nullptr when there is no title bar
        bool print, file;
        // textStart is the position of the first byte after the title's CR: in #Note the CR is
        // byte 6, so the text starts at 7. Without a title it is 1.
        uint16_t textStart, lineCount;
        const char* firstLine;  // row 2
    };
    // p sets PrintAllowed alone and f FileAllowed alone, while # gives a title with neither. f
    // with nothing behind its CR has 0 lines, but a title without a CR leaves one empty line.
    const Case cases[] = {
        {"#Note\rab\r", "Note", false, false, 7, 1, "ab"},
        {"pPrinted\rx\ry\r", "Printed", true, false, 10, 2, "x"},
        {"fFiled\rx\r", "Filed", false, true, 8, 1, "x"},
        {"f\r", "", false, true, 3, 0, ""},
        {"Plain\rx\r", nullptr, false, false, 1, 2, "Plain"},
        {"Free\r", nullptr, false, false, 1, 1, "Free"},
        {"\x0fTitle\r", nullptr, false, false, 1, 1, "Title"},
        // A title line without its CR takes the whole text; nothing past it is read.
        {"#Only", "Only", false, false, 6, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Start(c.text));
        EXPECT_EQ(State->PrintAllowed, c.print);
        EXPECT_EQ(State->FileAllowed, c.file);
        EXPECT_EQ(State->TextStart, c.textStart);
        EXPECT_EQ(State->LineCount, c.lineCount);
        // One before the first text byte, so 0 when there is no title.
        EXPECT_EQ(State->LastFound, c.textStart - 1);
        EXPECT_EQ(TrimmedRow(2), c.firstLine);
        if (c.title != nullptr) {
            EXPECT_EQ(TrimmedRow(1), c.title);
            EXPECT_EQ(AttrAt(1, 1), 0x70);
            EXPECT_EQ(AttrAt(80, 1), 0x70);
        } else {
            EXPECT_EQ(RowText(1), std::string(80, ' '));
            EXPECT_EQ(AttrAt(1, 1), 0x07);
        }
    }
}

TEST_F(ViewerStart, TitleShowsTabsAndEveryOtherByteAsGlyphs) {
    // The tab fills columns 2 to 9, which puts b in column 10. The literal is split before 1c
    // because those hex digits would otherwise be read as part of the escape.
    ASSERT_TRUE(Start("#a\tb\x06\x0f" "1c\rline\r", {.LeftMargin = 5}));
    EXPECT_EQ(RowText(1).substr(0, 15), std::string("a        b\x06\x0f" "1c "));
    EXPECT_EQ(CharAt(6, 2), 'l');  // the margin is for text rows only
}

TEST_F(ViewerStart, LongTitleIsCutAtColumn80) {
    std::string title(100, 'T');
    for (int i = 0; i < 100; ++i) title[i] = static_cast<char>('A' + i % 26);
    ASSERT_TRUE(Start("#" + title + "\rfirst\r"));
    EXPECT_EQ(RowText(1), title.substr(0, 80));
    EXPECT_EQ(TrimmedRow(2), "first");
}

TEST_F(ViewerStart, TextLengthStaysInsideTheBuffer) {
    struct Case { int32_t stored; uint32_t capacity; uint16_t length; };
    // The length is the stored value less 1, held between 0 and the capacity: 101 gives 100, 102
    // is cut to 100, and 0 gives 0 instead of wrapping round to 65535.
    const Case cases[] = {
        {28702, 30000, 28701}, {1, 100, 0}, {0, 100, 0}, {101, 100, 100}, {102, 100, 100}, {65535, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(Start(NumberedLines(5), {.StoredLength = c.stored, .Capacity = c.capacity}));
        EXPECT_EQ(State->TextLength, c.length);
    }
}

TEST_F(ViewerStart, EmptyTextIsOneEmptyLine) {
    ASSERT_TRUE(Start("", {.StoredLength = 1}));
    EXPECT_EQ(State->LineCount, 1);
    for (uint8_t row = 1; row <= 24; ++row) EXPECT_EQ(TrimmedRow(row), "") << int(row);
    EXPECT_EQ(RowText(25).substr(0, 7), " End   ");
}

TEST_F(ViewerStart, ColourChoice) {
    const ColourSet oddBytes = {0x70, 0x07, 0x0C};
    const ColourSet blue = {0x1F, 0x1E, 0x1A};
    struct Case {
        const char* card;
        ColourSet stored;
        std::vector<std::string> arguments;
        ColourSet shown;
    };
    // A single valid argument wins over the stored colours, and a leading plus is accepted. With
    // two arguments or none, a VGA shows the stored set.
    const Case cases[] = {
        {"vga", {0x70, 0x07, 0x0E}, {"15"}, {0x70, 0x9F, 0x9E}},
        {"vga", oddBytes, {}, oddBytes},        // stored bytes are never checked
        {"vga", blue, {"18"}, {0x40, 0x6E, 0x6F}},
        {"vga", blue, {"3", "4"}, blue},        // two arguments are ignored
        {"cga", blue, {"0"}, {0x70, 0x07, 0x0E}},
        {"mono", blue, {}, {0x70, 0x07, 0x0E}}, // set 0 whatever the block holds
        {"mono", blue, {"4"}, {0x1E, 0x07, 0x0F}},
        {"vga", blue, {"+7"}, {0x1F, 0x0E, 0x0F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + " " + (c.arguments.empty() ? "" : c.arguments[0]));
        UseDisplay(c.card);
        SetArguments(c.arguments);
        // The style codes take no cell: the first word and its space fill columns 1 to 6, hi is
        // highlighted in 7 and 8, and column 9 is back in the main colour.
        ASSERT_TRUE(Start("#Title\rplain \x06hi\x05 plain\r", {.Colours = c.stored}));
        EXPECT_EQ(AttrAt(1, 1), c.shown.Title);
        EXPECT_EQ(AttrAt(1, 2), c.shown.Main);
        EXPECT_EQ(AttrAt(7, 2), c.shown.Highlight);
        EXPECT_EQ(AttrAt(9, 2), c.shown.Main);
        EXPECT_EQ(AttrAt(1, 3), c.shown.Main);   // empty rows
        EXPECT_EQ(AttrAt(1, 25), c.shown.Title);
    }
}

TEST_F(ViewerStart, BadColourOptionWritesTheMessageAndStops) {
    // 19 is just past the last set, and 99999999999 does not fit in 32 bits. An empty argument
    // still counts as given and is refused as well.
    for (const char* option : {"19", "-1", "red", "", "1.5", "99999999999"}) {
        SCOPED_TRACE(option);
        UseDisplay("vga");
        SetArguments({option});
        EXPECT_FALSE(Start("#Title\rtext\r"));
        EXPECT_EQ(TrimmedRow(1), "");
        EXPECT_EQ(TrimmedRow(2), "Valid colours 0..18");
        for (uint8_t row = 3; row <= 25; ++row) EXPECT_EQ(TrimmedRow(row), "") << int(row);
        EXPECT_EQ(CursorRow(), 3);
        EXPECT_EQ(CursorColumn(), 1);
        EXPECT_TRUE(CursorVisible());  // the cursor was not hidden yet
        // Blinking is already off here, so the option is refused after that switch and before the
        // cursor is hidden.
        EXPECT_FALSE(BlinkEnabled());
    }
}

TEST_F(ViewerStart, RunViewerEndsWithCodeOneOnABadColourOption) {
    SetArguments({"19"});
    ViewerState state;
    EXPECT_EQ(RunViewer(state, MakeDocument("text\r")), 1);
}

TEST_F(ViewerStart, PageShowsWithHiddenCursorAndBrightBackgrounds) {
    for (const char* card : {"vga", "ega", "cga"}) {
        SCOPED_TRACE(card);
        UseDisplay(card);
        ASSERT_TRUE(Start(NumberedLines(3)));
        EXPECT_FALSE(CursorVisible());
        EXPECT_FALSE(BlinkEnabled());
    }
    UseDisplay("mono");
    ASSERT_TRUE(Start(NumberedLines(3)));
    EXPECT_FALSE(CursorVisible());
    EXPECT_TRUE(BlinkEnabled());  // a monochrome display keeps its blink state
}

TEST_F(ViewerStart, EscClearsTheScreenAndGivesTheTerminalBack) {
    for (const char* card : {"vga", "cga", "mono"}) {
        SCOPED_TRACE(card);
        UseDisplay(card);
        ASSERT_TRUE(Start("#Title\r" + NumberedLines(40)));
        EXPECT_TRUE(Press(ExtendedKey(ScanPgDn)));
        // Esc makes HandleKey return false, so Press leaves out the indicator, and ExitViewer then
        // does the clean-up that a whole run does itself.
        EXPECT_FALSE(Press(Key(27)));
        ExitViewer(*State);
        for (uint8_t row = 1; row <= 25; ++row) {
            EXPECT_EQ(RowText(row), std::string(80, ' ')) << int(row);
            for (TextAttr attr : RowAttrs(row)) ASSERT_EQ(attr, 0x07) << int(row);
        }
        EXPECT_EQ(ConsoleAttr(), 0x07);
        EXPECT_EQ(CursorColumn(), 1);
        EXPECT_EQ(CursorRow(), 1);
        EXPECT_TRUE(CursorVisible());
        EXPECT_TRUE(BlinkEnabled());
    }
}

TEST_F(ViewerStart, EscByteInTheTextIsOnlyAGlyph) {
    ASSERT_TRUE(Start("a\x1b" "b\r" + NumberedLines(60)));
    EXPECT_EQ(TrimmedRow(2), "a\x1b" "b");
    EXPECT_TRUE(Press(ExtendedKey(ScanPgDn)));
    EXPECT_EQ(LineOnRow(2), 22);  // line 23 of the document is L22
    EXPECT_TRUE(Press(ExtendedKey(ScanHome)));
    EXPECT_EQ(TrimmedRow(2), "a\x1b" "b");
}

TEST_F(ViewerStart, RunViewerReadsKeysUntilTheInputEnds) {
    QueueKeys("\x1b[6~");  // PgDn, then the end of the input, which reads as Esc
    ViewerState state;
    EXPECT_EQ(RunViewer(state, MakeDocument(NumberedLines(100))), 0);
    EXPECT_EQ(state.BottomLine, 45);
    EXPECT_EQ(RowText(2), std::string(80, ' '));
    EXPECT_TRUE(CursorVisible());
}
