// SPDX-License-Identifier: MIT
// The viewer's line editor: the shared key table and first-key rule as the
// viewer applies them, its field painting, and the state it leaves behind.
#include "toolkit/viewer_line_editor.h"

#include "viewer_fixture.h"

// Runs EditLine on scripted terminal keys and checks the returned text, the accepted flag, the
// insert mode, the cursor and the painted cells. Edit queues the bytes first, since EditLine reads
// keys until Enter or Esc, and a queue that runs out counts as Esc. The insert mode goes in and
// out by reference and can carry over to the next edit, while accepted is set anew by each. The
// field is expected in FieldColour, whatever colours lie around it.
constexpr TextAttr FieldColour = 0x1F;

class ViewerLineEditor : public ViewerTest {
protected:
    // EditLine at (x, y) with the terminal bytes keys queued.
    std::string Edit(const std::string& keys, const char* initial, uint8_t maxLen, bool& insertMode,
                     uint16_t& accepted, uint8_t x = 7, uint8_t y = 25, TextAttr mainAttr = 0x07) {
        QueueKeys(keys);
        // 7 is neither of the results expected here, 1 after Enter and 0 after Esc, so a flag left
        // unset fails the test.
        accepted = 7;
        ShortString result = EditLine(x, y, MakeShortString(initial), maxLen, accepted, insertMode, mainAttr);
        // The characters of a ShortString start at index 1, and the length is passed along rather
        // than relying on an ending zero.
        return std::string(reinterpret_cast<const char*>(result.Data + 1), result.Length());
    }

    static std::string Cells(uint8_t column, uint8_t row, uint8_t count) {
        return RowText(row).substr(column - 1, count);
    }
};

// Keys as the terminal sends them.
#define HOME "\x1b[H"
#define END "\x1b[F"
#define LEFT "\x1b[D"
#define RIGHT "\x1b[C"
#define UP "\x1b[A"
#define DOWN "\x1b[B"
#define INS "\x1b[2~"
#define DEL "\x1b[3~"
#define BACKSPACE "\x7f"
#define ENTER "\r"
// This byte also begins the sequences above, so the scripts put it last, where nothing follows
// that could join it into another key.
#define ESC "\x1b"

