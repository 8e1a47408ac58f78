// SPDX-License-Identifier: MIT
// Whole converter runs: the built cvmake with piped keys and plain output,
// the lines that report an error on standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "converter_fixture.h"

// Enter at each question: no compression, indent 0, no test run.
constexpr char DefaultAnswers[] = "\r\r\r";

static std::string Banner() {
    return "\n\n       - CORVANE  V2.6    TEXT FILE TO .EXE CONVERTER  -  FAST! -\n";
}

// Without arguments: the usage and the chart. More arguments are more
// patterns (ConverterRun.SeveralPatterns).
TEST(ConverterRun, NoArgumentsShowUsageAndChart) {
    ScratchDirectory directory;
    {
        RunResult run = RunCvmake(directory.Path(), {});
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
    // A second argument that is a number is the colour argument, in range or not.
    for (const char* bad : {"19", "-1", "$13", " 99"}) {
        RunResult run = RunCvmake(directory.Path(), {"a.txt", bad}, DefaultAnswers);
        EXPECT_EQ(run.ExitCode, 1) << bad;
        EXPECT_TRUE(HasErrorLine(run.Errors, "* Invalid colour option number.  Must be range 0..18 *")) << bad;
        EXPECT_TRUE(HasLine(run.Output, " Colour option  0:  Title bar colours    Main screen colours   Highlight text"));
        EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos) << bad;
    }
    // The number conversion takes spaces before the number, a sign and '$' hexadecimal.
    for (const char* good : {"0", "18", " 7", "+3", "$12", "$0a"}) {
        RunResult run = RunCvmake(directory.Path(), {"NOTHING", good});
        EXPECT_EQ(run.ExitCode, 1) << good;
        EXPECT_TRUE(HasErrorLine(run.Errors, "No files matching NOTHING")) << good << run.Output;
    }
}

// With standard output a pipe, the lines that report an error, fatal or for
// one file, are standard error's; the rest of the log stays on standard output.
TEST(ConverterRun, ErrorLinesGoToStandardError) {
    ScratchDirectory directory;
    std::string bin = directory.MakeDirectory("bin");
    WriteFileText(bin + "/squash", "#!/bin/sh\nexit 3\n");
    chmod((bin + "/squash").c_str(), 0755);
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    struct Case {
        std::vector<std::string> arguments;
        const char* keys;
        const char* errors;  // all of standard error
        const char* logLine;
    };
    const Case cases[] = {
        {{"NOTHING"}, "", "No files matching NOTHING\n", "       - CORVANE  V2.6    TEXT FILE TO .EXE CONVERTER  -  FAST! -"},
        {{"a.txt", "19"}, "", "* Invalid colour option number.  Must be range 0..18 *\n", " Press any key to continue"},
        {{"a.txt"}, "Ysquash\r\r\rN", "Compression program failed on A.EXE, exit status 3\n",
         "Done, with errors in 1 file(s)."},
    };
    for (const Case& c : cases) {
        RunResult run = RunCvmake(directory.Path(), c.arguments, c.keys, {{"PATH", bin + ":/usr/bin:/bin"}});
        EXPECT_EQ(run.ExitCode, 1) << c.errors;
        // On standard error a line names the program first.
        EXPECT_EQ(run.Errors, std::string("cvmake: ") + c.errors);
        EXPECT_FALSE(HasLine(run.Output, SplitLines(c.errors)[0])) << run.Output;
        EXPECT_TRUE(HasLine(run.Output, c.logLine)) << run.Output;
    }
}

// Names on Linux have their case: the pattern is searched, and shown, as typed.
TEST(ConverterRun, PatternKeepsItsCaseInItsMessage) {
    ScratchDirectory directory;
    RunResult run = RunCvmake(directory.Path(), {"docs/*.txt"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasErrorLine(run.Errors, "No files matching docs/*.txt")) << run.Output;
    EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos);
}

