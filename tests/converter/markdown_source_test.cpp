// SPDX-License-Identifier: MIT
// Markdown sources through the converter: which files are Markdown, the
// DocumentText they become (title line, menu targets on the top row), their
// reports with the source's lines, and the limits after layout.
#include "converter/markdown_source.h"
#include "prepare_fixture.h"

class MarkdownSourceTest : public PrepareTextTest {
protected:
    // The DocumentText of a file called name; Prepared tells whether it has no errors.
    std::string PrepareNamed(const std::string& name, const std::string& bytes) {
        WriteFileText(Directory.Path(name), bytes);
        State->SourcePath = Short(Directory.Path(name));
        State->Search.Name = Short(name);
        ObtainWorkingMemory(*State);
        Prepared = PrepareText(*State);
        std::string text(reinterpret_cast<const char*>(State->TextBuffer.Bytes), State->TextLength);
        ReleaseWorkingMemory(*State);
        return text;
    }

    // The reports of preparing name, each without the file's path in front.
    std::vector<std::string> ReportsOf(const std::string& name, const std::string& bytes) {
        size_t before = Capture.Text().size();
        PrepareNamed(name, bytes);
        std::vector<std::string> reports;
        std::string path = Directory.Path(name);
        for (const std::string& line : SplitLines(Capture.Text().substr(before)))
            if (line.compare(0, path.size() + 1, path + ":") == 0) reports.push_back(line.substr(path.size()));
        return reports;
    }
};

TEST_F(MarkdownSourceTest, SourcesByNameOrByOption) {
    struct Case { const char* name; SourceFormat format; bool markdown; };
    const Case cases[] = {
        {"README.md", SourceFormat::ByName, true},      {"notes.MD", SourceFormat::ByName, true},
        {"guide.Markdown", SourceFormat::ByName, true}, {"notes.mdx", SourceFormat::ByName, false},
        {"md", SourceFormat::ByName, false},            {"notes.txt", SourceFormat::Markdown, true},
        {"README.md", SourceFormat::Plain, false},
    };
    for (const Case& c : cases) {
        State->Search.Name = Short(c.name);
        State->Command.Format = c.format;
        EXPECT_EQ(IsMarkdownSource(*State), c.markdown) << c.name;
    }
}

// The heading a menu entry leads to comes to the top row: its number is the
// heading's own line (lines counted after the title line).
TEST_F(MarkdownSourceTest, MenuEntriesLeadToTheirHeadings) {
    std::string text = PrepareNamed("doc.md", "# Manual\n\n1. [Start](#start)\n2. [End](#end)\n\n## Start\n\n## End\n");
    EXPECT_TRUE(Prepared);
    EXPECT_EQ(text, "#Manual\r\x06" "1\x05\x0f" "4. \x03Start\x04\r\x06" "2\x05\x0f" "7. \x03" "End\x04\r\r"
                    "\x06Start\x05\r\xC4\xC4\xC4\xC4\xC4\r\r\x06" "End\x05\r\xC4\xC4\xC4\r");
}

TEST_F(MarkdownSourceTest, PrintPermissionIsTheTitleLinesFirstByte) {
    struct Case { PrintPermission print; const char* text; };
    const Case cases[] = {
        {PrintPermission::None, "#Title\rtext\r"}, {PrintPermission::Printer, "pTitle\rtext\r"},
        {PrintPermission::File, "fTitle\rtext\r"},
    };
    for (const Case& c : cases) {
        State->Settings.Print = c.print;
        EXPECT_EQ(PrepareNamed("doc.md", "# Title\n\ntext\n"), c.text);
    }
    // Without a level-1 heading the title line is there, empty, so that no
    // text line is ever read as one.
    State->Settings.Print = PrintPermission::None;
    EXPECT_EQ(PrepareNamed("doc.md", "files and pages\n"), "#\rfiles and pages\r");
}

TEST_F(MarkdownSourceTest, ForcedFormats) {
    State->Command.Format = SourceFormat::Plain;
    EXPECT_EQ(PrepareNamed("doc.md", "# Title\n"), "# Title\r");
    State->Command.Format = SourceFormat::Markdown;
    EXPECT_EQ(PrepareNamed("doc.txt", "# Title\n*x*\n"), "#Title\r\x10x\x11\r");
}

// Runs of eight spaces are TAB bytes, as in every DocumentText.
TEST_F(MarkdownSourceTest, CodeIndentIsFolded) {
    EXPECT_EQ(PrepareNamed("doc.md", "```\n    deep\n```\n"), "#\r\tdeep\r");
}

TEST_F(MarkdownSourceTest, ReportsNameTheSourceLineAndColumn) {
    std::string wide(81, 'w');
    std::vector<std::string> expected = {
        ":3:6: warning: HTML left out: <b>",
        ":3:13: warning: HTML left out: </b>",
        ":5:1: warning: no heading for the link #gone; its text is shown",
        ":7:6: warning: character U+2192 RIGHTWARDS ARROW has no form in the PC character set: it shows as '?'",
        ":10: warning: line is 85 columns wide; the screen shows 80, the rest cannot be seen",
    };
    EXPECT_EQ(ReportsOf("doc.md", "# T\n\nsome <b>bold</b>\n\n[Gone](#gone)\n\nleft \xE2\x86\x92 right\n\n```\n" + wide +
                                      "\n```\n"),
              expected);
    EXPECT_TRUE(Prepared);
}

