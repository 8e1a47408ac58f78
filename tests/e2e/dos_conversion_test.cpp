// SPDX-License-Identifier: MIT
// cvmake writing DOS viewers (CORVANE_TARGET=dos): each class its DOS
// template with the document patched in, the same DocumentBlock as the Linux
// viewer of the same source, DOS names, no execute bits, LZEXE.EXE as the
// compression program offered, the test run in DOSBox or a line that there
// is none; an unknown target and damaged DOS templates stop the run.
#include "conversion_fixture.h"

// Answers of a run without compression or test run.
static const char PlainAnswers[] = "N\rN";

static std::string DosBuild(uint16_t capacityClass) {
    return ReadFileText(std::string(CORVANE_DOS_VIEWER_DIR) + "/CVVIEW" + std::to_string(capacityClass) + ".EXE");
}

// The DocumentBlock of a viewer image: margin, length, marker, text buffer, colours.
static std::string BlockOf(const std::string& viewer, uint16_t capacityClass) {
    size_t marker = MarkerOffset(viewer);
    if (marker == std::string::npos || marker < 3) return "";
    return viewer.substr(marker - 3, DocumentBlockSize(CapacityOf(capacityClass)));
}

class DosConversion : public ConversionTest {
protected:
    void SetUp() override { Environment.push_back({"CORVANE_TARGET", "dos"}); }
};

TEST_F(DosConversion, EveryCapacityClassGivesItsDosTemplateWithTheText) {
    struct Case {
        uint32_t length;
        uint16_t capacityClass;
    };
    const Case cases[] = {{0, 100}, {10000, 100}, {10001, 200}, {50000, 500}, {50001, 630}, {63000, 630}};
    for (const Case& c : cases) WriteSource("c" + std::to_string(c.length) + ".txt", SourceOfLength(c.length, "x"));
    ConverterRun run = RunConverter({"*.txt"}, PlainAnswers);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const uint8_t setZero[3] = {0x70, 0x07, 0x0E};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string name = "C" + std::to_string(c.length) + ".EXE";
        std::string viewer = ReadFileText(Directory.Path(name));
        std::string text = SourceOfLength(c.length, "x");
        for (char& byte : text)
            if (byte == '\n') byte = '\r';
        ExpectViewerLayout(viewer, DosBuild(c.capacityClass), c.capacityClass, text, 0, setZero);
        // An MZ executable whose header declares the whole file as its image.
        ASSERT_GE(viewer.size(), 32u);
        EXPECT_EQ(viewer.substr(0, 2), "MZ");
        uint32_t lastPage = static_cast<uint8_t>(viewer[2]) | static_cast<uint8_t>(viewer[3]) << 8;
        uint32_t pages = static_cast<uint8_t>(viewer[4]) | static_cast<uint8_t>(viewer[5]) << 8;
        EXPECT_EQ((pages - 1) * 512 + (lastPage == 0 ? 512 : lastPage), viewer.size());
        struct stat info;
        ASSERT_EQ(stat(Directory.Path(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0111, 0u) << "a DOS program needs no execute bits";
    }
}

// The same document, indent and colour option give the same DocumentBlock
// in the viewer of either target.
TEST_F(DosConversion, SameBlockAsTheLinuxViewer) {
    WriteSource("doc.txt", "#The title\nA menu entry: 2 <Second>\n\n<Second> part\twith a tab\n");
    ConverterRun dos = RunConverter({"doc.txt", "11"}, "N4\rN");
    ASSERT_EQ(dos.ExitCode, 0) << dos.Output;
    std::string dosViewer = ReadFileText(Directory.Path("DOC.EXE"));
    ASSERT_EQ(rename(Directory.Path("DOC.EXE").c_str(), Directory.Path("DOS.BIN").c_str()), 0);
    Environment.clear();
    ConverterRun linux = RunConverter({"doc.txt", "11"}, "N4\rN");
    ASSERT_EQ(linux.ExitCode, 0) << linux.Output;
    std::string linuxViewer = ReadFileText(Directory.Path("DOC.EXE"));
    EXPECT_NE(dosViewer, linuxViewer);
    EXPECT_EQ(BlockOf(dosViewer, 100), BlockOf(linuxViewer, 100));
    EXPECT_FALSE(BlockOf(dosViewer, 100).empty());
}

TEST_F(DosConversion, ViewerNamesAreDosNames) {
    WriteSource("my notes.txt", "Some notes\n");
    ConverterRun run = RunConverter({"my notes.txt"}, PlainAnswers);
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Writing to MY_NOTES.EXE"), std::string::npos) << run.Output;
    EXPECT_TRUE(FileThere(Directory.Path("MY_NOTES.EXE")));
}

TEST_F(DosConversion, UnknownTargetStopsBeforeAnyFile) {
    WriteSource("doc.txt", "Some text\n");
    for (const char* value : {"vms", "DOS ", "win"}) {
        Environment = {{"CORVANE_TARGET", value}};
        ConverterRun run = RunConverter({"doc.txt"}, PlainAnswers);
        EXPECT_EQ(run.ExitCode, 1) << value;
        EXPECT_NE(run.Output.find(std::string("Unknown target ") + value + ": use linux, dos or web"), std::string::npos)
            << run.Output;
        EXPECT_FALSE(FileThere(Directory.Path("DOC.EXE"))) << value;
    }
    Environment = {{"CORVANE_TARGET", "linux"}};
    ConverterRun linux = RunConverter({"doc.txt"}, PlainAnswers);
    EXPECT_EQ(linux.ExitCode, 0) << linux.Output;
    EXPECT_EQ(ReadFileText(Directory.Path("DOC.EXE")).substr(1, 3), "ELF");
}

// The compression prompt offers LZEXE.EXE (not found here: from a pipe that
// ends the run); the test run starts DOSBox when one is found along PATH
// (here a script that notes its arguments), and otherwise says that there
// is none and goes on.
TEST_F(DosConversion, LzexeOfferedAndTheTestRunInDosBox) {
    WriteSource("doc.txt", "Some text\n");
    std::string bin = Directory.MakeDirectory("bin");
    Environment.push_back({"PATH", bin});
    ConverterRun offered = RunConverter({"doc.txt"}, "Y\r");
    EXPECT_EQ(offered.ExitCode, 1) << offered.Output;
    EXPECT_NE(offered.Output.find("Name of compression program: LZEXE.EXE"), std::string::npos) << offered.Output;
    EXPECT_NE(offered.Output.find("LZEXE.EXE not found"), std::string::npos) << offered.Output;
    ConverterRun noDosBox = RunConverter({"doc.txt"}, "N\rY");
    EXPECT_EQ(noDosBox.ExitCode, 0) << noDosBox.Output;
    EXPECT_NE(noDosBox.Output.find("DOC.EXE is a DOS program, and no DOSBox was found to test it in"),
              std::string::npos)
        << noDosBox.Output;
    EXPECT_EQ(noDosBox.Output.find("Press any key"), std::string::npos) << noDosBox.Output;

    // DOSBox talks on its console as it starts; none of that is cvmake's log.
    WriteFileText(bin + "/dosbox", "#!/bin/sh\necho \"$@\" > dosbox.arguments\n"
                                   "echo CONFIG:Loading chatter\necho ALSA lib chatter >&2\n");
    chmod((bin + "/dosbox").c_str(), 0755);
    ConverterRun withDosBox = RunConverter({"doc.txt"}, "N\rY" "Y" " ");
    EXPECT_EQ(withDosBox.ExitCode, 0) << withDosBox.Output;
    EXPECT_EQ(withDosBox.Output.find("chatter"), std::string::npos) << withDosBox.Output;
    EXPECT_EQ(ReadFileText(Directory.Path("dosbox.arguments")), "-exit DOC.EXE\n");
    EXPECT_NE(withDosBox.Output.find("Press any key to return to Corvane"), std::string::npos) << withDosBox.Output;
}

// A DOSBox whose path is longer than a compression program's may be is
// still found along PATH and started: its path only has to fit the command.
TEST_F(DosConversion, DosBoxWithALongPathIsFoundAndStarted) {
    WriteSource("doc.txt", "Some text\n");
    const size_t pathLength = 105;
    std::string bin = Directory.Path("bin");
    ASSERT_LT(bin.size() + 8, pathLength);
    bin = Directory.MakeDirectory("bin" + std::string(pathLength - bin.size() - 7, 'd'));
    std::string dosbox = bin + "/dosbox";
    ASSERT_EQ(dosbox.size(), pathLength);
    WriteFileText(dosbox, "#!/bin/sh\necho \"$@\" > dosbox.arguments\n");
    chmod(dosbox.c_str(), 0755);
    Environment.push_back({"PATH", bin});
    ConverterRun run = RunConverter({"doc.txt"}, "N\rY" "Y" " ");
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output.find("no DOSBox was found"), std::string::npos) << run.Output;
    EXPECT_EQ(ReadFileText(Directory.Path("dosbox.arguments")), "-exit DOC.EXE\n");
}

