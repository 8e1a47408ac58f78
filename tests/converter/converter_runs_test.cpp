// Whole converter runs: the built cvmake with piped keys and plain output.
#include <gtest/gtest.h>

#include "converter_fixture.h"

// Enter at each question: no compression, indent 0, no test run.
constexpr char DefaultAnswers[] = "\r\r\r";

static std::string Banner() {
    return "\n\n       - CORVANE  V2.6    TEXT FILE TO .EXE CONVERTER  -  FAST! -\n";
}

TEST(ConverterRun, WrongArgumentCountsShowUsageAndChart) {
    ScratchDirectory directory;
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"a", "1", "2"}}) {
        RunResult run = RunCvmake(directory.Path(), arguments);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Output.rfind(Banner(), 0), 0u) << run.Output;
        EXPECT_TRUE(HasLine(run.Output, "         USAGE:  cvmake textfilename [colour option number (0..18)]"));
        EXPECT_TRUE(HasLine(run.Output, "    For example, cvmake filename.doc    ( will use default colours )"));
        EXPECT_TRUE(HasLine(run.Output, "            or   cvmake *.doc 2  ( Use colour option 2 on all .doc files)"));
        EXPECT_TRUE(HasLine(run.Output, " Colour option 18:  Title bar colours    Main screen colours   Highlight text"));
        EXPECT_TRUE(HasLine(run.Output, " Press any key to continue"));
        EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos);
    }
}

TEST(ConverterRun, ColourOptionRange) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    for (const char* bad : {"19", "-1", "x", "", "1.5"}) {
        RunResult run = RunCvmake(directory.Path(), {"a.txt", bad}, DefaultAnswers);
        EXPECT_EQ(run.ExitCode, 1) << bad;
        EXPECT_TRUE(HasLine(run.Output, "* Invalid colour option number.  Must be range 0..18 *")) << bad;
        EXPECT_TRUE(HasLine(run.Output, " Colour option  0:  Title bar colours    Main screen colours   Highlight text"));
        EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos) << bad;
    }
    // The number conversion takes spaces before the number, a sign and '$' hexadecimal.
    for (const char* good : {"0", "18", " 7", "+3", "$12", "$0a"}) {
        RunResult run = RunCvmake(directory.Path(), {"NOTHING", good});
        EXPECT_EQ(run.ExitCode, 1) << good;
        EXPECT_TRUE(HasLine(run.Output, "No files matching NOTHING")) << good << run.Output;
    }
}

TEST(ConverterRun, PatternIsUpperCasedInItsMessage) {
    ScratchDirectory directory;
    RunResult run = RunCvmake(directory.Path(), {"docs/*.txt"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasLine(run.Output, "No files matching DOCS/*.TXT")) << run.Output;
    EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos);
}

// The upper-cased pattern finds lower-case names in a lower-case directory,
// and the file is read from that directory under its real name.
TEST(ConverterRun, LowerCaseDirectoryAndNames) {
    ScratchDirectory directory;
    directory.MakeDirectory("docs");
    WriteFileText(directory.Path("docs/readme.txt"), "one\r\n");
    WriteFileText(directory.Path("docs/notes.txt"), "two\r\n");
    RunResult run = RunCvmake(directory.Path(), {"docs/*.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Reading docs/notes.txt . . .")) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Reading docs/readme.txt . . ."));
    EXPECT_LT(run.Output.find("notes.txt"), run.Output.find("readme.txt"));
    EXPECT_TRUE(HasLine(run.Output, "Done!"));
    EXPECT_TRUE(HasLine(run.Output, "Thankyou for using Corvane."));
}

// Directories, the dot entries among them, are no files to convert.
TEST(ConverterRun, PatternsPassOverDirectories) {
    for (const char* pattern : {"*", "*.*", "?*"}) {
        ScratchDirectory directory;
        directory.MakeDirectory("sub");
        WriteFileText(directory.Path("a.txt"), "text\r\n");
        RunResult run = RunCvmake(directory.Path(), {pattern}, DefaultAnswers);
        EXPECT_EQ(run.ExitCode, 0) << pattern << run.Output;
        EXPECT_TRUE(HasLine(run.Output, "Reading a.txt . . .")) << pattern << run.Output;
        EXPECT_EQ(run.Output.find("Reading sub"), std::string::npos) << pattern;
        EXPECT_FALSE(ReadFileText(directory.Path("A.EXE")).empty()) << pattern;
        EXPECT_TRUE(HasLine(run.Output, "Done!")) << pattern;
    }
    ScratchDirectory directory;
    directory.MakeDirectory("sub");
    RunResult run = RunCvmake(directory.Path(), {"SUB"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasLine(run.Output, "No files matching SUB")) << run.Output;
    EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos);
}

TEST(ConverterRun, QuitAnsweredYesEndsNormally) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    // Esc, then '!' (ignored) so that the Y that follows is no Alt-Y.
    RunResult run = RunCvmake(directory.Path(), {"A.TXT"}, "\x1b!Y");
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_TRUE(HasLine(run.Output, "program on the new executable file(s)? (Y/N)  N")) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Quit? (Y/N) Y"));
    EXPECT_EQ(run.Output.find("Reading"), std::string::npos);
}

TEST(ConverterRun, InputEndingBeforeAnAnswerIsAFailure) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    for (const char* keys : {"", "\r", "\r\r"}) {
        RunResult run = RunCvmake(directory.Path(), {"a.txt"}, keys);
        EXPECT_EQ(run.ExitCode, 1) << keys;
        EXPECT_TRUE(HasLine(run.Output, "Input ended before the answer was given.")) << run.Output;
        EXPECT_EQ(run.Output.find("Reading"), std::string::npos);
    }
}

TEST(ConverterRun, TextFileLimits) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("big.txt"), std::string(80001, 'x'));
    RunResult run = RunCvmake(directory.Path(), {"big.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasLine(run.Output, "Text file too large.  Max size before compression: 80000 bytes."));

    std::string lines;
    for (int i = 0; i < 7001; ++i) lines += "x\n";
    WriteFileText(directory.Path("long.txt"), lines);
    run = RunCvmake(directory.Path(), {"long.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasLine(run.Output, "Too many lines in long.txt.  Max lines: 7000")) << run.Output;

    // 247 lines of 254 bytes and one of 15: 63001 bytes of DocumentText with the CRs.
    std::string much;
    for (int i = 0; i < 247; ++i) much += std::string(254, 'x') + "\n";
    WriteFileText(directory.Path("much.txt"), much + std::string(15, 'y') + "\n");
    run = RunCvmake(directory.Path(), {"much.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasLine(run.Output, "Too much text")) << run.Output;
}

TEST(ConverterRun, TargetNotFoundNamesTheLine) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("menu.txt"), "first\r\nsee \x0f Nowhere.\r\n");
    RunResult run = RunCvmake(directory.Path(), {"menu.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasLine(run.Output, "Target text not found, line 2")) << run.Output;
}
