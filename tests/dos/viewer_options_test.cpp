// SPDX-License-Identifier: MIT
// The DOS viewer's command line and its document block in DOSBox, the same
// as the Linux viewer: a colour option, an invalid one with its message and
// exit code 1, two arguments ignored; a damaged block read inside its buffer.
#include <gtest/gtest.h>

#include "dos/viewer_runs.h"
#include "platform/keyboard.h"

TEST(DosViewerOptions, ColourOptionsAndDamagedBlocks) {
    TestDocument document("#Colours\r" + NumberedLines(40));
    TestDocument pastCapacity("#A block whose length passes its buffer\r" + NumberedLines(30));
    pastCapacity.StoredLength = 65535;
    TestDocument noTitleEnd("#A title line that never ends" + std::string(200, '.'));
    const std::vector<ViewerCase> cases = {
        {"SET3", document, DosKeys().Snap().Esc(), "3"},
        {"SET17", document, DosKeys().Snap().Esc(), "17"},
        {"INVALID", document, DosKeys(), "19"},
        {"NOTNUM", document, DosKeys(), "x"},
        {"TWOARGS", document, DosKeys().Snap().Esc(), "3 4"},
        {"PASTCAP", pastCapacity, DosKeys().Snap().Extended(ScanEnd).Snap().Esc()},
        {"NOEND", noTitleEnd, DosKeys().Snap().Extended(ScanEnd).Snap().Esc()},
    };
    ComparedRuns runs;
    ASSERT_TRUE(runs.Run(cases));
    ColourSet set3 = ColourSetFor(3);
    EXPECT_EQ(runs.Dos(0).Screens[0].AttrAt(1, 1), set3.Title);
    EXPECT_EQ(runs.Dos(0).Screens[0].AttrAt(1, 2), set3.Main);
    for (size_t invalid : {2, 3}) {
        SCOPED_TRACE(cases[invalid].Name);
        EXPECT_EQ(runs.Dos(invalid).ExitCode, 1);
        EXPECT_EQ(runs.Dos(invalid).ExitScreen.TrimmedRow(2), "Valid colours 0..18");
        EXPECT_FALSE(runs.Dos(invalid).KeysUsedUp);  // it ended without waiting for a key
    }
    EXPECT_EQ(runs.Dos(4).Screens[0].AttrAt(1, 2), 0x07);  // two arguments: the block's colours
}