// A converter whose DOS templates are damaged (their markers gone) stops a
// DOS run before it writes anything; its Linux templates still serve.
TEST_F(DosConversion, DamagedDosTemplatesStopTheRun) {
    std::string converter = ReadFileText(CVMAKE);
    const std::string marker(reinterpret_cast<const char*>(BlockMarker), BlockMarkerLength);
    std::vector<size_t> markers;
    for (size_t at = converter.find(marker); at != std::string::npos; at = converter.find(marker, at + 1))
        markers.push_back(at);
    // The TemplateBlock ends with the six DOS templates and the six web templates.
    ASSERT_GE(markers.size(), 18u);
    for (size_t i = markers.size() - 2 * CapacityClassCount; i < markers.size() - CapacityClassCount; ++i)
        converter[markers[i] + 1] = 'Y';
    WriteFileText(Directory.Path("cvmake"), converter);
    chmod(Directory.Path("cvmake").c_str(), 0755);
    Program = Directory.Path("cvmake");
    WriteSource("doc.txt", "Some text\n");
    ConverterRun run = RunConverter({"doc.txt"}, PlainAnswers);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("No viewer template found in cvmake"), std::string::npos) << run.Output;
    EXPECT_FALSE(FileThere(Directory.Path("DOC.EXE")));
    Environment.clear();
    ConverterRun linux = RunConverter({"doc.txt"}, PlainAnswers);
    EXPECT_EQ(linux.ExitCode, 0) << linux.Output;
}
