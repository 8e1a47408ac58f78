// SPDX-License-Identifier: MIT
// The printing dialogue: which questions come, in which order, the page
// length's rule, and the keys each question takes.
#include "print_fixture.h"

class PrintDialogue : public PrintTest {
protected:
    // Row 25 from column 1 holds text, in the question attribute.
    void ExpectQuestion(const std::string& text) {
        EXPECT_EQ(RowText(25).substr(0, text.size()), text);
        for (uint8_t column = 1; column <= text.size(); ++column)
            EXPECT_EQ(AttrAt(column, 25), 0x1E) << text << ", column " << int(column);
    }
};

TEST_F(PrintDialogue, FirstQuestionFollowsThePermission) {
    struct Case {
        const char* text;
        const char* question;  // nullptr: P does nothing
    };
    const Case cases[] = {
        {"pT\rab\r", "<S>creen only or <W>hole manuscript ? "},
        {"fT\rab\r", "Send to <P>rinter or <F>ile ? "},
        {"#T\rab\r", nullptr},
        {"ab\r", nullptr},
        {"PT\rab\r", nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.text));
        std::string keyHelp = RowText(25);
        if (c.question == nullptr) {
            // The key loop does not call the dialogue at all; the keys stay unread.
            QueueKeys("SN");
            Press(Key('P'));
            EXPECT_EQ(RowText(25), keyHelp) << c.text;
            EXPECT_EQ(ReadKeyExt().Code, 'S') << c.text;
        } else {
            // The input ends at the first question, which Esc leaves.
            QueueKeys("");
            PrintDocument(*State);
            ExpectQuestion(c.question);
        }
        EXPECT_EQ(Printed(), "") << c.text;
    }
}

TEST_F(PrintDialogue, QuestionsInOrder) {
    ASSERT_TRUE(Start("fT\r" + NumberedLines(30)));
    QueueKeys("P");
    PrintDocument(*State);
    ExpectQuestion("<S>creen only or <W>hole manuscript ? ");

    QueueKeys("PW");
    PrintDocument(*State);
    ExpectQuestion("Printing page length:  ");
    EXPECT_EQ(RowText(25).substr(23, 5), "66   ");
    for (uint8_t column = 24; column <= 28; ++column) EXPECT_EQ(AttrAt(column, 25), 0x1F) << int(column);

    // The job's status stays until the key loop draws the key-help line again.
    QueueKeys("PW\rNN");
    PrintDocument(*State);
    ExpectQuestion("  PRINTING (press Esc to cancel)  ");
    EXPECT_EQ(Printed().substr(0, 3), PageLengthCommand(66));
}

TEST_F(PrintDialogue, PageLengthRule) {
    struct Case {
        uint8_t kept;      // the page length before the job
        const char* keys;  // at the page-length field
        int accepted;      // the page length the job prints with; 0: the job ends there
    };
    const Case cases[] = {
        {66, "13\r", 13},
        {66, "199\r", 199},
        {40, "\r", 40},
        // 12 comes back in the field: Backspace leaves 1, and 3 makes 13.
        {66, "12\r\x7f" "3\r", 13},
        // 200 comes back: Backspace leaves 20.
        {66, "200\r\x7f\r", 20},
        // A text that is no number brings 66 back, whatever was kept.
        {40, "abc\r\r", 66},
        {40, "\x7f\x7f\r\r", 66},
        {66, "-5\r\x7f\x7f" "50\r", 50},
        {40, "\x1b", 0},
        {40, "12\r\x1b", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start("pT\r" + NumberedLines(30)));
        State->PageLength = c.kept;
        WriteFileText(PrinterPath, "");
        // After Esc an Enter is left unread, which the end of the input would not leave.
        Print(std::string("W") + c.keys + (c.accepted == 0 ? "\r" : "NN"));
        if (c.accepted == 0) {
            EXPECT_EQ(Printed(), "") << c.keys;
            EXPECT_EQ(State->PageLength, c.kept) << c.keys;
            EXPECT_EQ(ReadKeyExt().Code, '\r') << c.keys;
        } else {
            EXPECT_EQ(Printed().substr(0, 3), PageLengthCommand(c.accepted)) << c.keys;
            EXPECT_EQ(State->PageLength, c.accepted) << c.keys;
        }
        EXPECT_EQ(State->SearchAccepted, c.accepted == 0 ? 0 : 1) << c.keys;
    }
}

TEST_F(PrintDialogue, KeysEachQuestionTakes) {
    struct Case {
        const char* what;
        const char* keys;
        std::string file;  // what reaches OUTFILE
    };
    const Case cases[] = {
        {"lower-case letters", "fwn\r", SavedLines(1, 30)},
        // Down arrow arrives as scan code 80 ('P') and Del as 83 ('S'): no answers.
        {"extended keys are no answer", "\x1b[BF\x1b[3~WN\r", SavedLines(1, 30)},
        {"Esc and Enter are no yes or no", "FW\r\x1b\rxN\r", SavedLines(1, 30)},
        {"other letters are ignored", "xFqSzN\r", SavedLines(1, 23)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start("fT\r" + NumberedLines(30)));
        Print(c.keys);
        EXPECT_EQ(ReadFileText(Directory.Path("OUTFILE")), c.file) << c.what;
        EXPECT_EQ(Printed(), "") << c.what;
        remove(Directory.Path("OUTFILE").c_str());
    }
}

TEST_F(PrintDialogue, EscLeavesEveryQuestionThatAllowsIt) {
    const char* cases[] = {"\x1b", "P\x1b", "F\x1b", "PW\x1b", "FWN\x1b"};
    for (const char* keys : cases) {
        ASSERT_TRUE(Start("fT\r" + NumberedLines(30)));
        // Esc ends the job where the end of the input would not: the Enter behind it stays unread.
        Print(std::string(keys) + "\r");
        EXPECT_EQ(ReadKeyExt().Code, '\r') << keys;
        EXPECT_EQ(Printed(), "") << keys;
        EXPECT_EQ(FileSizeOf(Directory.Path("OUTFILE")), -1) << keys;
        EXPECT_EQ(State->PageLength, 66) << keys;
    }
}
