// SPDX-License-Identifier: MIT
// Whole runs over directories that hold more than texts: the converter's own
// file, viewers of earlier runs, a viewer named like its source, and names
// that differ only in case. Nothing of them is overwritten or read as a text.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "converter_fixture.h"

// Enter at each question: no compression, indent 0, no test run.
constexpr char Defaults[] = "\r\r\r";

// A copy of the built cvmake in directory, under name.
static std::string CopyOfCvmake(const ScratchDirectory& directory, const std::string& name) {
    std::string path = directory.Path(name);
    WriteFileText(path, ReadFileText(CVMAKE));
    chmod(path.c_str(), 0755);
    return path;
}

// The converter named CVMAKE.EXE beside CVMAKE.TXT, with and without the
// overwrite question answered: the converter is never written, the rest of
// the batch is, and the run ends with exit code 1.
TEST(BatchSafety, ConverterNeverWritesItsOwnFile) {
    struct Case {
        std::vector<std::string> arguments;
        std::string keys;
        const char* skipped;
    };
    const Case cases[] = {
        {{"--overwrite", "*.TXT"}, Defaults, "Skipping CVMAKE.TXT: its viewer CVMAKE.EXE would replace this converter"},
        {{"*.TXT"}, std::string(Defaults) + "Y", "Skipping CVMAKE.TXT: its viewer CVMAKE.EXE would replace this converter"},
        {{"*"}, Defaults, "Skipping CVMAKE.EXE: it is this converter's own file"},
    };
    for (const Case& c : cases) {
        ScratchDirectory directory;
        std::string converter = CopyOfCvmake(directory, "CVMAKE.EXE");
        std::string original = ReadFileText(converter);
        WriteFileText(directory.Path("CVMAKE.TXT"), "How to use the converter\r\n");
        WriteFileText(directory.Path("Z.TXT"), "The last text\r\n");
        RunResult run = RunCvmake(directory.Path(), c.arguments, c.keys, {}, Input::Piped, converter);
        EXPECT_EQ(run.ExitCode, 1) << run.Output;
        // The converter's lines on standard error name it as it was started.
        EXPECT_TRUE(HasLine(run.Errors, std::string("CVMAKE.EXE: ") + c.skipped)) << run.Errors;
        EXPECT_TRUE(ReadFileText(converter) == original) << c.skipped;
        EXPECT_EQ(run.Output.find("Writing to CVMAKE.EXE"), std::string::npos) << run.Output;
        EXPECT_NE(ReadFileText(directory.Path("Z.EXE")).find("The last text"), std::string::npos) << run.Output;
    }
}

// A viewer of an earlier run is no text: it is skipped, never read, and the
// text's viewer is written over it as asked. Under its own name it would be
// its own viewer; under another it is known by its DocumentBlock.
TEST(BatchSafety, ViewerOfAnEarlierRunIsNoSource) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("a.txt"), "Alpha text\r\n");
    ASSERT_EQ(RunCvmake(directory.Path(), {"a.txt"}, Defaults).ExitCode, 0);
    WriteFileText(directory.Path("kept-viewer"), ReadFileText(directory.Path("A.EXE")));
    RunResult run = RunCvmake(directory.Path(), {"--overwrite", "*"}, Defaults);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(HasErrorLine(run.Errors, "Skipping A.EXE: its viewer would be written over it")) << run.Errors;
    EXPECT_TRUE(HasErrorLine(run.Errors, "Skipping kept-viewer: it is a viewer already, not a text")) << run.Errors;
    EXPECT_FALSE(HasLine(run.Output, "Reading A.EXE . . ."));
    EXPECT_FALSE(HasLine(run.Output, "Reading kept-viewer . . ."));
    EXPECT_FALSE(HasLine(run.Output, "Writing to KEPT-VIEWER.EXE")) << run.Output;
    EXPECT_TRUE(HasLine(run.Output, "Reading a.txt . . .")) << run.Output;
    EXPECT_NE(ReadFileText(directory.Path("A.EXE")).find("Alpha text\r"), std::string::npos);
    EXPECT_TRUE(HasLine(run.Output, "Done, with errors in 2 file(s).")) << run.Output;
}

