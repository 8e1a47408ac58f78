// SPDX-License-Identifier: MIT
// cvmake end to end: the viewers it writes, byte for byte and running, the
// output names, the overwrite question and failed writes.
#include "conversion_fixture.h"

// Answers of a run without compression or test run: N, the indent, N.
static std::string PlainAnswers(const std::string& indent = "") { return "N" + indent + "\rN"; }

TEST_F(ConversionTest, EveryCapacityClassGivesItsTemplateWithTheText) {
    struct Case {
        uint32_t length;
        uint16_t capacityClass;
    };
    const Case cases[] = {{0, 100}, {10000, 100}, {10001, 200}, {50000, 500}, {50001, 630}, {63000, 630}};
    for (const Case& c : cases) WriteSource("c" + std::to_string(c.length) + ".txt", SourceOfLength(c.length, std::to_string(c.length)));
    ConverterRun run = RunConverter({"*.txt"}, PlainAnswers());
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const uint8_t setZero[3] = {0x70, 0x07, 0x0E};
    for (const Case& c : cases) {
        std::string name = "C" + std::to_string(c.length) + ".EXE";
        std::string text = SourceOfLength(c.length, std::to_string(c.length));
        for (char& byte : text)
            if (byte == '\n') byte = '\r';
        ExpectViewerLayout(ReadFileText(Directory.Path(name)), StrippedBuild(c.capacityClass), c.capacityClass, text, 0,
                           setZero);
        struct stat info;
        ASSERT_EQ(stat(Directory.Path(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0111, 0111u) << name;  // 0755 less the umask of the test
        if (c.length > 0) ExpectViewerShows(name, "Document " + std::to_string(c.length));
    }
    // The empty document runs too: a blank page and the key-help row.
    PtyScreen screen;
    ASSERT_TRUE(screen.Start({Directory.Path("C0.EXE")}));
    EXPECT_TRUE(screen.WaitUntil([&] { return !screen.RowText(25).empty(); }));
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}

TEST_F(ConversionTest, IndentAndColourOptionGoIntoTheBlock) {
    struct Case {
        std::vector<std::string> arguments;
        uint8_t colours[3];
    };
    const Case cases[] = {{{"doc.txt"}, {0x70, 0x07, 0x0E}}, {{"doc.txt", "17"}, {0x70, 0x8F, 0x8E}}};
    WriteSource("doc.txt", "Indented text\n");
    for (const Case& c : cases) {
        unlink(Directory.Path("DOC.EXE").c_str());
        ConverterRun run = RunConverter(c.arguments, PlainAnswers("7"));
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        ExpectViewerLayout(ReadFileText(Directory.Path("DOC.EXE")), StrippedBuild(100), 100, "Indented text\r", 7,
                           c.colours);
    }
    // The viewer draws its rows after the indent.
    PtyScreen screen;
    ASSERT_TRUE(screen.Start({Directory.Path("DOC.EXE")}));
    ASSERT_TRUE(screen.WaitForRow(2, "Indented text"));
    EXPECT_EQ(screen.RowText(2), "       Indented text");
    EXPECT_EQ(screen.CellAt(8, 2).Background.Index, 8);  // set 17: white on dark grey
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}

TEST_F(ConversionTest, SourceElsewhereGivesItsViewerHere) {
    ASSERT_EQ(mkdir(Directory.Path("docs").c_str(), 0755), 0);
    WriteSource("docs/ReadMe.Txt", "From the docs folder\n");
    ConverterRun run = RunConverter({"docs/ReadMe.Txt"}, PlainAnswers());
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Writing to README.EXE"), std::string::npos) << run.Output;
    EXPECT_TRUE(FileThere(Directory.Path("README.EXE")));
    EXPECT_FALSE(FileThere(Directory.Path("docs/README.EXE")));
    ExpectViewerShows("README.EXE", "From the docs folder");
}

// A viewer's name in the capitals of its UTF-8 name, and a name that
// begins with a dot gives a name of its own, not a hidden ".EXE".
TEST_F(ConversionTest, ViewerNamesInCapitalsOfTheirCharacterSet) {
    const std::pair<const char*, const char*> names[] = {
        {"r\xc3\xa9sum\xc3\xa9.txt", "R\xc3\x89SUM\xc3\x89.EXE"}, {".hidden.txt", ".HIDDEN.EXE"}};
    for (const auto& [source, viewer] : names) {
        SCOPED_TRACE(source);
        WriteSource(source, "A named text\n");
        ConverterRun run = RunConverter({source}, PlainAnswers());
        ASSERT_EQ(run.ExitCode, 0) << run.Output;
        EXPECT_NE(run.Output.find(std::string("Writing to ") + viewer), std::string::npos) << run.Output;
        EXPECT_TRUE(FileThere(Directory.Path(viewer)));
    }
    EXPECT_FALSE(FileThere(Directory.Path(".EXE")));
}

TEST_F(ConversionTest, ExistingViewerKeptWithNReplacedWithY) {
    WriteSource("a.txt", "First document\n");
    WriteSource("b.txt", "Second document\n");
    WriteSource("A.EXE", "an older file");
    ConverterRun kept = RunConverter({"?.txt"}, PlainAnswers() + "N");
    ASSERT_EQ(kept.ExitCode, 0) << kept.Output;
    EXPECT_NE(kept.Output.find("A.EXE already exists.  Overwrite ? (Y/N) N"), std::string::npos) << kept.Output;
    EXPECT_EQ(ReadFileText(Directory.Path("A.EXE")), "an older file");
    EXPECT_TRUE(FileThere(Directory.Path("B.EXE")));  // the run went on with the next file

    unlink(Directory.Path("B.EXE").c_str());
    ConverterRun replaced = RunConverter({"a.txt"}, PlainAnswers() + "Y");
    ASSERT_EQ(replaced.ExitCode, 0) << replaced.Output;
    EXPECT_NE(replaced.Output.find("Overwrite ? (Y/N) Y"), std::string::npos) << replaced.Output;
    ExpectViewerShows("A.EXE", "First document");
}

TEST_F(ConversionTest, FullDiskLeavesNoPartialViewer) {
    WriteSource("doc.txt", "Some text\n");
    ConverterRun run = RunConverter({"doc.txt"}, PlainAnswers(), 40000);
    EXPECT_EQ(run.ExitCode, 1) << run.Output;
    EXPECT_NE(run.Output.find("File write error"), std::string::npos) << run.Output;
    EXPECT_FALSE(FileThere(Directory.Path("DOC.EXE")));
}

// A directory of the output name is not an existing file to ask about, and
// no file can be made in its place.
TEST_F(ConversionTest, DirectoryInTheWayCannotCreate) {
    WriteSource("doc.txt", "Some text\n");
    ASSERT_EQ(mkdir(Directory.Path("DOC.EXE").c_str(), 0755), 0);
    ConverterRun run = RunConverter({"doc.txt"}, PlainAnswers());
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Output.find("Overwrite"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("Cannot create DOC.EXE"), std::string::npos) << run.Output;
}

// A converter whose TemplateBlock is not the one its layout was measured on
// (here a copy whose first template has lost its marker) stops before it
// writes anything. The block lies inside the converter's image.
TEST_F(ConversionTest, DamagedTemplateBlockStopsTheRun) {
    std::string converter = ReadFileText(CVMAKE), block = ReadFileText(CORVANE_TEMPLATE_BLOCK_FILE);
    size_t blockStart = converter.find(block);
    ASSERT_NE(blockStart, std::string::npos) << "no TemplateBlock inside cvmake";
    converter.replace(blockStart + MarkerOffset(block), BlockMarkerLength, BlockMarkerLength, 'Y');
    // The message names the converter's file as it is called.
    WriteFileText(Directory.Path("mkviewer"), converter);
    chmod(Directory.Path("mkviewer").c_str(), 0755);
    Program = Directory.Path("mkviewer");
    WriteSource("doc.txt", "Some text\n");
    ConverterRun run = RunConverter({"doc.txt"}, PlainAnswers());
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Output.find("Reading data from mkviewer\n"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("No viewer template found in mkviewer"), std::string::npos) << run.Output;
    EXPECT_FALSE(FileThere(Directory.Path("DOC.EXE")));
}

// A viewer being written when the converter is stopped is deleted on the way
// out. The output here is a pipe, already full and read by nobody, so the
// writing blocks.
TEST_F(ConversionTest, StoppedWhileWritingLeavesNoPartialViewer) {
    WriteSource("doc.txt", "Some text\n");
    ASSERT_EQ(mkfifo(Directory.Path("DOC.EXE").c_str(), 0644), 0);
    int pipeEnd = open(Directory.Path("DOC.EXE").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipeEnd, 0);
    const std::string filler(4096, 'x');
    while (write(pipeEnd, filler.data(), filler.size()) > 0) {
    }
    PtyScreen screen;
    ASSERT_NO_FATAL_FAILURE(StartConverterInScreen(
        screen, {"doc.txt"}, {{"(Y/N)", "N"}, {"indent", "\r"}, {"test run", "N"}, {"Overwrite ?", "Y"}}));
    ASSERT_TRUE(screen.WaitForText("Writing to DOC.EXE"));
    screen.SendSignal(SIGTERM);
    EXPECT_EQ(screen.WaitForExit(), 128 + SIGTERM);
    EXPECT_FALSE(FileThere(Directory.Path("DOC.EXE")));
    close(pipeEnd);
}

// The sample manual of the demo converts, and its main menu leads to its sections.
TEST_F(ConversionTest, SampleManualConvertsWithItsMenus) {
    ConverterRun run = RunConverter({std::string(CORVANE_SOURCE_DIR) + "/examples/manual.txt"}, PlainAnswers());
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    PtyScreen screen;
    ASSERT_TRUE(screen.Start({Directory.Path("MANUAL.EXE")}));
    ASSERT_TRUE(screen.WaitForText("9 Keys at a glance."));
    EXPECT_EQ(screen.RowText(1).substr(0, 11), "Corvane 2.6");
    screen.Send("\x1b" "9");  // Alt-9
    EXPECT_TRUE(screen.WaitUntil([&] { return screen.RowText(6) == "Keys at a glance"; })) << screen.ScreenText();
    screen.Send("1");  // the entry back to the main menu
    EXPECT_TRUE(screen.WaitForText("1 Introduction.")) << screen.ScreenText();
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
}
