// SPDX-License-Identifier: MIT
// PrepareText on small files written by the tests: every rule and limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "converter/obtain_working_memory.h"
#include "converter/prepare_text.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/test_hooks.h"
#include "platform/memory.h"
#include "prepare_fixture.h"

TEST_F(PrepareTextTest, LineEndsGiveTheSameText) {
    for (const char* source : {"one\r\ntwo  \r\n", "one\rtwo  \r", "one\ntwo  \n", "one\r\ntwo  "})
        EXPECT_EQ(Prepare(source), "one\rtwo\r") << source;
}

TEST_F(PrepareTextTest, LinesAndBytes) {
    struct Case { std::string source, text; };
    const Case cases[] = {
        {"", ""},
        {"     \r\n", "\r"},
        {std::string(300, 'x') + "\r\n", std::string(255, 'x') + "\r"},
        {"kept\r\n\x1a" "dropped\r\n", "kept\r"},
        {std::string("a\0b\r\n\x80\xff", 7), std::string("a\0b\r\x80\xff\r", 7)},
        // Folding: the leftmost run of eight spaces, again and again, wherever it stands.
        {"a" + std::string(16, ' ') + "b", "a\t\tb\r"},
        {"a" + std::string(20, ' ') + "b", "a\t\t    b\r"},
        {"a   b", "a   b\r"},
        {"   " + std::string(8, ' ') + "x", "\t   x\r"},
        {"a\x15" "b", "a b\r"},
        // Brackets that mark no target stay; a word in doubled brackets loses one of each.
        {"skiff <command> [<file>]", "skiff <command> [<file>]\r"},
        {"if a<b and c>d", "if a<b and c>d\r"},
        {"<a> and <b>", "<a> and <b>\r"},
        {"<<a>>", "<a>\r"},
        {"<<x>> and <<y>>", "<x> and <y>\r"},
        {"a << b >> c", "a << b >> c\r"},
        {"<<>> <<<x>>>", "<<>> <<x>>\r"},
        {"ab<>", "ab<>\r"},
        // A UTF-8 source is transcoded: é and a box-drawing line.
        {"\xc3\xa9t\xc3\xa9 \xe2\x94\x80\xe2\x94\x80\n", "\x82t\x82 \xc4\xc4\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Prepare(c.source), c.text) << c.source;
}

// Whether a file is UTF-8 is decided once, for the whole file.
TEST_F(PrepareTextTest, Utf8SourcesBecomeCodePage437) {
    struct Case { std::string source, text; };
    std::string many;
    for (int i = 0; i < 300; ++i) many += "\u00e9";
    const Case cases[] = {
        // é ü, the box drawing ─ │ ┌, and € in its plain-text form.
        {"caf\u00e9 \u00fc\r\n\u2500\u2502\u250c \u20ac\n", "caf\x82 \x81\r\xc4\xb3\xda EUR\r"},
        // A byte order mark is no character of the text.
        {"\ufeff" "ab\n\u00e9", "ab\r\x82\r"},
        // What follows a Ctrl-Z does not decide the form.
        {"\u00e9\x1a\xff", "\x82\r"},
        // The 255-byte cut counts the transcoded bytes.
        {many + "\n", std::string(255, '\x82') + "\r"},
        // An overlong form in any line makes the whole file one of bytes.
        {"\u00e9\n\xc0\xaf", "\xc3\xa9\r\xc0\xaf\r"},
        // A line cut for its length does not make the file one of bytes.
        {std::string(1018, 'a') + "\u20ac\n\u00e9", std::string(255, 'a') + "\r\x82\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Prepare(c.source), c.text) << c.source;
}

// The PC's glyphs at the control positions are characters of a UTF-8 text,
// never the bytes that steer the document: ♪ no line end, ♥ ♦ ♣ ♠ no style
// codes, ○ no TAB, ☼ no menu marker.
TEST_F(PrepareTextTest, Utf8SymbolsDoNotSteerTheText) {
    EXPECT_EQ(Prepare("a\u266ab \u2665c\u2666 \u2663d\u2660 \u25cbe \u00a7f \u263c1\nnext\n"),
              "a?b ?c? ?d? ?e ?f ?1\rnext\r");
}

TEST_F(PrepareTextTest, ReadingAndProgressLines) {
    Prepare(Numbered(40, {}));
    std::string text = Capture.Text();
    EXPECT_TRUE(HasLine(text, "Reading " + Directory.Path() + "/text.txt . . .")) << text;
    // Two turns of the spinner, at lines 20 and 40.
    EXPECT_TRUE(HasLine(text, "Processing . . . -")) << text;
}

TEST_F(PrepareTextTest, LabelTargets) {
    struct Case { std::map<int, std::string> lines; int line; std::string expected; };
    const std::string entry = "\x0f Introduction.";
    const Case cases[] = {
        {{{40, entry}, {120, "<Introduction>"}}, 40, "\x0f" "115 Introduction."},
        {{{40, entry}, {3, "<Introduction>"}}, 40, "\x0f" "1 Introduction."},
        {{{40, entry}, {6, "<Introduction>"}}, 40, "\x0f" "1 Introduction."},
        {{{40, entry}, {7, "<Introduction>"}}, 40, "\x0f" "2 Introduction."},
        // Digits after the marker name the target already.
        {{{40, "\x0f" "12 Intro"}}, 40, "\x0f" "12 Intro"},
        // Either case, and style codes inside the brackets.
        {{{40, entry}, {90, "<INTRODUCTION>"}}, 40, "\x0f" "85 Introduction."},
        {{{40, entry}, {90, "<\x10Introduction\x11>"}}, 40, "\x0f" "85 Introduction."},
        {{{40, entry}, {90, "<\x06\x10Introduction\x05>"}}, 40, "\x0f" "85 Introduction."},
        // The first occurrence in a line decides for that line.
        {{{40, entry}, {50, "Introduction, see <Introduction>"}, {80, "<Introduction>"}}, 40, "\x0f" "75 Introduction."},
        // The first matching line wins, before the entry included; a target's own line too.
        {{{40, entry}, {20, "<Introduction>"}, {80, "<Introduction>"}}, 40, "\x0f" "15 Introduction."},
        {{{40, "<Introduction> \x0f Introduction."}}, 40, "Introduction \x0f" "35 Introduction."},
        // Lead-in bytes are skipped, the label ends before '(' with its spaces.
        {{{40, "\x0f\x06 - \"Setup (part 1)"}, {60, "<Setup>"}}, 40, "\x0f" "55\x06 - \"Setup (part 1)"},
        // Two entries on one line.
        {{{40, "\x0f A. \x0f B."}, {70, "<A>"}, {90, "<B>"}}, 40, "\x0f" "65 A. \x0f" "85 B."},
    };
    for (const Case& c : cases) {
        std::string text = Prepare(Numbered(130, c.lines));
        EXPECT_EQ(LineOf(text, c.line), c.expected) << c.expected;
    }
}

// Too much text is an error of the document: it is reported at the line
// that passes the limit, and the file gets no viewer.
TEST_F(PrepareTextTest, TextLimit) {
    // 247 lines of 254 bytes and a line of 14: 63000 bytes with the CRs.
    std::string full;
    for (int i = 0; i < 247; ++i) full.append(254, 'x').append(1, '\n');
    auto ending = [](std::string text, const std::string& tail) { return text.append(tail); };
    EXPECT_EQ(Prepare(ending(full, std::string(14, 'y'))).size(), 63000u);
    EXPECT_TRUE(Prepared);
    Prepare(ending(full, std::string(15, 'y')));
    EXPECT_FALSE(Prepared);
    std::string path = Directory.Path("text.txt");
    EXPECT_TRUE(HasLine(Capture.Text(), "Too much text, line 248 of " + path)) << Capture.Text();
    EXPECT_TRUE(HasLine(Capture.Text(), path + ":248: error: too much text: the document passes 63000 bytes here"));
    // Inserted digits can pass the limit after their line was let in.
    std::string marked = full.substr(0, full.size() - 2 * 255);
    marked.append("<T>\n").append(254, 'x').append("\n").append(254, 'x').append("\n");
    marked.append(10, 'y').append("\x0fT\n");
    Prepare(marked);
    EXPECT_FALSE(Prepared);
    EXPECT_TRUE(HasLine(Capture.Text(), path + ":248: error: too much text: the document passes 63000 bytes here"));
}

TEST_F(PrepareTextTest, FileSizeLimitCountsStoredBytes) {
    // 320 lines of 249 spaces: 80000 bytes stored, 320 bytes of text.
    std::string source;
    for (int i = 0; i < 320; ++i) source += std::string(249, ' ') + "\n";
    EXPECT_EQ(Prepare(source), std::string(320, '\r'));
    EXPECT_EQ(RefusalOf(source + " "), "Text file too large.  Max size before compression: 80000 bytes.\n" +
                                           Directory.Path("text.txt") + ": error: text file too large: 80001 bytes, at most 80000\n");
}

TEST_F(PrepareTextTest, LineLimit) {
    std::string source;
    for (int i = 0; i < 7000; ++i) source += "x\n";
    EXPECT_EQ(Prepare(source).size(), 14000u);
    std::string refusal = RefusalOf(source + "x\n");
    std::string path = Directory.Path("text.txt");
    EXPECT_TRUE(HasLine(refusal, "Too many lines in " + path + ".  Max lines: 7000")) << refusal;
    EXPECT_TRUE(HasLine(refusal, path + ":7001: error: too many lines: a text has at most 7000")) << refusal;
}

// A label found nowhere is an error of the document: every one is reported,
// with the file, the line and the label, and the file gets no viewer.
TEST_F(PrepareTextTest, TargetsThatAreNotFound) {
    struct Case { std::map<int, std::string> lines; std::vector<std::string> messages; };
    const Case cases[] = {
        {{{12, "\x0f Missing."}, {14, "x \x0f Gone"}},
         {"Target text not found, line 12 of @: Missing", "@:12:1: error: target text not found: no line holds "
          "\"Missing\" between '<' and '>'", "Target text not found, line 14 of @: Gone", "@:14:3: error: target text "
          "not found: no line holds \"Gone\" between '<' and '>'"}},
        // A marker at the end of its line has an empty label.
        {{{3, "see \x0f"}}, {"Target text not found, line 3 of @", "@:3:5: error: this menu entry has no label to find"}},
        // The label is folded, the stored lines are not.
        {{{5, "\x0f Big        Gap."}, {9, "<Big        Gap>"}}, {"Target text not found, line 5 of @: Big Gap"}},
        // Underline codes are no part of the stepping over style codes.
        {{{5, "\x0f Intro."}, {9, "<\x03Intro\x04>"}}, {"Target text not found, line 5 of @: Intro"}},
    };
    std::string path = Directory.Path("text.txt");
    for (const Case& c : cases) {
        size_t before = Capture.Text().size();
        Prepare(Numbered(20, c.lines));
        EXPECT_FALSE(Prepared);
        std::string output = Capture.Text().substr(before);
        for (std::string message : c.messages) {
            for (size_t at; (at = message.find('@')) != std::string::npos;) message.replace(at, 1, path);
            EXPECT_TRUE(HasLine(output, message)) << message << "\n" << output;
        }
    }
}

// A directory, a FIFO and a device are no text files: none of them is read,
// each is named for what it is, and the file is skipped.
TEST_F(PrepareTextTest, SourceThatCannotBeRead) {
    std::string fifo = Directory.Path("fifo.txt"), directory = Directory.MakeDirectory("sub");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct Case { std::string path, message; };
    const Case cases[] = {
        {directory, "Skipping " + directory + ": it is a directory\n"},
        {fifo, "Skipping " + fifo + ": it names a device, not a file\n"},
        {"/dev/zero", "Skipping /dev/zero: it names a device, not a file\n"},
        {Directory.Path("gone.txt"), "File " + Directory.Path("gone.txt") + " not found.\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal(c.path), c.message);
}

// A program that holds a DocumentBlock is a viewer already: no text. The
// marker is found where it lies across two reads of the buffer too; a text
// that only begins like a program, or only holds the marker, is a text.
TEST_F(PrepareTextTest, ViewerIsNoSource) {
    const std::string marker = "\x05ZZZZZ";
    const std::string refused = "Skipping " + Directory.Path("text.txt") + ": it is a viewer already, not a text\n";
    for (const std::string& viewer : {"MZ" + marker, "\x7f" "ELF" + std::string(TextBufferSize - 7, 'x') + marker})
        EXPECT_EQ(RefusalOf(viewer), refused);
    EXPECT_EQ(Prepare("MZ is a program\n"), "MZ is a program\r");
    EXPECT_EQ(Prepare("M" + marker + "\n"), "M" + marker + "\r");
}

TEST_F(PrepareTextTest, MemoryRunsOut) {
    EXPECT_EXIT({
        SetConsoleOutput(2, false);
        LimitMemory(TemplateBufferSize + 5000);
        ObtainWorkingMemory(*State);
    }, ::testing::ExitedWithCode(1), "^Not enough memory\n$");
    EXPECT_EXIT({
        SetConsoleOutput(2, false);
        LimitMemory(TemplateBufferSize + TextBufferSize + 10000);
        ObtainWorkingMemory(*State);
        ObtainWorkingMemory(*State);
    }, ::testing::ExitedWithCode(1), "^Not enough memory\n$");
    // Room for the buffers but not for every line copy.
    EXPECT_EXIT({
        SetConsoleOutput(2, false);
        LimitMemory(TemplateBufferSize + TextBufferSize + 5200);
        PrepareToTheEnd(Numbered(200, {}));
    }, ::testing::ExitedWithCode(1), "\nOut of memory\n$");
}
