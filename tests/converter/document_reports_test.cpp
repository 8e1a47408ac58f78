// SPDX-License-Identifier: MIT
// What preparation does to an author's text, and what it tells the author:
// brackets out only around targets, TABs to their stops, and every warning
// and error at its boundary, in the form editors read.
#include "prepare_fixture.h"

// The reports of a preparation: the lines of the capture in the editors' form.
static std::vector<std::string> Reports(const std::string& output, const std::string& path) {
    std::vector<std::string> reports;
    for (const std::string& line : SplitLines(output))
        if (line.compare(0, path.size() + 1, path + ":") == 0) reports.push_back(line.substr(path.size()));
    return reports;
}

class DocumentReportsTest : public PrepareTextTest {
protected:
    // The reports of preparing source, each without the file name in front.
    std::vector<std::string> ReportsOf(const std::string& source) {
        size_t before = Capture.Text().size();
        Prepare(source);
        return Reports(Capture.Text().substr(before), Directory.Path("text.txt"));
    }
};

TEST_F(DocumentReportsTest, BracketsComeOutOnlyAroundTargets) {
    struct Case { std::map<int, std::string> lines; int line; std::string expected; };
    const std::string entry = "\x0f" " command";
    const Case cases[] = {
        {{{2, entry}, {9, "skiff <command> [<file>]"}}, 9, "skiff command [<file>]"},
        // Only the target: a later bracketed occurrence of the label keeps its brackets.
        {{{2, entry}, {9, "<command>"}, {12, "<command> again"}}, 12, "<command> again"},
        // A target before its entry, and one with style codes inside its brackets.
        {{{20, entry}, {9, "see <\x10" "command\x11>"}}, 9, "see \x10" "command\x11"},
        // Two entries, one target: its brackets come out once.
        {{{2, entry}, {3, entry}, {9, "<<command>>"}}, 9, "<command>"},
        {{{2, "\x0f x"}, {9, "<<x>> and <<x>>, if a<b and c>d"}}, 9, "<x> and <x>, if a<b and c>d"},
        // Two targets on one line.
        {{{2, "\x0f A. \x0f B."}, {9, "<A> <B> <C>"}}, 9, "A B <C>"},
    };
    for (const Case& c : cases) {
        std::string text = Prepare(Numbered(30, c.lines));
        EXPECT_TRUE(Prepared);
        EXPECT_EQ(LineOf(text, c.line), c.expected) << c.expected;
    }
}

