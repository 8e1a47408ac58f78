// SPDX-License-Identifier: MIT
// Whole converter runs driven by options: the questions they answer are not
// asked, wrong ones end the run with one line on standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "converter_fixture.h"

// A scratch directory with a.txt, an A.EXE from an earlier run, and a
// compression program, squash, on PATH that appends its arguments to the
// viewer (its last argument).
class ConverterOptions : public ::testing::Test {
protected:
    void SetUp() override {
        Bin = Directory.MakeDirectory("bin");
        WriteFileText(Bin + "/squash", "#!/bin/sh\nfor last; do :; done\necho \"packed $*\" >> \"$last\"\n");
        chmod((Bin + "/squash").c_str(), 0755);
        WriteFileText(Directory.Path("a.txt"), "fA title\nSome <text>\n");
        WriteFileText(Directory.Path("A.EXE"), "old viewer");
    }

    RunResult Run(const std::vector<std::string>& arguments, const std::string& keys = "",
                  Input input = Input::Piped) {
        return RunCvmake(Directory.Path(), arguments, keys, {{"PATH", Bin + ":/usr/bin:/bin"}}, input);
    }

    ScratchDirectory Directory;
    std::string Bin;
};

// Every question answered by an option: nothing is read (a read would end
// the run with "Input ended"), nothing is asked, and the viewer is the one the
// dialogue writes for the same answers, byte for byte.
TEST_F(ConverterOptions, EveryQuestionAnsweredReadsNoInput) {
    // Compression with squash and -9, indent 5, no test run, overwrite, colour 4.
    RunResult dialogue = Run({"a.txt", "4"}, "Ysquash\r-9\r5\rNY");
    ASSERT_EQ(dialogue.ExitCode, 0) << dialogue.Output << dialogue.Errors;
    std::string expected = ReadFileText(Directory.Path("A.EXE"));
    ASSERT_NE(expected.rfind("packed -9 A.EXE\n"), std::string::npos);

    for (Input input : {Input::Closed, Input::Empty}) {
        WriteFileText(Directory.Path("A.EXE"), "old viewer");
        RunResult run = Run({"--compress=squash", "--compress-args=-9", "--indent=5", "--no-test-run", "--overwrite",
                             "--colour=4", "a.txt"},
                            "", input);
        EXPECT_EQ(run.ExitCode, 0) << run.Output << run.Errors;
        EXPECT_EQ(run.Errors, "");
        for (const char* question : {"Do you wish", "Name of compression", "Parameters", "indent", "test run", "Overwrite"})
            EXPECT_EQ(run.Output.find(question), std::string::npos) << question << "\n" << run.Output;
        EXPECT_TRUE(HasLine(run.Output, "Done!")) << run.Output;
        EXPECT_TRUE(ReadFileText(Directory.Path("A.EXE")) == expected);
    }
}

// cvmake in directory with its standard output closed; its exit code.
static int RunWithOutputClosed(const std::string& directory, const std::vector<std::string>& arguments) {
    return RunCvmakeArranged(directory, arguments, [] { close(STDOUT_FILENO); });
}

// A standard output closed at the start lends its number to no file: the
// viewer is the one written with it open.
TEST_F(ConverterOptions, ClosedStandardOutput) {
    std::vector<std::string> options = {"--no-compress", "--indent=1", "--no-test-run", "--overwrite", "a.txt"};
    ASSERT_EQ(Run(options).ExitCode, 0);
    std::string expected = ReadFileText(Directory.Path("A.EXE"));
    EXPECT_EQ(RunWithOutputClosed(Directory.Path(), options), 0);
    EXPECT_TRUE(ReadFileText(Directory.Path("A.EXE")) == expected);
}

