// SPDX-License-Identifier: MIT
// The viewer's menus, help box and find, driven by real key sequences in a
// pseudo-terminal.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>

#include "pty_screen.h"
#include "support/scratch_files.h"

class ViewerInteraction : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(Directory.Remove()); }

    // Lines "L1" to "Lcount", with text added behind the number of some lines.
    static std::string Lines(int count, const std::map<int, std::string>& extras = {}) {
        std::string text;
        for (int line = 1; line <= count; ++line) {
            auto extra = extras.find(line);
            text += "L" + std::to_string(line) + (extra != extras.end() ? extra->second : "") + "\r";
        }
        return text;
    }

    // A viewer carrying text, started in the screen.
    void StartViewer(const std::string& text) {
        std::string textPath = Directory.Path("text"), viewerPath = Directory.Path("DOC.EXE");
        WriteFileText(textPath, text);
        std::string command = std::string(STAMP_DOCUMENT) + " " + CORVANE_VIEWER_DIR + "/cvview100 '" + textPath +
                              "' '" + viewerPath + "'";
        int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        ASSERT_TRUE(Screen.Start({viewerPath}));
    }

    size_t Bells() const { return std::count(Screen.Output().begin(), Screen.Output().end(), '\a'); }

    void Quit() {
        Screen.Send("\x1b");
        EXPECT_EQ(Screen.WaitForExit(), 0);
    }

    ScratchDirectory Directory{"viewer_interaction_test."};
    PtyScreen Screen;
};

TEST_F(ViewerInteraction, AltDigitsFollowTheMainMenu) {
    StartViewer("#Menus\r" + Lines(100, {{2, " 1\x0f" "60 first"}, {3, " 2\x0f" "80 second"}, {4, " 3\x0f" "0 bad"}}));
    ASSERT_TRUE(Screen.WaitForRow(5, "L4 3 bad"));
    Screen.Send("\x1b" "2");  // Alt-2 as an ESC prefix
    ASSERT_TRUE(Screen.WaitForRow(2, "L80"));
    Screen.Send("\x1b" "1");
    ASSERT_TRUE(Screen.WaitForRow(2, "L60"));
    // Alt-0: the first entry's line is within the first 8, so the first page.
    Screen.Send("\x1b" "0");
    ASSERT_TRUE(Screen.WaitForRow(2, "L1"));
    EXPECT_EQ(Screen.RowText(3), "L2 1 first");

    // An entry with target 0: the bell and the message; the page stays.
    size_t bells = Bells();
    Screen.Send("3");
    ASSERT_TRUE(Screen.WaitForRow(25, "Invalid line number"));
    EXPECT_EQ(Bells(), bells + 1);
    EXPECT_EQ(Screen.RowText(2), "L1");
    ASSERT_TRUE(Screen.WaitForRow(25, "<F>ind, <R>epeat"));
    Quit();
}

TEST_F(ViewerInteraction, HelpClosedWithAnArrowLeavesThePage) {
    StartViewer("fManual\r" + Lines(100));
    ASSERT_TRUE(Screen.WaitForRow(24, "L23"));
    Screen.Send("\x1b[6~");  // PgDn: lines 23 to 45
    ASSERT_TRUE(Screen.WaitForRow(24, "L45"));
    std::string title = Screen.RowText(1), status = Screen.RowText(25);

    Screen.Send("\x1bOP");  // F1
    ASSERT_TRUE(Screen.WaitForText("- Press any key to exit help -"));
    EXPECT_NE(Screen.RowText(8).find("<P>rint : to send text to printer OR file"), std::string::npos);
    EXPECT_NE(Screen.RowText(14).find("Home    : go to start of document"), std::string::npos);
    EXPECT_EQ(Screen.RowText(1), title);
    EXPECT_EQ(Screen.RowText(25), status);

    Screen.Send("\x1b[B");  // Down closes the box and does nothing else
    ASSERT_TRUE(Screen.WaitUntil([&] { return Screen.ScreenText().find("- Help -") == std::string::npos; }));
    EXPECT_EQ(Screen.RowText(2), "L23");
    EXPECT_EQ(Screen.RowText(12), "L33");
    EXPECT_EQ(Screen.RowText(24), "L45");
    EXPECT_EQ(Screen.RowText(1), title);
    EXPECT_EQ(Screen.RowText(25), status);

    // The next Down scrolls by one line, as usual.
    Screen.Send("\x1b[B");
    ASSERT_TRUE(Screen.WaitForRow(24, "L46"));
    EXPECT_EQ(Screen.RowText(2), "L24");
    Quit();
}

TEST_F(ViewerInteraction, FindAndRepeatFromTheKeyboard) {
    StartViewer("#Find\r" + Lines(100, {{5, " a \x06Nee\x05" "dle"}, {50, " needle"}}));
    ASSERT_TRUE(Screen.WaitForRow(24, "L23"));

    Screen.Send("f");
    ASSERT_TRUE(Screen.WaitForRow(25, "Find:"));
    EXPECT_TRUE(Screen.CursorVisible());
    EXPECT_EQ(Screen.CursorRow(), 25);
    EXPECT_EQ(Screen.CursorColumn(), 7);
    Screen.Send("NEEDLE\r");
    // Found on line 5, which stays on row 6 of the first page, painted light green on blue.
    ASSERT_TRUE(Screen.WaitUntil([&] { return Screen.CellAt(6, 6).Background.Index == 4; }));
    EXPECT_EQ(Screen.RowText(6), "L5 a Needle");
    for (int column = 6; column <= 11; ++column) {
        EXPECT_EQ(Screen.CellAt(column, 6).Foreground.Index, 10) << column;
        EXPECT_EQ(Screen.CellAt(column, 6).Background.Index, 4) << column;
    }
    EXPECT_NE(Screen.CellAt(5, 6).Background.Index, 4);
    EXPECT_FALSE(Screen.CursorVisible());

    Screen.Send("r");
    ASSERT_TRUE(Screen.WaitForRow(2, "L40"));
    EXPECT_EQ(Screen.RowText(12), "L50 needle");
    ASSERT_TRUE(Screen.WaitUntil([&] { return Screen.CellAt(5, 12).Background.Index == 4; }));

    // No wrap-around: the last one stays on screen.
    Screen.Send("r");
    ASSERT_TRUE(Screen.WaitForRow(25, "NOT FOUND"));
    EXPECT_EQ(Screen.RowText(2), "L40");
    EXPECT_EQ(Screen.RowText(12), "L50 needle");
    Quit();
}
