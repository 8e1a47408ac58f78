// SPDX-License-Identifier: MIT
// A viewer cvmake writes from a Markdown document, in a pseudo-terminal:
// its title, its main menu from the table of contents, Alt-3 to a heading on
// the top row, and find through the bold codes of the text.
#include "conversion_fixture.h"

// A manual whose table of contents leads to three chapters, each far enough
// down that the jump moves the page.
static std::string Manual() {
    std::string filler;
    for (int i = 1; i <= 30; ++i) filler += "Filler paragraph " + std::to_string(i) + ".\n\n";
    return "# Markdown manual\n\n## Contents\n\n"
           "1. [Getting started](#getting-started)\n2. [Everyday use](#everyday-use)\n"
           "3. [Finding things](#finding-things)\n\n"
           "## Getting started\n\n" + filler + "## Everyday use\n\n" + filler +
           "## Finding things\n\nThe **needle in** the haystack is found here.\n\n" + filler;
}

TEST_F(ConversionTest, MarkdownViewerMenusJumpsAndFind) {
    WriteSource("manual.md", Manual());
    ConverterRun run = RunConverter({"--no-compress", "--indent=0", "--no-test-run", "--overwrite", "manual.md"}, "");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;

    PtyScreen screen;
    screen.SetWorkingDirectory(Directory.Path());
    ASSERT_TRUE(screen.Start({Directory.Path("MANUAL.EXE")}));
    ASSERT_TRUE(screen.WaitForRow(1, "Markdown manual")) << screen.ScreenText();
    // Contents, its underline, an empty line, then the entries: the digits
    // stand where the list's numbers stood.
    ASSERT_TRUE(screen.WaitForRow(2, "Contents"));
    EXPECT_EQ(screen.RowText(3), "────────");
    EXPECT_EQ(screen.RowText(5), "1. Getting started");
    EXPECT_EQ(screen.RowText(7), "3. Finding things");

    screen.Send("\x1b" "3");  // Alt-3
    ASSERT_TRUE(screen.WaitForRow(2, "Finding things")) << screen.ScreenText();
    EXPECT_EQ(screen.RowText(3), "──────────────");
    EXPECT_EQ(screen.RowText(5), "The needle in the haystack is found here.");

    // Back with Alt-0, then find the words across the end of the bold text.
    screen.Send("\x1b" "0");
    ASSERT_TRUE(screen.WaitForRow(2, "Contents"));
    screen.Send("f");
    ASSERT_TRUE(screen.WaitForRow(25, "Find:"));
    screen.Send("needle in the\r");
    int row = 0;
    ASSERT_TRUE(screen.WaitUntil([&] {
        for (row = 2; row <= 24; ++row)
            if (screen.RowText(row) == "The needle in the haystack is found here.") return screen.CellAt(5, row).Background.Index == 4;
        return false;
    })) << screen.ScreenText();
    // The match, "needle in the", in the find colours; the word before it not.
    for (int column = 5; column <= 17; ++column) EXPECT_EQ(screen.CellAt(column, row).Background.Index, 4) << column;
    EXPECT_NE(screen.CellAt(4, row).Background.Index, 4);
    EXPECT_NE(screen.CellAt(18, row).Background.Index, 4);
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}
