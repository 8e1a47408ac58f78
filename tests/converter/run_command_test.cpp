// SPDX-License-Identifier: MIT
// The program runner: the command interpreter, its command, its results.
#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "converter/run_command.h"
#include "converter_fixture.h"
#include "platform/console.h"
#include "platform/linux/console_stream.h"
#include "platform/program_runner.h"

class RunCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConsoleFile = Directory.Path("console");
        ConsoleDescriptor = open(ConsoleFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        SetConsoleOutput(ConsoleDescriptor, true);
        ConsoleSetAttr(0x07);
        unsetenv("COMSPEC");
    }
    void TearDown() override {
        unsetenv("COMSPEC");
        SetConsoleOutput(STDOUT_FILENO, false);
        close(ConsoleDescriptor);
        ASSERT_TRUE(Directory.Remove());
    }

    // An interpreter that writes its arguments, one a line, to the file args.
    void UseRecordingInterpreter() {
        std::string path = Directory.Path("interpreter");
        WriteFileText(path, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + Directory.Path("args") + "'\n");
        chmod(path.c_str(), 0755);
        setenv("COMSPEC", path.c_str(), 1);
    }
    std::string Arguments() { return ReadFileText(Directory.Path("args")); }
    std::string ConsoleText() {
        ConsoleSyncBeforeWait();
        return ReadFileText(ConsoleFile);
    }

    ScratchDirectory Directory{"corvane-run-"};
    uint8_t Status = 0;
    std::string ConsoleFile;
    int ConsoleDescriptor = -1;
};

TEST_F(RunCommandTest, CommandGoesToTheInterpreterAfterDashC) {
    UseRecordingInterpreter();
    EXPECT_EQ(RunCommand(Short("dir *.exe"), Status), 0);
    EXPECT_EQ(Arguments(), "2\n-c\ndir *.exe\n");
    EXPECT_EQ(ConsoleText(), "");  // nothing written for a command
}

TEST_F(RunCommandTest, CommandCutTo124Characters) {
    UseRecordingInterpreter();
    EXPECT_EQ(RunCommand(Short(std::string(124, 'x') + "yz"), Status), 0);
    EXPECT_EQ(Arguments(), "2\n-c\n" + std::string(124, 'x') + "\n");
}

// The result tells only whether the interpreter ran; its exit status comes apart.
TEST_F(RunCommandTest, ShellByDefaultAndItsExitStatus) {
    std::string marker = Directory.Path("ran");
    EXPECT_EQ(RunCommand(Short("touch '" + marker + "'; exit 7"), Status), 0);
    EXPECT_EQ(access(marker.c_str(), F_OK), 0);
    EXPECT_EQ(Status, 7);
    EXPECT_EQ(RunCommand(Short("true"), Status), 0);
    EXPECT_EQ(Status, 0);
    EXPECT_EQ(RunCommand(Short("kill -KILL $$"), Status), 0);
    EXPECT_EQ(Status, 128 + 9);
    // A program the interpreter cannot start.
    EXPECT_EQ(RunCommand(Short("'" + Directory.Path("missing") + "'"), Status), 0);
    EXPECT_EQ(Status, 127);
}

TEST_F(RunCommandTest, EmptyCommandStartsTheInterpreterForTheUser) {
    UseRecordingInterpreter();
    ConsoleSetAttr(0x17);
    EXPECT_EQ(RunCommand(ShortString(), Status), 0);
    EXPECT_EQ(Arguments(), "0\n");
    std::string text = ConsoleText();
    size_t line = text.find("TYPE EXIT to return to Corvane . . .");
    ASSERT_NE(line, std::string::npos) << text;
    // The line goes out in yellow, keeping the background.
    size_t colour = text.rfind("\x1b[", line);
    ASSERT_NE(colour, std::string::npos);
    EXPECT_NE(text.substr(colour, line - colour).find("93;44m"), std::string::npos) << text;
    EXPECT_EQ(ConsoleAttr(), 0x17);
}

TEST_F(RunCommandTest, InterpreterThatCannotStart) {
    std::string plain = Directory.Path("plain");
    WriteFileText(plain, "not a program\n");
    struct Case {
        std::string comspec;
        int16_t expected;
    };
    const Case cases[] = {
        {Directory.Path("missing"), ProgramNotFound},
        {plain + "/sh", ProgramPathNotFound},     // a file where a directory should be
        {plain, ProgramAccessDenied},             // no execute bits
        {Directory.Path(), ProgramAccessDenied},  // a directory
    };
    for (const Case& c : cases) {
        setenv("COMSPEC", c.comspec.c_str(), 1);
        Status = 99;
        EXPECT_EQ(RunCommand(Short("true"), Status), c.expected) << c.comspec;
        EXPECT_EQ(Status, 0) << c.comspec;
    }
}

TEST_F(RunCommandTest, CommandInterpreterNamesComspecOrTheShell) {
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(CommandInterpreter().Data + 1), CommandInterpreter().Length()),
              "/bin/sh");
    setenv("COMSPEC", std::string(200, 'c').c_str(), 1);
    EXPECT_EQ(CommandInterpreter().Length(), 127);
}

// Ctrl-C in the terminal reaches the child and the converter alike: the
// child gets it as usual, the converter waits on.
// While the child runs an interrupt reaches it alone; a child that it ended
// ends the converter by the same signal afterwards, as Ctrl-C typed would.
TEST_F(RunCommandTest, KeyboardSignalsGoToTheChildOnly) {
    std::string after = Directory.Path("after");
    EXPECT_EQ(RunCommand(Short("kill -INT $PPID; kill -QUIT $PPID; touch '" + after + "'"), Status), 0);
    EXPECT_EQ(access(after.c_str(), F_OK), 0);
    EXPECT_EXIT(RunCommand(Short("kill -INT $$; touch '" + after + ".not'"), Status),
                ::testing::KilledBySignal(SIGINT), "");
    EXPECT_NE(access((after + ".not").c_str(), F_OK), 0);
}
