// SPDX-License-Identifier: MIT
// cvmake --check as an editor or a build runs it: the reports of every file
// on standard error, nothing else written, nothing read, the exit code.
#include <gtest/gtest.h>

#include "converter_fixture.h"

class CheckRuns : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFileText(Directory.Path("good.txt"), "#Good\n<Intro>\n\x0f Intro.\n");
        WriteFileText(Directory.Path("warned.txt"), "long " + std::string(80, 'x') + "\n");
        WriteFileText(Directory.Path("broken.txt"), "\x0f Missing.\nok\n\x0f Gone.\n");
    }

    // Input::Closed: a run that read a key would end with "Input ended".
    RunResult Check(const std::vector<std::string>& arguments) {
        std::vector<std::string> all = {"--check"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return RunCvmake(Directory.Path(), all, "", {}, Input::Closed);
    }

    ScratchDirectory Directory;
};

TEST_F(CheckRuns, ReportsEveryFileAndWritesNothing) {
    struct Case { std::vector<std::string> patterns; int exitCode; std::vector<std::string> errors; };
    const std::string wide = "warned.txt:1:81: warning: line is 85 columns wide; the screen shows 80, the rest cannot be seen";
    const Case cases[] = {
        {{"good.txt"}, 0, {}},
        {{"warned.txt", "good.txt"}, 0, {wide}},
        {{"broken.txt"}, 1,
         {"broken.txt:1:1: error: target text not found: no line holds \"Missing\" between '<' and '>'",
          "broken.txt:3:1: error: target text not found: no line holds \"Gone\" between '<' and '>'"}},
        {{"*.txt"}, 1,
         {"broken.txt:1:1: error: target text not found: no line holds \"Missing\" between '<' and '>'",
          "broken.txt:3:1: error: target text not found: no line holds \"Gone\" between '<' and '>'", wide}},
        {{"good.txt", "none.txt"}, 1, {"cvmake: No files matching none.txt"}},
    };
    for (const Case& c : cases) {
        RunResult run = Check(c.patterns);
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.patterns[0] << run.Errors;
        EXPECT_EQ(run.Output, "") << c.patterns[0];
        std::vector<std::string> errors = SplitLines(run.Errors);
        EXPECT_EQ(errors, c.errors) << c.patterns[0];
    }
    for (const char* viewer : {"GOOD.EXE", "WARNED.EXE", "BROKEN.EXE"})
        EXPECT_EQ(ReadFileText(Directory.Path(viewer)), "") << viewer;
}

// A file beyond the limits is an error of its own.
TEST_F(CheckRuns, FilesBeyondTheLimits) {
    WriteFileText(Directory.Path("big.txt"), std::string(80001, 'x'));
    std::string lines;
    for (int i = 0; i < 7001; ++i) lines += "x\n";
    WriteFileText(Directory.Path("long.txt"), lines);
    RunResult run = Check({"big.txt", "long.txt", "good.txt"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasLine(run.Errors, "big.txt: error: text file too large: 80001 bytes, at most 80000")) << run.Errors;
    EXPECT_TRUE(HasLine(run.Errors, "long.txt:7001: error: too many lines: a text has at most 7000")) << run.Errors;
}

// --indent changes what fits on the screen; the colour and the other options are no matter.
TEST_F(CheckRuns, TakesTheIndent) {
    RunResult run = Check({"--indent=5", "good.txt"});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    WriteFileText(Directory.Path("edge.txt"), std::string(76, 'x') + "\n");
    EXPECT_EQ(Check({"edge.txt"}).Errors, "");
    EXPECT_EQ(Check({"--indent=4", "edge.txt"}).Errors, "");
    EXPECT_EQ(SplitLines(Check({"--indent=5", "edge.txt"}).Errors),
              std::vector<std::string>{"edge.txt:1:76: warning: line is 76 columns wide; the screen shows 75 after the "
                                       "indent, the rest cannot be seen"});
    // No pattern at all is a usage error.
    EXPECT_EQ(Check({}).ExitCode, 2);
}
