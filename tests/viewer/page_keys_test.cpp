// SPDX-License-Identifier: MIT
// The key loop's dispatch and the line and page movements at the document's ends.
#include <cstring>

#include "platform/shared/video_cells.h"
#include "viewer_fixture.h"

class PageKeys : public ViewerTest {
protected:
    std::string Screen() const {
        return std::string(reinterpret_cast<const char*>(VideoMemory()), VideoMemorySize);
    }

    // Brings the page to start at line top of a NumberedLines document by
    // following a menu entry there from the first page, as a reader could.
    void StartAtTop(int lines, int top) {
        ASSERT_TRUE(Start(NumberedLines(lines)));
        State->BottomLine = static_cast<uint16_t>(top - 1);
        State->DrawPos = State->LineIndex[top];
        DrawPage(*State);
        DrawPositionIndicator(*State);
    }
};

TEST_F(PageKeys, MovementsThroughA100LineDocument) {
    struct Step { BiosKey key; int top; };
    const Step steps[] = {
        {ExtendedKey(ScanPgDn), 23}, {ExtendedKey(ScanPgDn), 45}, {ExtendedKey(ScanPgUp), 23},
        {ExtendedKey(ScanDown), 24}, {ExtendedKey(ScanPgUp), 2},  {ExtendedKey(ScanUp), 1},
        {ExtendedKey(ScanPgUp), 1},  {ExtendedKey(ScanEnd), 78},  {ExtendedKey(ScanDown), 78},
        {ExtendedKey(ScanPgDn), 78}, {ExtendedKey(ScanUp), 77},   {ExtendedKey(ScanPgUp), 55},
        {ExtendedKey(ScanHome), 1},  {Key(' '), 2},               {ExtendedKey(ScanUp), 1},
        {ExtendedKey(ScanUp), 1},
    };
    ASSERT_TRUE(Start(NumberedLines(100)));
    int stepNumber = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++stepNumber);
        EXPECT_TRUE(Press(step.key));
        ExpectPage(step.top, 100);
        EXPECT_EQ(State->BottomLine, step.top + 22);
        EXPECT_EQ(RowText(25).substr(0, 7), step.top + 22 < 100 ? " More.." : " End   ");
        EXPECT_EQ(atoi(RowText(25).substr(75, 4).c_str()), step.top + 22);
    }
}

TEST_F(PageKeys, PgDnAndPgUpEdges) {
    struct Case { int top; BiosKey key; int expectedTop; };
    const Case cases[] = {
        {67, ExtendedKey(ScanPgDn), 78},  // bottom line 89: the last page
        {56, ExtendedKey(ScanPgDn), 78},  // bottom line 78: exactly the last page
        {55, ExtendedKey(ScanPgDn), 77},
        {45, ExtendedKey(ScanPgUp), 23},  // bottom line 67
        {24, ExtendedKey(ScanPgUp), 2},   // bottom line 46
        {23, ExtendedKey(ScanPgUp), 1},   // bottom line 45
        {90, ExtendedKey(ScanPgDn), 90},  // a menu jump left the page past the end
        {90, ExtendedKey(ScanDown), 90},
        {90, ExtendedKey(ScanUp), 89},
        {100, ExtendedKey(ScanUp), 99},
        {90, ExtendedKey(ScanEnd), 78},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.top << " key " << int(c.key.Code));
        StartAtTop(100, c.top);
        EXPECT_TRUE(Press(c.key));
        ExpectPage(c.expectedTop, 100);
        EXPECT_EQ(State->BottomLine, c.expectedTop + 22);
    }
}

TEST_F(PageKeys, ShortDocumentDoesNotMove) {
    for (int lines : {10, 23}) {
        SCOPED_TRACE(lines);
        ASSERT_TRUE(Start(NumberedLines(lines)));
        DrawPositionIndicator(*State);
        std::string first = Screen();
        for (BiosKey key : {ExtendedKey(ScanDown), ExtendedKey(ScanPgDn), ExtendedKey(ScanEnd), ExtendedKey(ScanUp),
                            Key(' '), ExtendedKey(ScanPgUp), ExtendedKey(ScanHome)}) {
            EXPECT_TRUE(Press(key));
            EXPECT_EQ(Screen(), first) << int(key.Code);
            EXPECT_EQ(State->BottomLine, 23);
        }
        EXPECT_EQ(RowText(25).substr(0, 7), " End   ");
    }
}

// Keys that do the same: the alternative keys arrive upper-cased as the codes of the others.
TEST_F(PageKeys, AlternativeKeysActAlike) {
    struct Pair { BiosKey key, sameAs; };
    const Pair pairs[] = {
        {ExtendedKey(ScanAltF9), ExtendedKey(ScanDown)},   {Key(' '), ExtendedKey(ScanDown)},
        {ExtendedKey(ScanAltF1), ExtendedKey(ScanUp)},     {ExtendedKey(ScanAltF2), ExtendedKey(ScanPgUp)},
        {ExtendedKey(ScanAltF10), ExtendedKey(ScanPgDn)},  {ExtendedKey(ScanCtrlF10), ExtendedKey(ScanHome)},
        {ExtendedKey(ScanCtrlPgUp), ExtendedKey(ScanHome)}, {ExtendedKey(ScanAltF8), ExtendedKey(ScanEnd)},
        {ExtendedKey(ScanCtrlPgDn), ExtendedKey(ScanEnd)}, {ExtendedKey(ScanShiftF3), ExtendedKey(ScanEnd)},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(int(pair.key.Code));
        StartAtTop(100, 45);
        std::string before = Screen();
        EXPECT_TRUE(Press(pair.sameAs));
        std::string expected = Screen();
        EXPECT_NE(expected, before);
        StartAtTop(100, 45);
        EXPECT_TRUE(Press(pair.key));
        EXPECT_EQ(Screen(), expected);
    }
}

