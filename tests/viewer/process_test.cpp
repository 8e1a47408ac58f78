// SPDX-License-Identifier: MIT
// Program arguments, the environment, and the way out: the text a failing
// program leaves on its screen is written out after it has ended.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/process.h"
#include "platform/video_memory.h"
#include "toolkit/display.h"

static std::string Text(const ShortString& value) {
    return std::string(reinterpret_cast<const char*>(value.Data + 1), value.Length());
}

TEST(Process, ArgumentsAreCountedWithoutTheProgramAndCut) {
    std::string longArgument(300, 'x');
    char* arguments[] = {const_cast<char*>("viewer"), const_cast<char*>("15"), longArgument.data(), nullptr};
    StartProcess(3, arguments);
    EXPECT_EQ(ArgumentCount(), 2);
    EXPECT_EQ(Text(Argument(1)), "15");
    EXPECT_EQ(Text(Argument(2)), std::string(255, 'x'));
    EXPECT_EQ(Argument(3).Length(), 0);
    EXPECT_EQ(Argument(0).Length(), 0);
}

TEST(Process, EnvironmentNamesWithoutRegardToCase) {
    setenv("CorvaneTestPath", "C:\\TOOLS", 1);
    setenv("CorvaneTestPathExtra", "other", 1);
    struct Case { const char* name; bool found; const char* value; };
    const Case cases[] = {
        {"CORVANETESTPATH", true, "C:\\TOOLS"}, {"corvanetestpath", true, "C:\\TOOLS"},
        {"CorvaneTestPat", false, ""}, {"CorvaneTestPathExtra", true, "other"}, {"CorvaneMissing", false, ""},
    };
    for (const Case& c : cases) {
        ShortString value;
        EXPECT_EQ(GetEnvironment(c.name, value), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(Text(value), c.value) << c.name;
        }
    }
}

// Runs ExitProgram(code) in a child started as docs/MANUAL.EXE whose
// standard error is a pipe, with "Valid colours 0..18" left on row 2 of its
// screen and a row of symbols on row 4; returns what it wrote there.
static std::string OutputOfExit(int code, int& status) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDERR_FILENO);
        char name[] = "docs/MANUAL.EXE";
        char* arguments[] = {name, nullptr};
        StartProcess(1, arguments);
        ClearVideoMemory(0x07);
        WriteAt(1, 2, 0x07, MakeShortString("Valid colours 0..18"));
        WriteAt(1, 4, 0x07, MakeShortString("\x01 and \xB0"));
        StartPresenter();
        ExitProgram(code);
    }
    close(ends[1]);
    std::string output;
    char bytes[256];
    ssize_t got;
    while ((got = read(ends[0], bytes, sizeof(bytes))) > 0) output.append(bytes, static_cast<size_t>(got));
    close(ends[0]);
    waitpid(child, &status, 0);
    return output;
}

TEST(Process, FailingExitWritesTheScreenTextAfterwards) {
    int status = 0;
    // The rows as the screen shows them from the first with text, after the
    // program's name: an empty one between stays an empty line.
    EXPECT_EQ(OutputOfExit(1, status), "MANUAL.EXE: Valid colours 0..18\n\n\u263A and \u2591\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(OutputOfExit(0, status), "");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