// The questions the options leave open are asked as before.
TEST_F(ConverterOptions, OpenQuestionsAreAsked) {
    RunResult run = Run({"--indent=2", "--overwrite", "a.txt"}, "NN");
    EXPECT_EQ(run.ExitCode, 0) << run.Output << run.Errors;
    EXPECT_TRUE(HasLine(run.Output, "program on the new executable file(s)? (Y/N)  N")) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Automatically test run the new executables once created ? (Y/N) N"));
    EXPECT_EQ(run.Output.find("Number of extra spaces"), std::string::npos);
    EXPECT_EQ(run.Output.find("Overwrite"), std::string::npos);
}

// Empty parameters are taken, as from the prompt left empty with Enter; "--"
// lets a name begin with "--"; --no-overwrite keeps an existing viewer and
// says so.
TEST_F(ConverterOptions, EmptyParametersEndOfOptionsAndKeptViewers) {
    WriteFileText(Directory.Path("--odd.txt"), "text\n");
    std::vector<std::string> options = {"--compress=squash", "--compress-args=", "--indent=79",
                                        "--no-test-run", "--no-overwrite", "--", "--odd.txt"};
    RunResult run = Run(options, "", Input::Closed);
    EXPECT_EQ(run.ExitCode, 0) << run.Output << run.Errors;
    std::string viewer = ReadFileText(Directory.Path("--ODD.EXE"));
    EXPECT_NE(viewer.rfind("packed --ODD.EXE\n"), std::string::npos) << run.Output;

    run = Run(options, "", Input::Closed);
    EXPECT_EQ(run.ExitCode, 0) << run.Output << run.Errors;
    EXPECT_TRUE(HasLine(run.Output, "--ODD.EXE already exists: kept")) << run.Output;
    EXPECT_EQ(run.Output.find("Writing to"), std::string::npos);
    EXPECT_TRUE(ReadFileText(Directory.Path("--ODD.EXE")) == viewer);
}

// getopt_long's habits: options after the pattern, a value in the next
// argument (even one that begins with '-'), long names cut to a beginning
// no other has; the viewer is the one the dialogue writes for the same
// answers, byte for byte.
TEST_F(ConverterOptions, OptionsAnywhereAbbreviatedAndWithSeparateValues) {
    RunResult dialogue = Run({"a.txt", "4"}, "Ysquash\r-9\r5\rNY");
    ASSERT_EQ(dialogue.ExitCode, 0) << dialogue.Output << dialogue.Errors;
    std::string expected = ReadFileText(Directory.Path("A.EXE"));
    const std::vector<std::string> commandLines[] = {
        {"a.txt", "--compress", "squash", "--compress-args", "-9", "--indent", "5", "--no-test-run", "--overwrite",
         "--colour", "4"},
        {"--compress=squash", "--compress-a=-9", "a.txt", "--ind=5", "--no-t", "--ov", "--col", "4"},
        {"--compress=squash", "--compress-args=-9", "--indent=5", "--no-test-run", "--overwrite", "a.txt", "4"},
    };
    for (const std::vector<std::string>& arguments : commandLines) {
        SCOPED_TRACE(arguments[1]);
        WriteFileText(Directory.Path("A.EXE"), "old viewer");
        RunResult run = Run(arguments, "", Input::Closed);
        EXPECT_EQ(run.ExitCode, 0) << run.Output << run.Errors;
        EXPECT_EQ(run.Errors, "");
        EXPECT_TRUE(ReadFileText(Directory.Path("A.EXE")) == expected);
    }
}