// A lower-case pattern finds lower-case names in a lower-case directory, and
// the file is read from that directory under its name.
TEST(ConverterRun, LowerCaseDirectoryAndNames) {
    ScratchDirectory directory;
    directory.MakeDirectory("docs");
    WriteFileText(directory.Path("docs/readme.txt"), "one\r\n");
    WriteFileText(directory.Path("docs/notes.txt"), "two\r\n");
    RunResult run = RunCvmake(directory.Path(), {"docs/*.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Reading docs/notes.txt . . .")) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Reading docs/readme.txt . . ."));
    // The templates come from cvmake's own file, named as it is.
    EXPECT_TRUE(HasLine(run.Output, "Reading data from cvmake")) << run.Output;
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
    RunResult run = RunCvmake(directory.Path(), {"sub"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasErrorLine(run.Errors, "No files matching sub")) << run.Output;
    EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos);
}

TEST(ConverterRun, QuitAnsweredYesEndsNormally) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    // Esc, then '!' (ignored) so that the Y that follows is no Alt-Y.
    RunResult run = RunCvmake(directory.Path(), {"a.txt"}, "\x1b!Y");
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
        EXPECT_TRUE(HasErrorLine(run.Errors, "Input ended before the answer was given.")) << run.Output;
        EXPECT_EQ(run.Output.find("Reading"), std::string::npos);
    }
    // A standard input that was closed, or /dev/null, has ended too: the
    // closed descriptor's number is lent to no pipe that would be waited on.
    for (Input input : {Input::Closed, Input::Empty}) {
        RunResult run = RunCvmake(directory.Path(), {"a.txt"}, "", {}, input);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(HasErrorLine(run.Errors, "Input ended before the answer was given.")) << run.Errors;
    }
}

// `yes | cvmake a.txt`: answers from a pipe that a question refuses end the
// run with the refusal at once, instead of being asked for again and again.
TEST(ConverterRun, RefusedAnswerFromAPipeEndsTheRun) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "text\r\n");
    std::string yes;
    for (int i = 0; i < 20000; ++i) yes += "y\n";
    RunResult run = RunCvmake(directory.Path(), {"--no-compress", "a.txt"}, yes);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Errors, "cvmake: Invalid indent: y.  Must be range 0..79\n");
    EXPECT_LT(run.Output.size(), 1000u) << run.Output.substr(0, 1000);
    EXPECT_EQ(run.Output.find("Reading"), std::string::npos);
}

