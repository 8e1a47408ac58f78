// SPDX-License-Identifier: MIT
// A viewer whose output nobody sees as a screen: standard output a file or a
// pipe, or a terminal that cannot place its cursor. A document that may be
// sent to a file writes its text; any other is refused.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>

#include "pty_screen.h"
#include "support/scratch_files.h"

class ViewerWithoutScreen : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(Directory.Remove()); }

    // A viewer with the document text; returns its path.
    std::string MakeViewer(const std::string& text) {
        std::string textPath = Directory.Path("text"), viewerPath = Directory.Path("MANUAL.EXE");
        WriteFileText(textPath, text);
        std::string command =
            std::string(STAMP_DOCUMENT) + " " + CORVANE_VIEWER_DIR + "/cvview100 '" + textPath + "' '" + viewerPath + "'";
        int status = system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return viewerPath;
    }

    struct Run {
        int ExitCode = -1;
        std::string Output, Errors;
    };

    // Runs the viewer with standard output and standard error into files (or
    // standard output into output, such as /dev/full), no keys on standard input.
    Run RunViewer(const std::string& viewer, const std::string& arguments = "", const std::string& output = "") {
        std::string outputPath = output.empty() ? Directory.Path("stdout") : output;
        std::string command = "'" + viewer + "' " + arguments + " </dev/null >'" + outputPath + "' 2>'" +
                              Directory.Path("stderr") + "'";
        int status = system(command.c_str());
        Run run;
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (output.empty()) run.Output = ReadFileText(outputPath);
        run.Errors = ReadFileText(Directory.Path("stderr"));
        return run;
    }

    ScratchDirectory Directory{"viewer_without_screen_test."};
};

// Every message names the program first, as it was started.
constexpr char Refusal[] = "MANUAL.EXE: This document needs a full-screen terminal\n";

// Styles, a menu entry, TABs, an empty line, PC characters (0x82 e acute,
// 0xB0 light shade, 0x1B the left arrow glyph) and a line wider than the screen.
const std::string FileDocument = std::string("fThe Manual\r") + "Plain \x06" "bold\x05 and \x03under\x04lined\r" +
                                 " 1\x0f" "12 Chapter\tone\t\tend\r" + "\r" + "caf\x82 \xb0 \x1b\r" +
                                 std::string(100, 'w') + "\r";
// A TAB is its eight spaces, as the page shows it.
const std::string FileDocumentText = "Plain bold and underlined\n 1 Chapter        one                end\n\ncaf\u00e9 \u2591 \u2190\n" +
                                     std::string(100, 'w') + "\n";

TEST_F(ViewerWithoutScreen, FileDocumentWritesItsTextAsShown) {
    Run run = RunViewer(MakeViewer(FileDocument));
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Output, FileDocumentText);
    EXPECT_EQ(run.Errors, "");
    // The same through a pipe, with a colour option that is valid.
    std::string viewer = Directory.Path("MANUAL.EXE");
    int status = system(("'" + viewer + "' 3 </dev/null | cat >'" + Directory.Path("piped") + "'").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFileText(Directory.Path("piped")), FileDocumentText);
}

TEST_F(ViewerWithoutScreen, OtherDocumentsAreRefused) {
    for (const char* text : {"#Title\rline\r", "pPrintable\rline\r", "no title line\r", ""}) {
        SCOPED_TRACE(text);
        Run run = RunViewer(MakeViewer(text));
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Output, "");
        EXPECT_EQ(run.Errors, Refusal);
    }
}

// The colour option is checked first, with its own message and exit code.
TEST_F(ViewerWithoutScreen, BadColourOptionComesFirst) {
    for (const char* text : {"fManual\rline\r", "#Manual\rline\r"}) {
        SCOPED_TRACE(text);
        Run run = RunViewer(MakeViewer(text), "19");
        EXPECT_EQ(run.ExitCode, 1);
        // On standard error, wherever standard output goes.
        EXPECT_EQ(run.Output, "");
        EXPECT_EQ(run.Errors, "MANUAL.EXE: Valid colours 0..18\n");
    }
}

// A text that cannot be written whole is no success, and says so.
TEST_F(ViewerWithoutScreen, FailedWriteEndsWithCodeOne) {
    Run run = RunViewer(MakeViewer(FileDocument), "", "/dev/full");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Errors, "MANUAL.EXE: The text could not be written to standard output\n");
}

// --help alone: the usage on standard output, for every document, exit code
// 0; with a second argument it is no option, and the colours stay.
TEST_F(ViewerWithoutScreen, HelpOptionWritesTheUsage) {
    for (const char* text : {"fManual\rline\r", "#Manual\rline\r"}) {
        SCOPED_TRACE(text);
        Run run = RunViewer(MakeViewer(text), "--help");
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Output.rfind("Usage: MANUAL.EXE [COLOUR]\n", 0), 0u) << run.Output;
        for (const char* told : {"0 to 18", "Esc or q leaves", "a file or a pipe"})
            EXPECT_NE(run.Output.find(told), std::string::npos) << told;
        EXPECT_EQ(run.Errors, "");
    }
    Run full = RunViewer(Directory.Path("MANUAL.EXE"), "--help", "/dev/full");
    EXPECT_EQ(full.ExitCode, 1);
    EXPECT_EQ(full.Errors, "MANUAL.EXE: The usage could not be written to standard output\n");
    Run two = RunViewer(Directory.Path("MANUAL.EXE"), "--help 3");
    EXPECT_EQ(two.Errors, Refusal);
}

// A terminal that cannot place its cursor gets the refusal, never a screen
// of escape sequences, nor a whole text at once.
TEST_F(ViewerWithoutScreen, DumbTerminalIsRefused) {
    struct Case { const char* term; const char* text; };
    const Case cases[] = {{"dumb", "fManual\rline one\r"}, {"dumb", "#Manual\rline one\r"}, {"", "fManual\rline one\r"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " " + c.text);
        PtyScreen screen;
        screen.SetEnvironment("TERM", c.term);
        ASSERT_TRUE(screen.Start({MakeViewer(c.text)}));
        EXPECT_EQ(screen.WaitForExit(), 1);
        EXPECT_EQ(screen.Output(), "MANUAL.EXE: This document needs a full-screen terminal\r\n");
        EXPECT_FALSE(screen.OnAlternateScreen());
    }
}

// A process without a controlling terminal has no reader's keys to read:
// with its output on a terminal all the same, it shows no screen and refuses
// like a terminal that cannot place its cursor.
TEST_F(ViewerWithoutScreen, NoControllingTerminalIsRefused) {
    for (const char* text : {"fManual\rline one\r", "#Manual\rline one\r"}) {
        SCOPED_TRACE(text);
        PtyScreen screen;
        ASSERT_TRUE(screen.Start({"setsid", "-w", MakeViewer(text)}));
        EXPECT_EQ(screen.WaitForExit(), 1);
        EXPECT_EQ(screen.Output(), "MANUAL.EXE: This document needs a full-screen terminal\r\n");
        EXPECT_FALSE(screen.OnAlternateScreen());
    }
}
