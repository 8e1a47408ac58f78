// SPDX-License-Identifier: MIT
// The DOS viewer's menus, find and help in DOSBox, each screen the same as
// the Linux viewer's: digit keys on the page, Alt-0 to Alt-9, find and
// repeat with the highlight (also through / and n), a find that fails, the
// help box and the key that closes it.
#include <gtest/gtest.h>

#include "dos/viewer_runs.h"
#include "platform/keyboard.h"

// 200 lines; a main menu of three entries on lines 2 to 4 (targets 40, 120
// and 190), an entry on line 30 whose digit 7 leads to line 150, and some
// lines with a word to find.
static std::string MenuDocument() {
    std::string text = "#Menus and words\r";
    for (int line = 1; line <= 200; ++line) {
        text += "L" + std::to_string(line);
        if (line == 2) text += " 1\x0f" "40 Chapter \x06one\x05";
        if (line == 3) text += " 2\x0f" "120 Chapter two";
        if (line == 4) text += " 3\x0f" "190 Chapter three";
        if (line == 30) text += " see 7\x0f" "150";
        if (line % 37 == 0) text += " a needle here";
        text += "\r";
    }
    return text;
}

static bool ShowsText(const DosScreen& screen, const std::string& text) {
    for (uint8_t row = 1; row <= 25; ++row)
        if (screen.RowText(row).find(text) != std::string::npos) return true;
    return false;
}

TEST(DosViewerKeys, MenusFindAndHelpShowWhatTheLinuxViewerShows) {
    const std::vector<ViewerCase> cases = {
        {"MENUS", TestDocument(MenuDocument()),
         DosKeys().Snap().Text("2").Snap().Extended(ScanAlt0).Snap().Extended(ScanAlt1 + 2).Snap()
             .Extended(ScanAlt9).Snap().Extended(ScanHome).Extended(ScanPgDn).Text("7").Snap()
             .Extended(ScanShiftF5).Snap().Esc()},
        {"FIND", TestDocument(MenuDocument()),
         DosKeys().Text("f").Snap().Text("NEEDLE").Enter().Snap().Text("r").Snap().Text("n").Snap()
             .Text("/").Text("chapter").Enter().Snap().Text("R").Snap().Esc()},
        {"NOTFOUND", TestDocument(MenuDocument()),
         DosKeys().TimedSnap(18).Text("f").Text("absent").Enter().Snap().Esc()},
        {"HELPBOX", TestDocument(MenuDocument()),
         DosKeys().Extended(ScanF1).Snap().Text("x").Snap().Text("q")},
    };
    ComparedRuns runs;
    ASSERT_TRUE(runs.Run(cases));

    const DosRunResult& menus = runs.Dos(0);
    ASSERT_EQ(menus.Screens.size(), 7u);
    EXPECT_EQ(menus.Screens[1].TrimmedRow(2), "L120");
    EXPECT_EQ(menus.Screens[4].Cells, menus.Screens[3].Cells);  // Alt-9 without a ninth entry stays
    EXPECT_EQ(menus.Screens[5].TrimmedRow(2), "L150");

    const DosRunResult& find = runs.Dos(1);
    ASSERT_EQ(find.Screens.size(), 6u);
    EXPECT_EQ(find.Screens[0].TrimmedRow(25).substr(0, 6), "Find: ");
    // The match shows in the highlight attribute.
    bool highlighted = false;
    for (uint8_t row = 2; row <= 24; ++row) {
        std::string text = find.Screens[1].RowText(row);
        size_t at = text.find("needle");
        if (at != std::string::npos) highlighted = find.Screens[1].AttrAt(static_cast<uint8_t>(at + 1), row) != 0x07;
    }
    EXPECT_TRUE(highlighted);

    const DosRunResult& notFound = runs.Dos(2);
    ASSERT_EQ(notFound.TimedScreens.size(), 1u);
    EXPECT_NE(notFound.TimedScreens[0].TrimmedRow(25).find("NOT FOUND"), std::string::npos);
    EXPECT_EQ(notFound.TimedScreens[0].AttrAt(5, 25), 0xF0);

    const DosRunResult& help = runs.Dos(3);
    ASSERT_EQ(help.Screens.size(), 2u);
    EXPECT_TRUE(ShowsText(help.Screens[0], "- Help -"));
    EXPECT_FALSE(ShowsText(help.Screens[1], "- Help -"));
    EXPECT_FALSE(help.KeysUsedUp);  // q left the viewer
}