TEST(ConverterRun, TextFileLimits) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("big.txt"), std::string(80001, 'x'));
    RunResult run = RunCvmake(directory.Path(), {"big.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasErrorLine(run.Errors, "Text file too large.  Max size before compression: 80000 bytes."));

    std::string lines;
    for (int i = 0; i < 7001; ++i) lines += "x\n";
    WriteFileText(directory.Path("long.txt"), lines);
    run = RunCvmake(directory.Path(), {"long.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasErrorLine(run.Errors, "Too many lines in long.txt.  Max lines: 7000")) << run.Output;

    // 247 lines of 254 bytes and one of 15: 63001 bytes of DocumentText with the CRs.
    std::string much;
    for (int i = 0; i < 247; ++i) much += std::string(254, 'x') + "\n";
    WriteFileText(directory.Path("much.txt"), much + std::string(15, 'y') + "\n");
    run = RunCvmake(directory.Path(), {"much.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasErrorLine(run.Errors, "Too much text, line 248 of much.txt")) << run.Output;
}

// A device or a FIFO is named for what it is and skipped, unread; the rest
// of the batch is converted and the run ends with exit code 1.
TEST(ConverterRun, SourcesThatAreNoRegularFiles) {
    ScratchDirectory directory;
    ASSERT_EQ(mkfifo(directory.Path("notes.txt").c_str(), 0644), 0);
    WriteFileText(directory.Path("z.txt"), "last\r\n");
    struct Case { const char* pattern; const char* message; bool rest; };
    const Case cases[] = {{"/dev/zero", "Skipping /dev/zero: it names a device, not a file", false},
                          {"*.txt", "Skipping notes.txt: it names a device, not a file", true}};
    for (const Case& c : cases) {
        RunResult run = RunCvmake(directory.Path(), {c.pattern}, DefaultAnswers);
        EXPECT_EQ(run.ExitCode, 1) << c.pattern;
        EXPECT_TRUE(HasErrorLine(run.Errors, c.message)) << run.Errors;
        EXPECT_EQ(HasLine(run.Output, "Writing to Z.EXE"), c.rest) << run.Output;
        EXPECT_TRUE(HasLine(run.Output, "Done, with errors in 1 file(s).")) << run.Output;
    }
}

// A FIFO named like the viewer exists: the overwrite question comes at once,
// without waiting for another end, and N leaves the FIFO as it is.
TEST(ConverterRun, FifoNamedLikeTheViewerIsAskedAbout) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("notes.txt"), "text\r\n");
    ASSERT_EQ(mkfifo(directory.Path("NOTES.EXE").c_str(), 0644), 0);
    RunResult run = RunCvmake(directory.Path(), {"notes.txt"}, std::string(DefaultAnswers) + "N");
    EXPECT_TRUE(HasLine(run.Output, "NOTES.EXE already exists.  Overwrite ? (Y/N) N")) << run.Output;
    EXPECT_EQ(run.Output.find("Writing to"), std::string::npos) << run.Output;
    struct stat info;
    ASSERT_EQ(stat(directory.Path("NOTES.EXE").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A target number goes in whole: a line that has no room for its digits
// ends the run with a message naming the line, never a shorter number.
TEST(ConverterRun, TargetNumberIsWrittenWholeOrRefused) {
    for (size_t lineLength : {252u, 253u, 254u}) {
        ScratchDirectory directory;
        std::string entry = "\x0f Introduction.";
        std::string text;
        for (int line = 1; line <= 120; ++line) {
            if (line == 40) text += std::string(lineLength - entry.size(), 'x') + entry;
            else if (line == 120) text += "<Introduction>";
            else text += "line " + std::to_string(line);
            text += "\n";
        }
        WriteFileText(directory.Path("menu.txt"), text);
        RunResult run = RunCvmake(directory.Path(), {"menu.txt"}, DefaultAnswers);
        std::string viewer = ReadFileText(directory.Path("MENU.EXE"));
        if (lineLength == 252) {
            EXPECT_EQ(run.ExitCode, 0) << run.Output;
            EXPECT_NE(viewer.find("x\x0f" "115 Introduction.\r"), std::string::npos);
        } else {
            EXPECT_EQ(run.ExitCode, 1) << lineLength;
            EXPECT_TRUE(HasErrorLine(run.Errors, "Line too long for its target number, line 40 of menu.txt")) << run.Output;
            EXPECT_TRUE(HasLine(run.Errors, "menu.txt:40:" + std::to_string(lineLength - entry.size() + 1) +
                                                ": error: no room for this entry's target number: the line would "
                                                "pass 255 bytes")) << run.Errors;
            EXPECT_EQ(viewer, "");
        }
    }
}

// A sun in a UTF-8 text is a character, not a menu entry whose target is missing.
TEST(ConverterRun, Utf8SymbolsConvert) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("sunny.txt"), "\u263c Sunny \u2013 \u201cwarm\u201d\n");
    RunResult run = RunCvmake(directory.Path(), {"sunny.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Done!")) << run.Output;
    EXPECT_NE(ReadFileText(directory.Path("SUNNY.EXE")).find("? Sunny - \"warm\"\r"), std::string::npos);
}

TEST(ConverterRun, TargetNotFoundNamesTheLine) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("menu.txt"), "first\r\nsee \x0f Nowhere.\r\n");
    RunResult run = RunCvmake(directory.Path(), {"menu.txt"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasErrorLine(run.Errors, "Target text not found, line 2 of menu.txt: Nowhere")) << run.Errors;
}

// Control bytes of names show as '?' in the messages; the files keep their names.
TEST(ConverterRun, ControlBytesOfNamesShowAsQuestionMarks) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a\x07" "b\nc\x1b" "d.txt"), "text\r\n");
    RunResult run = RunCvmake(directory.Path(), {"a*"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Reading a?b?c?d.txt . . .")) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Writing to A?B?C?D.EXE")) << run.Output;
    EXPECT_FALSE(ReadFileText(directory.Path("A\x07" "B\nC\x1b" "D.EXE")).empty());

    run = RunCvmake(directory.Path(), {"x\ny\x07z"});
    EXPECT_TRUE(HasErrorLine(run.Errors, "No files matching x?y?z")) << run.Output;
}

// The output with its rows joined: a line longer than 80 columns fills several rows.
static std::string Joined(const std::string& output) {
    std::string joined;
    for (const std::string& line : SplitLines(output)) joined += line;
    return joined;
}

// Names up to 255 bytes are taken whole. A longer one is never cut into the
// name of another file (the decoys here): it is reported and skipped, and the
// run ends with exit code 1.
class LongNames : public ::testing::Test {
protected:
    // Nested directories of about length bytes under the scratch directory, ending in '/'.
    std::string MakeDirectories(size_t length) {
        std::string path;
        while (path.size() < length) {
            path += std::string(std::min<size_t>(60, length - path.size()), 'd') + "/";
            Directory.MakeDirectory(path);
        }
        return path;
    }
    ScratchDirectory Directory;
};

TEST_F(LongNames, PatternOver80BytesConvertsItsOwnFile) {
    std::string directories = MakeDirectories(70);
    std::string source = directories + "chapter-one-introduction.txt";
    ASSERT_GT(source.size(), 80u);
    WriteFileText(Directory.Path(source), "The right file\n");
    WriteFileText(Directory.Path(source.substr(0, 80)), "The wrong file\n");
    RunResult run = RunCvmake(Directory.Path(), {source}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(Joined(run.Output).find("Reading " + source + " . . ."), std::string::npos) << run.Output;
    std::string viewer = ReadFileText(Directory.Path("CHAPTER-ONE-INTRODUCTION.EXE"));
    EXPECT_NE(viewer.find("The right file"), std::string::npos);
    EXPECT_TRUE(HasLine(run.Output, "Done!"));
}

TEST_F(LongNames, PatternOver255BytesIsRefused) {
    std::string directories = MakeDirectories(100);
    std::string source = directories + std::string(200, 'n') + ".txt";
    WriteFileText(Directory.Path(source), "The right file\n");
    WriteFileText(Directory.Path(source.substr(0, 255)), "The wrong file\n");
    RunResult run = RunCvmake(Directory.Path(), {source}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(Joined(run.Errors).find("Pattern too long: " + source.substr(0, 255) + " . . .  Max length: 255 bytes."),
              std::string::npos)
        << run.Errors;
    EXPECT_EQ(run.Output.find("Do you wish"), std::string::npos);
    EXPECT_EQ(run.Output.find("Reading"), std::string::npos);
}

TEST_F(LongNames, FileWhosePathOrViewerNameWouldPass255BytesIsSkipped) {
    std::string directories = Directory.MakeDirectory("d").substr(Directory.Path().size() + 1) + "/";
    std::string tooLong = std::string(251, 'p') + ".txt";  // 257 bytes with its directory
    std::string noRoomForExe = std::string(252, 'q');      // 256 bytes with ".EXE"
    std::string decoy = (directories + tooLong).substr(0, 255);
    for (const std::string& name : {tooLong, noRoomForExe, std::string("plain.txt")})
        WriteFileText(Directory.Path(directories + name), "Text of " + name.substr(0, 5) + "\n");
    WriteFileText(Directory.Path(decoy), "The wrong file\n");
    RunResult run = RunCvmake(Directory.Path(), {directories + "*"}, DefaultAnswers);
    EXPECT_EQ(run.ExitCode, 1) << run.Output;
    std::string output = Joined(run.Output), errors = Joined(run.Errors);
    EXPECT_NE(errors.find("Path too long: " + directories + tooLong + ".  Max length: 255 bytes."), std::string::npos)
        << run.Errors;
    EXPECT_NE(errors.find("Output name too long for " + noRoomForExe + ".  Max length: 255 bytes."), std::string::npos)
        << run.Errors;
    // The other files are converted, the decoy (the long path's first 255
    // bytes) among them: once, from its own text.
    EXPECT_NE(output.find("Reading " + directories + "plain.txt . . ."), std::string::npos) << run.Output;
    EXPECT_NE(ReadFileText(Directory.Path("PLAIN.EXE")).find("Text of plain"), std::string::npos);
    std::string decoyViewer = ReadFileText(Directory.Path(std::string(251, 'P') + ".EXE"));
    EXPECT_NE(decoyViewer.find("The wrong file"), std::string::npos);
    EXPECT_EQ(decoyViewer.find("Text of ppppp"), std::string::npos);
    EXPECT_EQ(output.find("already exists"), std::string::npos);
    EXPECT_TRUE(HasLine(run.Output, "Done, with errors in 2 file(s).")) << run.Output;
    EXPECT_EQ(run.Output.find("Done!"), std::string::npos);
}

// A compression program that fails, or that the interpreter cannot start, is
// reported with its exit status; the viewer stays as written, its test run
// is not made, the run goes on with the next file and ends with exit code 1.
TEST(ConverterRun, FailingCompressionProgramIsReported) {
    struct Case {
        const char* program;
        const char* failure;
        const char* closing;
        bool secondTestRun;
    };
    const Case cases[] = {
        {"#!/bin/sh\ncase \"$*\" in *A.EXE*) exit 3;; esac\n", "Compression program failed on A.EXE, exit status 3",
         "Done, with errors in 1 file(s).", true},
        {"#!/nonexistent/interpreter\n", "Compression program failed on A.EXE, exit status 127",
         "Done, with errors in 2 file(s).", false},
    };
    for (const Case& c : cases) {
        ScratchDirectory directory;
        std::string bin = directory.MakeDirectory("bin");
        WriteFileText(bin + "/squash", c.program);
        chmod((bin + "/squash").c_str(), 0755);
        WriteFileText(directory.Path("a.txt"), "first\r\n");
        WriteFileText(directory.Path("b.txt"), "second\r\n");
        // Compression with squash, no parameters, indent 0, test runs, a key after a test run.
        RunResult run = RunCvmake(directory.Path(), {"?.txt"}, "Ysquash\r\r\rY ", {{"PATH", bin + ":/usr/bin:/bin"}});
        EXPECT_EQ(run.ExitCode, 1) << c.program << run.Output;
        EXPECT_TRUE(HasErrorLine(run.Errors, c.failure)) << run.Output;
        EXPECT_EQ(run.Output.find("Test running A.EXE"), std::string::npos) << run.Output;
        std::string viewer = ReadFileText(directory.Path("A.EXE"));
        EXPECT_EQ(viewer.substr(0, 4), "\x7f" "ELF");
        EXPECT_NE(viewer.find("first"), std::string::npos);
        EXPECT_TRUE(HasLine(run.Output, "Reading b.txt . . .")) << run.Output;
        EXPECT_EQ(HasLine(run.Output, "Test running B.EXE"), c.secondTestRun) << run.Output;
        EXPECT_TRUE(HasLine(run.Output, c.closing)) << run.Output;
    }
}