TEST_F(ViewerLineEditor, KeyTableAndFirstKeyRule) {
    struct Case {
        const char* name;
        const char* initial;
        uint8_t maxLen;
        bool insertBefore;
        const char* keys;
        const char* result;
        uint16_t accepted;
        uint8_t position;  // the cursor's cell in the field afterwards; 0: not checked
        bool insertAfter;
    };
    // The first key decides what happens to the old text: a typed x replaces abc, but after End,
    // Ins, or even Up and Down, x is appended to give abcx. Worked through, abcde with End f Ins
    // Home f refuses the first f because the field is full, switches to overwriting, and puts the
    // second f over a: fbcde, cursor on cell 2.
    const Case cases[] = {
        {"a typed first key replaces the text", "abc", 28, true, "x" ENTER, "x", 1, 2, true},
        {"End first keeps the text", "abc", 28, true, END "x" ENTER, "abcx", 1, 5, true},
        {"Enter first keeps the text", "abc", 28, true, ENTER, "abc", 1, 4, true},
        {"Backspace first edits the text", "abc", 28, true, BACKSPACE ENTER, "ab", 1, 3, true},
        {"Ins first keeps the text", "abc", 28, true, INS "x" ENTER, "abcx", 1, 5, false},
        {"Esc brings the text back", "abc", 28, true, "xy" ESC, "abc", 0, 0, true},
        {"Esc after editing keys", "abc", 28, true, LEFT BACKSPACE DEL ESC, "abc", 0, 0, true},
        {"the end of the input is Esc", "abc", 28, true, "xy", "abc", 0, 0, true},
        {"start behind a short text", "ab", 5, true, ENTER, "ab", 1, 3, true},
        {"start on the last cell of a full field", "abcde", 5, true, ENTER, "abcde", 1, 5, true},
        {"a full field takes nothing in insert mode", "abcde", 5, true, END "f" ENTER, "abcde", 1, 5, true},
        {"overwrite from Home", "abcde", 5, true, END "f" INS HOME "f" ENTER, "fbcde", 1, 2, false},
        {"overwriting in the last cell stays there", "abcde", 5, false, END "xy" ENTER, "abcdy", 1, 5, false},
        {"overwrite appends behind the text", "ab", 5, false, END "xy" ENTER, "abxy", 1, 5, false},
        {"insert before the cursor", "ac", 5, true, LEFT "b" ENTER, "abc", 1, 3, true},
        {"Right stops one cell behind the text", "ab", 5, true, RIGHT "c" ENTER, "abc", 1, 4, true},
        {"Right stops on the last cell", "abcde", 5, true, HOME RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT ENTER, "abcde",
         1, 5, true},
        {"Left at the first cell", "ab", 5, true, HOME LEFT "x" ENTER, "xab", 1, 2, true},
        {"Backspace at the first cell", "ab", 5, true, HOME BACKSPACE ENTER, "ab", 1, 1, true},
        {"Backspace deletes left of the cursor", "abc", 5, true, LEFT BACKSPACE ENTER, "ac", 1, 2, true},
        {"Del deletes under the cursor", "abc", 5, true, HOME DEL ENTER, "bc", 1, 1, true},
        {"Del behind the end", "abc", 5, true, DEL ENTER, "abc", 1, 4, true},
        {"End in a full field goes to the last cell", "abcde", 5, true, HOME END ENTER, "abcde", 1, 5, true},
        {"tilde and high bytes are not typable", "ab", 5, true, "~\xe9" ENTER, "ab", 1, 3, true},
        {"Up and Down do nothing here", "abc", 28, true, UP DOWN "x" ENTER, "abcx", 1, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because Ins flips the caller's variable and the case table is const.
        bool insertMode = c.insertBefore;
        uint16_t accepted = 0;
        EXPECT_EQ(Edit(c.keys, c.initial, c.maxLen, insertMode, accepted), c.result);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(insertMode, c.insertAfter);
        if (c.position != 0) {
            // The field starts in column 7, so position 4, behind abc, is column 10.
            EXPECT_EQ(CursorColumn(), 7 + c.position - 1);
        }
    }
}

TEST_F(ViewerLineEditor, PaintsTheWholeFieldInWhiteOnBlue) {
    WriteAt(1, 25, 0x70, FillString('Q', 80));
    bool insertMode = true;
    uint16_t accepted = 0;
    Edit(END "d" ENTER, "abc", 28, insertMode, accepted);
    EXPECT_EQ(Cells(7, 25, 28), "abcd" + std::string(24, ' '));
    for (uint8_t column = 7; column < 35; ++column) EXPECT_EQ(AttrAt(column, 25), FieldColour) << int(column);
    // 28 cells from column 7 end at column 34, so columns 6 and 35 are the neighbours that must
    // keep their Q and 0x70.
    EXPECT_EQ(Cells(6, 25, 1) + Cells(35, 25, 1), "QQ");
    EXPECT_EQ(AttrAt(6, 25), 0x70);
    EXPECT_EQ(AttrAt(35, 25), 0x70);

    // The first-key rule leaves nothing of the old text on screen.
    Edit("x" ENTER, "abcdef", 28, insertMode, accepted);
    EXPECT_EQ(Cells(7, 25, 28), "x" + std::string(27, ' '));

    // Deleting repaints the cells behind the shortened text.
    Edit(HOME DEL DEL ENTER, "abcdef", 28, insertMode, accepted);
    EXPECT_EQ(Cells(7, 25, 28), "cdef" + std::string(24, ' '));

    // A text longer than the field shows its first maxLen characters.
    WriteAt(1, 25, 0x70, FillString('Q', 80));
    Edit(ENTER, "abcdefgh", 5, insertMode, accepted);
    EXPECT_EQ(Cells(7, 25, 6), "abcdeQ");
}

TEST_F(ViewerLineEditor, FieldStopsAtTheRowEnd) {
    WriteAt(1, 25, 0x70, FillString('Q', 80));
    bool insertMode = true;
    uint16_t accepted = 0;
    // 28 cells from column 60 would reach column 87. The field has to be cut to 21 cells, since
    // WriteAt would carry the rest into row 25, where the lost Qs would show it.
    Edit("xyz" ENTER, "", 28, insertMode, accepted, 60, 24);
    EXPECT_EQ(Cells(60, 24, 21), "xyz" + std::string(18, ' '));
    EXPECT_EQ(AttrAt(80, 24), FieldColour);
    EXPECT_EQ(RowText(25), std::string(80, 'Q'));
}

TEST_F(ViewerLineEditor, LeavesTheCursorHiddenAndTheMainAttribute) {
    for (const char* keys : {"abc" ENTER, "abc" ESC}) {
        SCOPED_TRACE(keys);
        CursorOn();
        // 0x5A differs from both the field colour and 0x1E, so the check after the edit proves
        // that the given main attribute was set, and not the old one brought back.
        ConsoleSetAttr(0x5A);
        bool insertMode = true;
        uint16_t accepted = 0;
        Edit(keys, "", 28, insertMode, accepted, 7, 25, 0x1E);
        EXPECT_FALSE(CursorVisible());
        EXPECT_EQ(ConsoleAttr(), 0x1E);
        EXPECT_EQ(CursorRow(), 25);
    }
}