// A TAB goes to the next multiple of eight columns, counted as the viewer
// shows them; whole runs of eight spaces are TAB bytes.
TEST_F(DocumentReportsTest, TabStopsAtEveryColumn) {
    for (int column = 0; column < 16; ++column) {
        int spaces = 8 - column % 8;
        std::string expected = std::string(column, 'a') + (spaces == 8 ? "\t" : std::string(spaces, ' ')) + "X\r";
        EXPECT_EQ(Prepare(std::string(column, 'a') + "\tX\n"), expected) << column;
    }
    struct Case { std::string source, text; };
    const Case cases[] = {
        // The table of a manual: both descriptions at column 33, as expand(1) puts them.
        {"\tDIR [pattern]\t\tlist files\n\tCD dir\t\t\tchange dir\n",
         "\tDIR [pattern]\t   list files\r\tCD dir\t\t  change dir\r"},
        // Style codes, a menu marker and its digits, and a target's brackets take no column.
        {"\x06" "ab\x05\tX\n", "\x06" "ab\x05      X\r"},
        {"\x0f" "12 ab\tX\n", "\x0f" "12 ab     X\r"},
        {"<T>\tX \x0fT\n", "T       X \x0f" "1T\r"},
        // Trailing TABs are trailing spaces.
        {"ab\t\t\n", "ab\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(Prepare(c.source), c.text) << c.source;
}

TEST_F(DocumentReportsTest, WarningsAtTheirBoundaries) {
    struct Case { std::string source; uint8_t indent; std::vector<std::string> reports; };
    const std::string wide = "line is 81 columns wide; the screen shows 80, the rest cannot be seen";
    const Case cases[] = {
        {"clean\n<Intro>\n\x0f Intro.\n", 0, {}},
        {std::string(255, 'x') + "\n", 0, {":1:81: warning: " + wide.substr(0, 8) + "255" + wide.substr(10)}},
        {std::string(256, 'x') + "\n", 0,
         {":1:256: warning: line longer than 255 bytes: 1 byte cut",
          ":1:81: warning: line is 255 columns wide; the screen shows 80, the rest cannot be seen"}},
        {"a\n" + std::string(80, 'x') + "\n", 0, {}},
        {"a\n" + std::string(81, 'x') + "\n", 0, {":2:81: warning: " + wide}},
        {std::string(10, '\t') + "\n" + std::string(10, '\t') + "x\n", 0, {":2:81: warning: " + wide}},
        // The column is the source's: a target's brackets take none on the screen.
        {"<T> " + std::string(79, 'x') + "\n\x0f T\n", 0, {":1:83: warning: " + wide}},
        {"\x06" + std::string(80, 'x') + "\x05\n", 0, {}},
        {std::string(75, 'x') + "\n", 5, {}},
        {std::string(76, 'x') + "\n", 5,
         {":1:76: warning: line is 76 columns wide; the screen shows 75 after the indent, the rest cannot be seen"}},
        {"<Intro>\n\n\x0f Intro.\n<intro> again\n", 0,
         {":3:1: warning: label \"Intro\" is bracketed on lines 1 and 4: the first, line 1, is the target"}},
        {"<1>\n  \x0f 1.4 Details\n", 0, {":2:3: warning: the label ends at '.': the target is \"1\""}},
        {"<name>\n\x06" "2\x05\x0f name (beta)\n", 0,
         {":2:4: warning: the label ends at '(': the target is \"name\""}},
        {"<End>\nsee \x0f End.\n", 0, {}},
        {"#Title\n\x0f" "2 a\n\x0f" "3 b\n", 0, {":3:1: warning: line-number target 3 is past the document's last line, 2"}},
        {"go \xe2\x86\x92 here, caf\xc3\xa9\n", 0,
         {":1:4: warning: character U+2192 RIGHTWARDS ARROW has no form in the PC character set: it shows as '?'"}},
        // A character beyond the table of names is named by its code point.
        {"\xf0\x9f\x98\x80 \xe4\xb8\x80\n", 0,
         {":1:1: warning: character U+1F600 GRINNING FACE has no form in the PC character set: it shows as '?'",
          ":1:3: warning: character U+4E00 has no form in the PC character set: it shows as '?'"}},
    };
    for (const Case& c : cases) {
        State->Settings.Indent = c.indent;
        EXPECT_EQ(ReportsOf(c.source), c.reports) << c.source;
        EXPECT_TRUE(Prepared) << c.source;
    }
}

// Every error of a document is reported, each with its place, and the
// document gets no viewer; its warnings are reported as well.
TEST_F(DocumentReportsTest, EveryErrorIsReported) {
    std::string source = "\x0f One.\n" + std::string(300, 'y') + "\n\t\x0f Two.\n";
    std::vector<std::string> expected = {
        ":2:256: warning: line longer than 255 bytes: 45 bytes cut",
        ":1:1: error: target text not found: no line holds \"One\" between '<' and '>'",
        ":3:9: error: target text not found: no line holds \"Two\" between '<' and '>'",
        ":2:81: warning: line is 255 columns wide; the screen shows 80, the rest cannot be seen",
    };
    EXPECT_EQ(ReportsOf(source), expected);
    EXPECT_FALSE(Prepared);
    EXPECT_EQ(State->Reports.Errors, 2);
    EXPECT_EQ(State->Reports.Warnings, 2);
}
