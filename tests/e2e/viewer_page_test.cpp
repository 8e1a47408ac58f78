// SPDX-License-Identifier: MIT
// The viewer's page view in a pseudo-terminal: the sample document's title
// bar, key-help line, scrolling and paging, and the terminal after each exit.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "pty_screen.h"
#include "support/scratch_files.h"

class ViewerPage : public ::testing::Test {
protected:
    void SetUp() override {
        ViewerPath = Directory.Path("SAMPLE.EXE");
        std::string command = std::string(STAMP_DOCUMENT) + " " + CORVANE_VIEWER_DIR + "/cvview100 " +
                              CORVANE_SOURCE_DIR + "/examples/sample.txt '" + ViewerPath + "'";
        int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    }
    void TearDown() override { EXPECT_TRUE(Directory.Remove()); }

    ScratchDirectory Directory{"viewer_page_test."};
    std::string ViewerPath;
    PtyScreen Screen;
};

TEST_F(ViewerPage, PagesAndScrollsThenLeavesTheTerminalAsFound) {
    ASSERT_TRUE(Screen.Start({ViewerPath}));
    ASSERT_TRUE(Screen.WaitForRow(1, "Corvane sample document"));
    EXPECT_TRUE(Screen.CellAt(80, 1).Background.Indexed);
    EXPECT_EQ(Screen.CellAt(80, 1).Background.Index, 7);  // set 0: black on light grey
    ASSERT_TRUE(Screen.WaitForRow(25, "  23"));
    EXPECT_EQ(Screen.RowText(25).substr(0, 17), " More.. <P>rint, ");
    EXPECT_FALSE(Screen.CursorVisible());

    Screen.Send("\x1b[B");  // Down: line 24, the first section's heading, comes in at the bottom
    ASSERT_TRUE(Screen.WaitForRow(25, "  24"));
    EXPECT_EQ(Screen.RowText(24), "1. Moving around");
    EXPECT_EQ(Screen.RowText(2), "            Corvane sample document");

    Screen.Send("\x1b[6~");  // PgDn: the old bottom line becomes the top line
    ASSERT_TRUE(Screen.WaitForRow(25, "  46"));
    EXPECT_EQ(Screen.RowText(2), "1. Moving around");
    // A line wider than the screen is cut at column 80.
    EXPECT_EQ(Screen.RowText(11).size(), 80u);
    EXPECT_EQ(Screen.RowText(12), "");

    Screen.Send("\x1b[F");  // End
    ASSERT_TRUE(Screen.WaitForRow(25, " End "));
    EXPECT_EQ(Screen.RowText(24).substr(0, 15), "Filler line 30:");

    Screen.Send("\x1b");
    EXPECT_EQ(Screen.WaitForExit(), 0);
    EXPECT_FALSE(Screen.OnAlternateScreen());
    EXPECT_TRUE(Screen.CursorVisible());
}

TEST_F(ViewerPage, BadColourOptionMessageStaysReadable) {
    ASSERT_TRUE(Screen.Start({ViewerPath, "19"}));
    EXPECT_EQ(Screen.WaitForExit(), 1);
    EXPECT_FALSE(Screen.OnAlternateScreen());
    EXPECT_NE(Screen.ScreenText().find("Valid colours 0..18"), std::string::npos) << Screen.ScreenText();
}
