// SPDX-License-Identifier: MIT
// An interrupt ends cvmake at once, as it ends any program on the system:
// Ctrl-C typed at a question, and SIGINT from a script while a viewer is
// being written, which is then removed. The process ends by the signal,
// so that the shell sees 130.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "pty_screen.h"
#include "support/scratch_files.h"

constexpr int EndedBySigint = 128 + SIGINT;

TEST(ConverterInterrupt, CtrlCAtAQuestionEndsTheRun) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\n");
    PtyScreen screen;
    screen.SetWorkingDirectory(directory.Path());
    ASSERT_TRUE(screen.Start({CVMAKE, "a.txt"}));
    ASSERT_TRUE(screen.WaitForText("program on the new executable file(s)? (Y/N)  N")) << screen.ScreenText();
    screen.Send("\x03");
    EXPECT_EQ(screen.WaitForExit(), EndedBySigint) << screen.ScreenText();
    EXPECT_FALSE(access(directory.Path("A.EXE").c_str(), F_OK) == 0);
}

// The viewer goes into a FIFO that nobody reads, so the writing stops when
// the FIFO is full: the interrupt comes while the viewer is half-written.
TEST(ConverterInterrupt, ViewerBeingWrittenIsRemoved) {
    ScratchDirectory directory;
    std::string text;
    while (text.size() < 62000) text += "A line of the long document that fills the largest viewer.\n";
    WriteFileText(directory.Path("long.txt"), text);
    std::string viewer = directory.Path("LONG.EXE");
    ASSERT_EQ(mkfifo(viewer.c_str(), 0644), 0);
    int reader = open(viewer.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    PtyScreen screen;
    screen.SetWorkingDirectory(directory.Path());
    ASSERT_TRUE(screen.Start({CVMAKE, "--no-compress", "--indent=0", "--no-test-run", "--overwrite", "long.txt"}));
    pollfd written = {reader, POLLIN, 0};
    ASSERT_EQ(poll(&written, 1, 10000), 1) << screen.ScreenText();
    // The rest of the viewer does not fit the FIFO: the writer waits.
    usleep(200 * 1000);
    screen.SendSignal(SIGINT);
    EXPECT_EQ(screen.WaitForExit(), EndedBySigint) << screen.ScreenText();
    close(reader);
    EXPECT_FALSE(access(viewer.c_str(), F_OK) == 0);
    EXPECT_EQ(screen.ScreenText().find("Done"), std::string::npos) << screen.ScreenText();
}

// Ctrl-C while the compression program runs ends that program, and then the
// run as well: the next file is never read.
TEST(ConverterInterrupt, CtrlCDuringTheCompressionEndsTheRun) {
    ScratchDirectory directory;
    std::string bin = directory.MakeDirectory("bin");
    WriteFileText(bin + "/squash", "#!/bin/sh\nsleep 20\n");
    chmod((bin + "/squash").c_str(), 0755);
    WriteFileText(directory.Path("a.txt"), "first\n");
    WriteFileText(directory.Path("b.txt"), "second\n");
    PtyScreen screen;
    screen.SetWorkingDirectory(directory.Path());
    screen.SetEnvironment("PATH", bin + ":/usr/bin:/bin");
    ASSERT_TRUE(screen.Start({CVMAKE, "--compress=squash", "--indent=0", "--no-test-run", "?.txt"}));
    ASSERT_TRUE(screen.WaitForText("Running " + bin + "/squash")) << screen.ScreenText();
    usleep(100 * 1000);
    screen.Send("\x03");
    EXPECT_EQ(screen.WaitForExit(), EndedBySigint) << screen.ScreenText();
    EXPECT_EQ(screen.ScreenText().find("Reading b.txt"), std::string::npos) << screen.ScreenText();
}
