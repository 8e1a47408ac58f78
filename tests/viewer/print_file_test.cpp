// SPDX-License-Identifier: MIT
// Sending the document to a file: on Linux the text a reader's system reads
// (UTF-8, LF line ends, a TAB as its eight spaces), as the viewer writes it
// without a screen, in the current directory, style characters on request
// as they are, the overwrite question.
#include "print_fixture.h"

class SendToFile : public PrintTest {};

TEST_F(SendToFile, TranslatesForAFile) {
    struct Case {
        const char* what;
        std::string text;
        const char* keys;  // after F: range, style characters, file name
        std::string written;
    };
    const Case cases[] = {
        {"without style characters", "fT\rx\x10y\x11\tz\r", "WN\r", "xy        z\n"},
        {"with style characters", "fT\rx\x10y\x11\tz\r", "WY\r", "x\x10y\x11        z\n"},
        {"every style code", "fT\r\x03" "a\x04\x06" "b\x05\x10" "c\x11\r", "WY\r",
         "\x03" "a\x04\x06" "b\x05\x10" "c\x11\n"},
        {"a menu entry", "fT\r1\x0f" "37 x\r", "WN\r", "1 x\n"},
        // The PC's characters as UTF-8: e acute, box drawing, a control byte's glyph.
        {"PC characters", "fT\rcaf\x82 \xc4\xb3\xda \x1b\r", "WN\r", "caf\u00e9 \u2500\u2502\u250c \u2190\n"},
        // Page breaks are counted, but nothing of them reaches a file.
        {"no headers, form feeds or closing lines", "fT\r" + NumberedLines(100), "WN\r", SavedLines(1, 100)},
        {"the screen only", "fT\r" + NumberedLines(30), "SN\r", SavedLines(1, 23)},
        {"a name of the reader's", "fT\rab\r", "WNnotes.txt\r", "ab\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Start(c.text));
        Print(std::string("F") + c.keys);
        std::string name = std::string(c.keys).find("notes") != std::string::npos ? "notes.txt" : "OUTFILE";
        EXPECT_EQ(ReadFileText(Directory.Path(name)), c.written) << c.what;
        EXPECT_EQ(Printed(), "") << c.what;
        remove(Directory.Path(name).c_str());
    }
}

TEST_F(SendToFile, OverwriteQuestion) {
    ASSERT_TRUE(Start("fT\rnew\r"));
    std::string path = Directory.Path("OUTFILE");
    WriteFileText(path, "old text");
    // Esc and Enter are no answer; N leaves the file as it was.
    Print("FWN\r\x1b\rN");
    EXPECT_EQ(ReadFileText(path), "old text");
    Print("FWN\ry");
    EXPECT_EQ(ReadFileText(path), "new\n");
}

// A FIFO of that name exists too: the question comes at once, without
// waiting for a writer that never comes, and N leaves the FIFO alone.
TEST_F(SendToFile, OverwriteQuestionForAFifo) {
    ASSERT_TRUE(Start("fT\rnew\r"));
    std::string path = Directory.Path("OUTFILE");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    Print("FWN\rN");
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Printed(), "");
}

TEST_F(SendToFile, StatusAndPromptsOnRow25) {
    ASSERT_TRUE(Start("fT\rab\r"));
    QueueKeys("FWN");
    // The input ends in the file-name field, which Esc leaves.
    PrintDocument(*State);
    EXPECT_EQ(RowText(25).substr(0, 42), "Send to file: OUTFILE                     ");
    for (uint8_t column = 1; column <= 14; ++column) EXPECT_EQ(AttrAt(column, 25), 0x1E) << int(column);
    for (uint8_t column = 15; column <= 42; ++column) EXPECT_EQ(AttrAt(column, 25), 0x1F) << int(column);
    EXPECT_EQ(FileSizeOf(Directory.Path("OUTFILE")), -1);

    // The status stays until the key loop draws the key-help line again.
    QueueKeys("FWN\r");
    PrintDocument(*State);
    EXPECT_EQ(RowText(25).substr(0, 18), "  SENDING TO FILE ");
    for (uint8_t column = 1; column <= 18; ++column) EXPECT_EQ(AttrAt(column, 25), 0x1E) << int(column);
    EXPECT_EQ(ReadFileText(Directory.Path("OUTFILE")), "ab\n");
}