// Several patterns, as a shell's expanded wildcard gives them: each is
// converted; a second argument that is a number is still the colour, and
// --colour gives one to them all. A pattern that matches nothing is
// reported and the others are converted, with exit code 1.
TEST_F(ConverterOptions, SeveralPatterns) {
    WriteFileText(Directory.Path("b.txt"), "Second\n");
    WriteFileText(Directory.Path("c.txt"), "Third\n");
    const std::string answers = "N\rNY";  // no compression, indent 0, no test run, overwrite A.EXE
    RunResult one = Run({"a.txt", "7"}, answers);
    ASSERT_EQ(one.ExitCode, 0) << one.Output << one.Errors;
    std::string colouredA = ReadFileText(Directory.Path("A.EXE"));
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* errors;
    };
    const Case cases[] = {
        {{"a.txt", "b.txt", "c.txt"}, 0, ""},
        {{"a.txt", "7", "b.txt", "c.txt"}, 0, ""},
        {{"--colour=7", "a.txt", "b.txt", "c.txt"}, 0, ""},
        {{"a.txt", "nosuch.txt", "b.txt", "c.txt"}, 1, "cvmake: No files matching nosuch.txt\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        for (const char* viewer : {"A.EXE", "B.EXE", "C.EXE"}) unlink(Directory.Path(viewer).c_str());
        RunResult run = Run(c.arguments, "N\rN");
        EXPECT_EQ(run.ExitCode, c.exitCode) << run.Output << run.Errors;
        EXPECT_EQ(run.Errors, c.errors);
        for (const char* viewer : {"A.EXE", "B.EXE", "C.EXE"}) EXPECT_EQ(access(Directory.Path(viewer).c_str(), F_OK), 0) << viewer;
        bool coloured = c.arguments[0] == "--colour=7" || c.arguments[1] == "7";
        EXPECT_EQ(ReadFileText(Directory.Path("A.EXE")) == colouredA, coloured);
    }
}

// A wrong command line: one line on standard error that names the argument
// and points to --help, nothing on standard output (no banner, no colour
// chart), exit code 2 as for any usage error, and no viewer written.
TEST_F(ConverterOptions, WrongOptionsAreOneLineOnStandardError) {
    std::string longDirectory = Directory.MakeDirectory(std::string(80, 'l'));
    WriteFileText(longDirectory + "/PACK", "#!/bin/sh\n");
    chmod((longDirectory + "/PACK").c_str(), 0755);
    // A long argument is named by its first 80 bytes.
    auto named = [](const std::string& argument) {
        return argument.size() > 80 ? argument.substr(0, 80) + "..." : argument;
    };
    std::string compressor = "--compress=" + longDirectory + "/PACK", parameters = "--compress-args=" + std::string(80, 'p');
    std::string longOption = "--" + std::string(300, 'x');
    struct Case {
        std::vector<std::string> arguments;
        std::string named;  // the argument the message names, "" for none
        const char* problem;
    };
    const Case cases[] = {
        {{"--foo", "a.txt"}, "--foo", "unknown option"},
        {{"--x\x1b[2J", "a.txt"}, "--x?[2J", "unknown option"},
        {{"--color=3", "a.txt"}, "--color=3", "unknown option"},
        {{"--indent", "a.txt"}, "--indent a.txt", "the indent is a number from 0 to 79"},
        {{"--colour=", "a.txt"}, "--colour=", "needs a value, as in --colour=N"},
        {{"--compress=", "a.txt"}, "--compress=", "needs a value, as in --compress=PROGRAM"},
        {{"a.txt", "--compress-args"}, "--compress-args", "needs a value, as in --compress-args=TEXT"},
        {{"--no-test-run=yes", "a.txt"}, "--no-test-run=yes", "takes no value"},
        {{"--indent=80", "a.txt"}, "--indent=80", "the indent is a number from 0 to 79"},
        {{"--indent=abc", "a.txt"}, "--indent=abc", "the indent is a number from 0 to 79"},
        {{"--colour=19", "a.txt"}, "--colour=19", "the colour option is a number from 0 to 18"},
        {{"--no-compress", "a.txt", "19"}, "19", "the colour option is a number from 0 to 18"},
        {{"a.txt", "-1", "--no-compress"}, "-1", "the colour option is a number from 0 to 18"},
        {{"--no", "a.txt"}, "--no", "ambiguous option, which may be --no-compress --no-test-run --no-overwrite"},
        {{"--co=3", "a.txt"}, "--co=3", "ambiguous option, which may be --compress --compress-args --colour"},
        {{"-x", "a.txt"}, "-x", "unknown option"},
        {{"a.txt", "--indent"}, "--indent", "needs a value, as in --indent=N"},
        {{"--indent", "80", "a.txt"}, "--indent 80", "the indent is a number from 0 to 79"},
        {{"--help=x"}, "--help=x", "takes no value"},
        {{"--colour=3", "a.txt", "4"}, "4", "the colour option is given twice"},
        {{"--colour=3", "--colour=3", "a.txt"}, "--colour=3", "the colour option is given twice"},
        {{"--compress=squash", "--no-compress", "a.txt"}, "--no-compress", "the compression answer is given twice"},
        {{"--indent=1", "--indent=2", "a.txt"}, "--indent=2", "the indent is given twice"},
        {{"--test-run", "--no-test-run", "a.txt"}, "--no-test-run", "the test-run answer is given twice"},
        {{"--overwrite", "--overwrite", "a.txt"}, "--overwrite", "the overwrite answer is given twice"},
        {{"--compress-args=-9", "a.txt"}, "--compress-args=-9", "needs --compress=PROGRAM"},
        {{"--no-compress", "--compress-args=-9", "a.txt"}, "--compress-args=-9", "needs --compress=PROGRAM"},
        {{"--compress=nosuch", "a.txt"}, "--compress=nosuch", "no such program here or along PATH"},
        {{compressor, "a.txt"}, named(compressor), "the program's full path is longer than 89 bytes"},
        {{"--compress=squash", parameters, "a.txt"}, named(parameters), "the parameters are longer than 79 bytes"},
        {{longOption, "a.txt"}, named(longOption), "longer than 255 bytes"},
        {{"--no-compress"}, "", "the text file name is missing"},
        {{"--"}, "", "the text file name is missing"},
    };
    for (const Case& c : cases) {
        RunResult run = Run(c.arguments, "\r\r\r\r");
        std::string expected = "cvmake: " + (c.named.empty() ? "" : c.named + ": ") + c.problem + "; try 'cvmake --help'\n";
        EXPECT_EQ(run.ExitCode, 2) << expected;
        EXPECT_EQ(run.Errors, expected);
        EXPECT_EQ(run.Output, "") << expected;
        EXPECT_EQ(ReadFileText(Directory.Path("A.EXE")), "old viewer") << expected;
    }
}

