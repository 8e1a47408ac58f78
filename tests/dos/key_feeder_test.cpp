// SPDX-License-Identifier: MIT
// The DOS run-time and the DOSBox harness, proved with KEYECHO: keys reach
// the program through the BIOS buffer in order, each run of a batch gets its
// own keys, screens are recorded while it runs, the exit code comes back.
#include <gtest/gtest.h>

#include "dos/dosbox_session.h"

constexpr uint8_t ScanUp = 0x48;

TEST(KeyFeeder, EachRunGetsItsOwnKeysAndScreens) {
    DosBoxSession session;
    session.AddFile("KEYECHO.EXE", CORVANE_KEY_ECHO);
    size_t typed = session.AddRun("KEYECHO one two", DosKeys().Text("a").Snap().Extended(ScanUp).Enter().Snap().Esc());
    size_t noKeys = session.AddRun("KEYECHO", DosKeys());
    size_t endsEarly = session.AddRun("KEYECHO", DosKeys().Text("x").Esc().Text("yz"));
    size_t last = session.AddRun("KEYECHO", DosKeys().Text("q").Snap().Esc());
    ASSERT_TRUE(session.Run()) << session.Failure();

    const DosRunResult& run = session.Result(typed);
    ASSERT_EQ(run.Screens.size(), 2u);
    EXPECT_EQ(run.Screens[0].TrimmedRow(1), "KEYECHO D  one two");  // mode 3, the PSP's command tail
    EXPECT_EQ(run.Screens[0].TrimmedRow(2), "0061");
    EXPECT_NE(run.Screens[0].TrimmedRow(3), "4800");  // not read yet when the first screen was taken
    EXPECT_EQ(run.Screens[1].TrimmedRow(3), "4800");
    EXPECT_EQ(run.Screens[1].TrimmedRow(4), "1C0D");
    EXPECT_EQ(run.Screens[1].AttrAt(1, 2), 0x1E);
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_FALSE(run.KeysUsedUp);
    EXPECT_EQ(run.ExitScreen.Cells, run.Screens[1].Cells);

    EXPECT_TRUE(session.Result(noKeys).KeysUsedUp);  // then Esc ends it
    EXPECT_EQ(session.Result(noKeys).ExitCode, 0);
    EXPECT_EQ(session.Result(endsEarly).ExitCode, 1);  // "yz" after its Esc never reach the next run
    ASSERT_EQ(session.Result(last).Screens.size(), 1u);
    EXPECT_EQ(session.Result(last).Screens[0].TrimmedRow(2), "0071");
    EXPECT_EQ(session.Result(last).ExitCode, 1);
}

TEST(KeyFeeder, MonochromeCardScreenComesFromB000) {
    DosBoxSession session("hercules");
    session.AddFile("KEYECHO.EXE", CORVANE_KEY_ECHO);
    size_t run = session.AddRun("KEYECHO", DosKeys().Text("m").Snap().Esc());
    ASSERT_TRUE(session.Run()) << session.Failure();
    ASSERT_EQ(session.Result(run).Screens.size(), 1u);
    const DosScreen& screen = session.Result(run).Screens[0];
    EXPECT_EQ(screen.VideoMode, 7);
    EXPECT_EQ(screen.TrimmedRow(1).substr(0, 9), "KEYECHO H");
    EXPECT_EQ(screen.TrimmedRow(2), "006D");
}