// A viewer this run has written comes after its source in the listing: it
// is passed over, not converted, and the run ends normally. So is a web page.
TEST(BatchSafety, ViewerWrittenByTheRunIsPassedOver) {
    struct Case { const char* target; const char* viewer; };
    for (const Case& c : {Case{"linux", "1.EXE"}, Case{"web", "1.html"}}) {
        ScratchDirectory directory;
        WriteFileText(directory.Path("1"), "One text\r\n");
        WriteFileText(directory.Path(c.viewer), "an old file of the viewer's name\r\n");
        RunResult run = RunCvmake(directory.Path(), {"--overwrite", "1*"}, Defaults, {{"CORVANE_TARGET", c.target}});
        EXPECT_EQ(run.ExitCode, 0) << c.target << run.Output << run.Errors;
        EXPECT_FALSE(HasLine(run.Output, std::string("Reading ") + c.viewer + " . . .")) << run.Output;
        EXPECT_EQ(run.Errors, "") << c.target;
        EXPECT_EQ(ReadFileText(directory.Path(c.viewer)).find("an old file"), std::string::npos) << c.target;
        EXPECT_TRUE(HasLine(run.Output, "Done!")) << c.target;
    }
}

// A text whose viewer would have its own name is never written over.
TEST(BatchSafety, SourceNamedLikeItsViewerIsKept) {
    ScratchDirectory directory;
    WriteFileText(directory.Path("NOTE.EXE"), "A text named like a program\r\n");
    for (const char* keys : {"\r\r\r", "\r\r\rY"}) {
        RunResult run = RunCvmake(directory.Path(), {"NOTE.EXE"}, keys);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(HasErrorLine(run.Errors, "Skipping NOTE.EXE: its viewer would be written over it")) << run.Errors;
        EXPECT_EQ(ReadFileText(directory.Path("NOTE.EXE")), "A text named like a program\r\n");
    }
}

// Names that differ only in case are three files: a name without wildcards
// is the one named, and a second source of one viewer is skipped with both
// names, never written over the first.
TEST(BatchSafety, NamesThatDifferInCase) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* viewerText;
        const char* skipped;
    };
    const Case cases[] = {
        {{"notes.txt"}, 0, "lower\r", nullptr},
        {{"Notes.Txt"}, 0, "mixed\r", nullptr},
        {{"--no-overwrite", "notes.txt"}, 0, "lower\r", nullptr},
        {{"*.T*"}, 1, "upper\r", "Skipping Notes.Txt: its viewer NOTES.EXE was written from NOTES.TXT in this run"},
        {{"*"}, 1, "upper\r", "Skipping notes.txt: its viewer NOTES.EXE was written from NOTES.TXT in this run"},
    };
    for (const Case& c : cases) {
        ScratchDirectory directory;
        WriteFileText(directory.Path("notes.txt"), "lower\r\n");
        WriteFileText(directory.Path("Notes.Txt"), "mixed\r\n");
        WriteFileText(directory.Path("NOTES.TXT"), "upper\r\n");
        RunResult run = RunCvmake(directory.Path(), c.arguments, Defaults);
        EXPECT_EQ(run.ExitCode, c.exitCode) << c.arguments.back() << run.Output << run.Errors;
        EXPECT_NE(ReadFileText(directory.Path("NOTES.EXE")).find(c.viewerText), std::string::npos) << c.arguments.back();
        if (c.skipped != nullptr) EXPECT_TRUE(HasErrorLine(run.Errors, c.skipped)) << run.Errors;
        else EXPECT_EQ(run.Errors, "") << c.arguments.back();
        EXPECT_EQ(run.Output.find("Overwrite"), std::string::npos) << run.Output;
    }
}
