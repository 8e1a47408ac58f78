// SPDX-License-Identifier: MIT
// The harness itself, on small shell programs whose screens are known.
#include <signal.h>

#include <gtest/gtest.h>

#include "pty_screen.h"

// Runs small programs, nearly all as sh scripts, in a PtyScreen and compares the resulting cells,
// modes, text and exit status with what their escape sequences must produce. Output arrives
// asynchronously, so a test waits for known text or for the exit before it reads the screen.
// Environment, directory and size are set before Start so that the child begins with them.
static std::vector<std::string> Shell(const std::string& script) { return {"/bin/sh", "-c", script}; }

TEST(PtyScreen, ReadsTextColoursAndAttributes) {
    PtyScreen screen;
    // The doubled backslashes leave the escapes for sh's printf to expand; \342\226\221 is U+2591
    // in UTF-8.
    ASSERT_TRUE(screen.Start(Shell("printf 'plain\\r\\n\\033[31;44mred\\033[0m \\033[1;5;97;105mB\\033[0m "
                                   "\\033[38;2;170;85;0mbrown\\033[0m \\342\\226\\221'")));
    ASSERT_TRUE(screen.WaitForText("brown"));
    EXPECT_EQ(screen.RowText(1), "plain");
    EXPECT_EQ(screen.RowText(2), "red B brown \u2591");

    ScreenCell red = screen.CellAt(1, 2);
    EXPECT_EQ(red.Text, "r");
    EXPECT_TRUE(red.Foreground.Indexed);
    EXPECT_EQ(red.Foreground.Index, 1);
    EXPECT_EQ(red.Background.Index, 4);
    EXPECT_FALSE(red.Bold);

    // SGR 90-97 and 100-107 are palette entries 8-15, so 97 gives 15 and 105 gives 13.
    ScreenCell bright = screen.CellAt(5, 2);
    EXPECT_TRUE(bright.Bold);
    EXPECT_TRUE(bright.Blink);
    EXPECT_EQ(bright.Foreground.Index, 15);
    EXPECT_EQ(bright.Background.Index, 13);

    ScreenCell brown = screen.CellAt(7, 2);
    EXPECT_FALSE(brown.Foreground.Indexed);
    EXPECT_EQ(brown.Foreground.Red, 0xAA);
    EXPECT_EQ(brown.Foreground.Green, 0x55);
    EXPECT_EQ(brown.Foreground.Blue, 0x00);
    // The script sets no background here, so the cell must keep the terminal's default.
    EXPECT_TRUE(brown.Background.Default);
    EXPECT_TRUE(screen.CellAt(1, 1).Foreground.Default);

    EXPECT_EQ(screen.WaitForExit(), 0);
}

TEST(PtyScreen, SendsKeysAndSeesTheAlternateScreenAndCursor) {
    PtyScreen screen;
    ASSERT_TRUE(screen.Start(Shell("printf '\\033[?1049h\\033[?25lready'; read line; "
                                   "printf '\\033[?25h\\033[?1049lgot %s' \"$line\"; exit 3")));
    ASSERT_TRUE(screen.WaitForText("ready"));
    EXPECT_TRUE(screen.OnAlternateScreen());
    EXPECT_FALSE(screen.CursorVisible());
    // Enter sends a carriage return; the terminal turns it into the newline that ends read.
    screen.Send("hello\r");
    EXPECT_EQ(screen.WaitForExit(), 3);
    EXPECT_FALSE(screen.OnAlternateScreen());
    EXPECT_TRUE(screen.CursorVisible());
    EXPECT_NE(screen.ScreenText().find("got hello"), std::string::npos);
    EXPECT_EQ(screen.ScreenText().find("ready"), std::string::npos);
}

TEST(PtyScreen, EnvironmentDirectoryAndSize) {
    PtyScreen screen(100, 30);
    screen.SetEnvironment("CORVANE_DISPLAY", "mono");
    screen.SetWorkingDirectory("/tmp");
    ASSERT_TRUE(screen.Start(Shell("printf '%s|%s|%s|%s|' \"$TERM\" \"$CORVANE_DISPLAY\" \"${COLORTERM-none}\" "
                                   "\"$(pwd)\"; stty size")));
    EXPECT_EQ(screen.WaitForExit(), 0);
    // "none" appears only when COLORTERM is unset in the child. stty prints rows before columns.
    EXPECT_EQ(screen.RowText(1), "xterm-256color|mono|none|/tmp|30 100");
}

TEST(PtyScreen, SignalsAndResize) {
    PtyScreen screen;
    // sh runs a trap only between foreground commands, so the short sleeps bound the wait for it.
    ASSERT_TRUE(screen.Start(Shell("trap 'stty size' WINCH; echo waiting; while :; do sleep 0.05; done")));
    ASSERT_TRUE(screen.WaitForText("waiting"));
    screen.Resize(90, 30);
    ASSERT_TRUE(screen.WaitForText("30 90"));
    screen.SendSignal(SIGTERM);
    // Death by a signal is reported the shell's way: SIGTERM, 15, gives 143.
    EXPECT_EQ(screen.WaitForExit(), 128 + SIGTERM);
}

TEST(PtyScreen, ReportsWhatCannotStartOrDoesNotEnd) {
    PtyScreen missing;
    // Start succeeds even here; the failed launch shows only as exit status 127.
    ASSERT_TRUE(missing.Start({"/nonexistent/program"}));
    EXPECT_EQ(missing.WaitForExit(), 127);

    PtyScreen endless;
    ASSERT_TRUE(endless.Start(Shell("read line")));
    EXPECT_FALSE(endless.WaitForText("never", 100));
    // -1 means still running when the time is up.
    EXPECT_EQ(endless.WaitForExit(100), -1);
}