TEST_F(MarkdownSourceTest, LimitsAfterLayout) {
    // 7000 items and the title line: one line more than a viewer holds.
    std::string items;
    for (int i = 0; i < 7000; ++i) items += "- a\n";
    std::vector<std::string> reports = ReportsOf("many.md", items);
    EXPECT_FALSE(Prepared);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], ":7000: error: the document lays out into 7001 lines; a viewer holds 7000");
    EXPECT_TRUE(HasLine(Capture.Text(), "Too many lines, line 7000 of " + Directory.Path("many.md"))) << Capture.Text();

    // Paragraphs of 71 bytes take 73 with their CR and the empty line
    // after them: 863 of them and the title line's 2 bytes make 63000 bytes.
    auto paragraphs = [](int count, int lastLength) {
        std::string source;
        for (int i = 1; i < count; ++i) source += std::string(71, 'p') + "\n\n";
        return source + std::string(lastLength, 'p') + "\n";
    };
    EXPECT_EQ(PrepareNamed("fits.md", paragraphs(863, 71)).size(), 63000u);
    EXPECT_TRUE(Prepared);
    reports = ReportsOf("long.md", paragraphs(863, 72));
    EXPECT_FALSE(Prepared);
    EXPECT_EQ(reports, std::vector<std::string>{":1725: error: the document lays out into 63001 bytes; a viewer holds 63000"});
    reports = ReportsOf("longer.md", paragraphs(1000, 71));
    EXPECT_EQ(reports, std::vector<std::string>{":1727: error: the document lays out into 73001 bytes; a viewer holds 63000"});
}

// A laid-out line longer than a work line is cut at 255 bytes with a
// warning, and still ends in the main attribute.
TEST_F(MarkdownSourceTest, LinesPast255BytesAreCutInTheMainAttribute) {
    std::vector<std::string> reports = ReportsOf("doc.md", "```\n" + std::string(300, 'c') + "\n```\n");
    EXPECT_EQ(reports, (std::vector<std::string>{":2: warning: line longer than 255 bytes once laid out: 49 bytes cut",
                                                 ":2: warning: line is 255 columns wide; the screen shows 80, the rest "
                                                 "cannot be seen"}));
    // Words in emphasis and strong at once: six bytes of codes for each
    // letter, so that a line of 80 columns passes 255 bytes.
    std::string words;
    for (int i = 0; i < 60; ++i) words += "***a*** ";
    std::string text = PrepareNamed("doc.md", words + "\n");
    std::string line = LineOf(text, 2);
    ASSERT_EQ(line.size(), 255u);
    EXPECT_TRUE(line.back() == '\x05' || line.back() == '\x04' || line.back() == '\x11');
}

// Whole runs: --check reports a Markdown file as a text's, and a written
// viewer of a document that may be saved writes its text without a screen.
TEST(MarkdownRuns, CheckAndConvert) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("good.md"), "# Good\n\n1. [Use](#use)\n\n## Use\n\nSee [nothing](#nothing).\n");
    std::string items;
    for (int i = 0; i < 7000; ++i) items += "- a\n";
    WriteFileText(directory.Path("many.md"), items);
    WriteFileText(directory.Path("huge.md"), std::string(1048577, 'x'));
    RunResult check = RunCvmake(directory.Path(), {"--check", "good.md", "many.md", "huge.md"}, "", {}, Input::Closed);
    EXPECT_EQ(check.ExitCode, 1);
    EXPECT_EQ(SplitLines(check.Errors),
              (std::vector<std::string>{"good.md:7:5: warning: no heading for the link #nothing; its text is shown",
                                        "many.md:7000: error: the document lays out into 7001 lines; a viewer holds 7000",
                                        // The console's message, as for a text file over its limit.
                                        "cvmake: Markdown file too large.  Max size: 1048576 bytes.",
                                        "huge.md: error: Markdown file too large: 1048577 bytes, at most 1048576"}))
        << check.Errors;
    for (const char* viewer : {"GOOD.EXE", "MANY.EXE", "HUGE.EXE"}) EXPECT_EQ(ReadFileText(directory.Path(viewer)), "");

    RunResult run = RunCvmake(directory.Path(), {"--print=file", "--no-compress", "--indent=0", "--no-test-run", "good.md"},
                              "", {}, Input::Closed);
    EXPECT_EQ(run.ExitCode, 0) << run.Output << run.Errors;
    RunResult shown = RunCvmake(directory.Path(), {}, "", {}, Input::Closed, directory.Path("GOOD.EXE"));
    EXPECT_EQ(shown.ExitCode, 0);
    EXPECT_EQ(shown.Output, "1. Use\n\nUse\n───\n\nSee nothing.\n");
}