TEST_F(ConverterOptions, HelpAndVersion) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"--help", "--foo"}, {"--indent=3", "--help", "a.txt"}, {"-h"},
          {"a.txt", "-hV"}, {"--he"}}) {
        RunResult run = Run(arguments, "", Input::Closed);
        EXPECT_EQ(run.ExitCode, 0);
        EXPECT_EQ(run.Errors, "");
        EXPECT_EQ(run.Output.rfind("Usage: cvmake [OPTION]... TEXTFILENAME [COLOUR]\n", 0), 0u) << run.Output;
        for (const char* option : {"--compress=PROGRAM", "--compress-args=TEXT", "--no-compress", "--indent=N",
                                   "--test-run", "--no-test-run", "--overwrite", "--no-overwrite", "--colour=N",
                                   "--check", "--markdown", "--plain", "--print=none|printer|file"})
            EXPECT_NE(run.Output.find("  " + std::string(option)), std::string::npos) << option;
        EXPECT_NE(run.Output.find("  --help, -h "), std::string::npos);
        EXPECT_NE(run.Output.find("  --version, -V "), std::string::npos);
        for (const std::string& line : SplitLines(run.Output)) EXPECT_LT(line.size(), 80u) << line;
        EXPECT_EQ(ReadFileText(Directory.Path("A.EXE")), "old viewer");
    }
    for (const char* version : {"--version", "-V", "--vers"}) {
        RunResult run = Run({version}, "", Input::Closed);
        EXPECT_EQ(run.ExitCode, 0) << version;
        EXPECT_EQ(run.Output, "cvmake (Corvane) 2.6\n") << version;
        EXPECT_EQ(run.Errors, "") << version;
    }
    // A wrong option before --help is still wrong.
    RunResult run = Run({"--foo", "--help"});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Output, "");
}
