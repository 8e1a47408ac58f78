// SPDX-License-Identifier: MIT
// The DOS viewer's pages in DOSBox: the first page and the title bar, the
// line and page movements, Home and End, the largest class at its end; each
// screen the same as the Linux viewer's for the same document and keys.
#include <gtest/gtest.h>

#include "dos/viewer_runs.h"
#include "platform/keyboard.h"

TEST(DosViewerPages, MovementsShowWhatTheLinuxViewerShows) {
    const std::vector<ViewerCase> cases = {
        {"PAGES", TestDocument("#A title line\r" + NumberedLines(100)),
         DosKeys().Snap().Extended(ScanPgDn).Snap().Extended(ScanPgDn).Snap().Extended(ScanDown).Text(" ").Snap()
             .Extended(ScanUp).Snap().Extended(ScanPgUp).Snap().Extended(ScanEnd).Snap().Extended(ScanHome).Snap()
             .Esc()},
        {"SHORT", TestDocument(NumberedLines(10)),
         DosKeys().Snap().Extended(ScanDown).Extended(ScanPgDn).Extended(ScanEnd).Snap().Esc()},
        {"ALTKEYS", TestDocument(NumberedLines(60)),
         DosKeys().Extended(ScanAltF10).Snap().Extended(ScanAltF9).Snap().Extended(ScanAltF1).Snap()
             .Extended(ScanAltF8).Snap().Extended(ScanCtrlF10).Snap().Esc()},
    };
    ComparedRuns runs;
    ASSERT_TRUE(runs.Run(cases));
    const DosRunResult& pages = runs.Dos(0);
    ASSERT_EQ(pages.Screens.size(), 8u);
    EXPECT_EQ(pages.Screens[0].TrimmedRow(1).substr(0, 13), "A title line");
    EXPECT_EQ(pages.Screens[0].AttrAt(1, 1), 0x70);  // the title bar
    EXPECT_EQ(pages.Screens[0].TrimmedRow(2), "L1");
    EXPECT_EQ(pages.Screens[2].TrimmedRow(2), "L45");
    EXPECT_EQ(pages.ExitScreen.TrimmedRow(1), "");
    EXPECT_EQ(pages.ExitScreen.CursorColumn, 1);
    EXPECT_EQ(pages.ExitScreen.CursorStart, 6);  // shown again, as a colour card shows it
    EXPECT_EQ(pages.ExitScreen.CursorEnd, 7);
    EXPECT_EQ(pages.Screens[0].CursorStart, 14);  // hidden while a page shows
}

// 63000 bytes of text in the largest class: the far text segment holds it
// whole, and End shows its last line.
TEST(DosViewerPages, LargestClassAtItsEnd) {
    std::string text;
    for (int line = 1; text.size() < 63000 - 80; ++line)
        text += "Line " + std::to_string(line) + std::string(60, '.') + "\r";
    text.resize(63000, '.');
    const std::vector<ViewerCase> cases = {
        {"LARGE", TestDocument(text, 630), DosKeys().Extended(ScanEnd).Snap().Extended(ScanUp).Snap().Esc()},
    };
    ComparedRuns runs;
    ASSERT_TRUE(runs.Run(cases));
    EXPECT_EQ(runs.Dos(0).Screens[0].TrimmedRow(24), text.substr(text.rfind('\r') + 1, 80));
}