TEST_F(PageKeys, UnlistedKeysDoNothing) {
    StartAtTop(100, 45);
    std::string before = Screen();
    for (BiosKey key : {Key('x'), Key('0'), Key(0), Key('\r'), Key('p'), Key('P'), ExtendedKey(27), ExtendedKey(200),
                        ExtendedKey(ScanF1 + 1), ExtendedKey('1'), ExtendedKey('F'), ExtendedKey(ScanLeft)}) {
        EXPECT_TRUE(Press(key)) << int(key.Code);
        EXPECT_EQ(Screen(), before) << int(key.Code);
    }
    EXPECT_TRUE(Press(Key('P')));  // no print permission: 'P' does nothing
    EXPECT_TRUE(Press(ExtendedKey('P')));  // while the extended code 80 is Down
    ExpectPage(46, 100);
    EXPECT_FALSE(Press(Key(27)));
}

// A document whose main menu has nine entries, entry k leading to line 10 k
// and standing on line k of the text; digit k on the first page follows it too.
static std::string MenuDocument() {
    std::string text;
    for (int line = 1; line <= 100; ++line) {
        text += NumberedLine(line);
        if (line <= 9) text += std::string(" \x06") + char('0' + line) + "\x05\x0f" + std::to_string(10 * line);
        text += "\r";
    }
    return text;
}

TEST_F(PageKeys, MenuKeysReachTheirEntries) {
    struct Case { BiosKey key; int top; };
    const Case cases[] = {
        {Key('1'), 10},  {Key('5'), 50},   {Key('9'), 90},
        {ExtendedKey(ScanAlt1), 10},  {ExtendedKey(ScanAlt1 + 1), 20}, {ExtendedKey(ScanAlt1 + 2), 30},
        {ExtendedKey(ScanShiftF5), 10}, {ExtendedKey(ScanShiftF6), 20}, {ExtendedKey(ScanShiftF7), 30},
        {ExtendedKey(ScanAlt1 + 3), 40}, {ExtendedKey(ScanAlt1 + 4), 50}, {ExtendedKey(ScanAlt1 + 5), 60},
        {ExtendedKey(ScanAlt1 + 6), 70}, {ExtendedKey(ScanAlt1 + 7), 80}, {ExtendedKey(ScanAlt9), 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.key.Code) << (c.key.Extended ? " extended" : ""));
        ASSERT_TRUE(Start(MenuDocument()));
        EXPECT_TRUE(Press(c.key));
        EXPECT_EQ(State->BottomLine, c.top + 22);
    }
    // Alt-0 brings the main menu back from anywhere.
    ASSERT_TRUE(Start(MenuDocument()));
    EXPECT_TRUE(Press(ExtendedKey(ScanEnd)));
    EXPECT_TRUE(Press(ExtendedKey(ScanAlt0)));
    EXPECT_EQ(State->BottomLine, 23);
}

TEST_F(PageKeys, LowerCaseLettersActAsUpperCase) {
    QueueKeys("L50\rL50\r");  // the find text, once for each prompt
    ASSERT_TRUE(Start(NumberedLines(100)));
    EXPECT_TRUE(Press(Key('F')));
    std::string expected = Screen();
    ASSERT_TRUE(Start(NumberedLines(100)));
    EXPECT_TRUE(Press(Key('f')));
    EXPECT_EQ(Screen(), expected);
    EXPECT_EQ(LineOnRow(12), 50);  // the found line comes to the middle row
}

// The keys added for terminal users act as the keys they stand beside: q as
// Esc, / as F and n as R (the find prompt reads its text from the keyboard).
TEST_F(PageKeys, TerminalUsersKeysActAsTheirCounterparts) {
    struct Case { char key, sameAs; bool findFirst; int foundRow; };
    const Case cases[] = {{'/', 'F', false, 6}, {'n', 'R', true, 12}, {'N', 'R', true, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string screens[2];
        for (int run = 0; run < 2; ++run) {
            QueueKeys("L5\r");
            ASSERT_TRUE(Start(NumberedLines(100)));
            if (c.findFirst) {
                EXPECT_TRUE(Press(Key('F')));
            }
            EXPECT_TRUE(Press(Key(run == 0 ? c.sameAs : c.key)));
            screens[run] = Screen();
        }
        EXPECT_EQ(screens[1], screens[0]);
        // F finds L5 on row 6; repeating finds L50, brought to row 12.
        EXPECT_EQ(LineOnRow(static_cast<uint8_t>(c.foundRow)), c.foundRow == 6 ? 5 : 50);
    }
    for (char quit : {'q', 'Q'}) {
        ASSERT_TRUE(Start(NumberedLines(100)));
        EXPECT_FALSE(Press(Key(quit))) << quit;
    }
    // Ctrl-L changes nothing in video memory: it only has the screen shown again.
    StartAtTop(100, 45);
    std::string before = Screen();
    EXPECT_TRUE(Press(Key('\x0c')));
    EXPECT_EQ(Screen(), before);
}
