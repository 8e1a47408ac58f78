// SPDX-License-Identifier: MIT
// The DOS viewer on other display cards in DOSBox, the same as the Linux
// viewer on the card CORVANE_DISPLAY names: a monochrome card (mode 7,
// cells at B000h, colour set 0 whatever the block holds), a CGA (the
// retrace wait on every cell, blinking switched through port 3D8h) and an
// EGA (blinking switched through the BIOS, as on a VGA).
#include <gtest/gtest.h>

#include "dos/viewer_runs.h"
#include "platform/keyboard.h"

static std::vector<ViewerCase> DisplayCases() {
    TestDocument document("#A document in bright colours\r" + NumberedLines(60));
    document.Colours = ColourSetFor(9);
    return {
        {"CARD", document,
         DosKeys().Snap().Extended(ScanPgDn).Snap().Extended(ScanF1).Snap().Enter().Text("f").Text("L50").Enter()
             .Snap().Esc()},
        {"CARDSET", document, DosKeys().Snap().Esc(), "5"},
    };
}

TEST(DosViewerDisplays, MonochromeCard) {
    ComparedRuns runs("hercules");
    ASSERT_TRUE(runs.Run(DisplayCases()));
    const DosScreen& first = runs.Dos(0).Screens[0];
    EXPECT_EQ(first.VideoMode, 7);
    EXPECT_EQ(first.AttrAt(1, 1), 0x70);  // colour set 0
    EXPECT_EQ(first.AttrAt(1, 2), 0x07);
    EXPECT_EQ(runs.Dos(0).ExitScreen.CursorStart, 12);  // the monochrome card's cursor
    EXPECT_EQ(runs.Dos(0).ExitScreen.CursorEnd, 13);
    EXPECT_EQ(runs.Dos(1).Screens[0].AttrAt(1, 1), ColourSetFor(5).Title);  // an option holds on any card
}

TEST(DosViewerDisplays, ColourCardWithoutEgaOrVga) {
    ComparedRuns runs("cga");
    ASSERT_TRUE(runs.Run(DisplayCases()));
    EXPECT_EQ(runs.Dos(0).Screens[0].VideoMode, 3);
    EXPECT_EQ(runs.Dos(0).Screens[0].AttrAt(1, 2), ColourSetFor(9).Main);
}

TEST(DosViewerDisplays, EgaCard) {
    ComparedRuns runs("ega");
    ASSERT_TRUE(runs.Run(DisplayCases()));
    EXPECT_EQ(runs.Dos(0).Screens[0].AttrAt(1, 2), ColourSetFor(9).Main);
}
