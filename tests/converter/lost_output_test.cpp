// SPDX-License-Identifier: MIT
// cvmake whose standard output or standard error cannot be written (a full
// disk, /dev/full): the exit code says so, and a lost log is named on
// standard error while that can still be written.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include "converter_fixture.h"

struct LostRun {
    int ExitCode = -1;
    std::string Errors;
};

// cvmake in directory with /dev/full as standard output (or standard
// error), no input, and standard error (or output) kept in a file.
static LostRun RunIntoFullDevice(const std::string& directory, const std::vector<std::string>& arguments,
                                 int fullDescriptor) {
    ScratchDirectory scratch;
    std::string kept = scratch.Path("kept");
    LostRun run;
    run.ExitCode = RunCvmakeArranged(directory, arguments, [&] {
        int full = open("/dev/full", O_WRONLY), other = open(kept.c_str(), O_WRONLY | O_CREAT, 0644);
        int input = open("/dev/null", O_RDONLY);
        if (full < 0 || other < 0 || input < 0) _exit(126);
        dup2(input, STDIN_FILENO);
        dup2(full, fullDescriptor);
        dup2(other, fullDescriptor == STDOUT_FILENO ? STDERR_FILENO : STDOUT_FILENO);
    });
    run.Errors = ReadFileText(kept);
    return run;
}

TEST(LostOutput, FailedWriteOfTheLogEndsWithCodeOne) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    const std::vector<std::string> conversion = {"--no-compress", "--indent=0", "--no-test-run", "a.txt"};
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"}, {"--version"}, conversion}) {
        LostRun run = RunIntoFullDevice(directory.Path(), arguments, STDOUT_FILENO);
        EXPECT_EQ(run.ExitCode, 1) << arguments[0];
        EXPECT_EQ(run.Errors, "cvmake: cannot write standard output\n") << arguments[0];
    }
    // The viewer is written all the same: only the log was lost.
    EXPECT_NE(ReadFileText(directory.Path("A.EXE")).find("text\r"), std::string::npos);
}

// A line for standard error that cannot be written fails the run too; a
// run that has nothing for standard error ends normally.
TEST(LostOutput, FailedWriteOfAnErrorLineEndsWithCodeOne) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    WriteFileText(directory.Path("big.txt"), std::string(80001, 'x'));
    struct Case { const char* source; int exitCode; };
    for (const Case& c : {Case{"a.txt", 0}, Case{"big.txt", 1}}) {
        LostRun run = RunIntoFullDevice(directory.Path(), {"--no-compress", "--indent=0", "--no-test-run",
                                                           "--overwrite", c.source}, STDERR_FILENO);
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.source;
    }
}
