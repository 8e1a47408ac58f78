// SPDX-License-Identifier: MIT
// CVMAKE.EXE, the converter as a DOS program, in DOSBox: the dialogue
// answered through the key feeder, the viewers it writes compared byte for
// byte with those cvmake on Linux writes for DOS, the batch, the limits, a
// full disk, the compression and test runs through COMSPEC, and the memory
// checks against what DOS has free.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "dos/converter_runs.h"
#include "dos/fat_image.h"
#include "platform/keyboard.h"
#include "platform/transcode.h"
#include "support/scratch_files.h"

#ifndef CORVANE_PACKER
#error "CORVANE_PACKER must name the built PACKER.EXE"
#endif
#ifndef CORVANE_VIDEO_MODE
#error "CORVANE_VIDEO_MODE must name the built VIDMODE.EXE"
#endif
#ifndef CORVANE_MEMORY_EATER
#error "CORVANE_MEMORY_EATER must name the built EATMEM.EXE"
#endif

// No compression, no indent, no test run.
const std::string Defaults = "\r\r\r";

// count lines "Line 1" to "Line count", CR LF ended.
static std::string Lines(int count, const std::string& prefix = "Line ") {
    std::string text;
    for (int line = 1; line <= count; ++line) text += prefix + std::to_string(line) + "\r\n";
    return text;
}

TEST(DosConverter, UsageChartAndFatalErrorsEndWithExitCodeOne) {
    ConverterSession session;
    session.AddFileBytes("HELLO.TXT", "Hello\r\n");
    size_t noArguments = session.AddRun("CVMAKE", DosKeys().Snap().Text("x"));
    // Three arguments are three patterns, as on Linux.
    size_t threeArguments = session.AddRun("CVMAKE A B C", DosKeys());
    size_t badColour = session.AddRun("CVMAKE HELLO.TXT 19", DosKeys().Snap().Text("x"));
    size_t noMatch = session.AddRun("CVMAKE nosuch.txt", DosKeys());
    // The level a batch sees: the redirection makes the file whether the test holds or not.
    session.AddBatchLine("IF ERRORLEVEL 1 ECHO ONE>LEVEL.TXT");
    session.AddBatchLine("SET CORVANE_TARGET=linux");
    size_t linuxTarget = session.AddRun("CVMAKE HELLO.TXT", DosKeys());
    session.AddBatchLine("SET CORVANE_TARGET=DOS");
    size_t dosTarget = session.AddRun("CVMAKE HELLO.TXT", AnswerKeys(Defaults));
    session.AddBatchLine("SET CORVANE_TARGET=");
    ASSERT_TRUE(session.Run()) << session.Failure();

    const DosRunResult& usage = session.Result(noArguments);
    ASSERT_EQ(usage.Screens.size(), 1u);
    const DosScreen& chart = usage.Screens[0];
    EXPECT_TRUE(ScreenHasRow(chart, "       - CORVANE  V2.6    TEXT FILE TO .EXE CONVERTER  -  FAST! -"));
    EXPECT_TRUE(ScreenHasRow(chart, "         USAGE:  cvmake textfilename [colour option number (0..18)]"));
    uint8_t five = RowBeginning(chart, " Colour option  5: ");
    ASSERT_NE(five, 0);
    EXPECT_EQ(chart.TrimmedRow(five), " Colour option  5:  Title bar colours    Main screen colours   Highlight text");
    // Each part of the line in its own attribute: label, title, main, highlight.
    EXPECT_EQ(chart.AttrAt(1, five), 0x0F);
    EXPECT_EQ(chart.AttrAt(20, five), 0x4F);
    EXPECT_EQ(chart.AttrAt(40, five), 0x0F);
    EXPECT_EQ(chart.AttrAt(63, five), 0x0E);
    EXPECT_NE(RowBeginning(chart, " Colour option 18: "), 0);
    EXPECT_EQ(chart.TrimmedRow(25), " Press any key to continue");
    EXPECT_EQ(usage.ExitCode, 1);
    EXPECT_EQ(usage.ExitScreen.TrimmedRow(1), "");  // the chart is cleared after its key
    EXPECT_EQ(usage.ExitScreen.AttrAt(1, 1), 0x07);

    for (const char* pattern : {"A", "B", "C"})
        EXPECT_TRUE(ScreenHasRow(session.Result(threeArguments).ExitScreen, std::string("No files matching ") + pattern));
    EXPECT_EQ(session.Result(threeArguments).ExitCode, 1);
    ASSERT_EQ(session.Result(badColour).Screens.size(), 1u);
    EXPECT_TRUE(ScreenHasRow(session.Result(badColour).Screens[0], "* Invalid colour option number.  Must be range 0..18 *"));
    EXPECT_EQ(session.Result(badColour).ExitCode, 1);

    EXPECT_TRUE(ScreenHasRow(session.Result(noMatch).ExitScreen, "No files matching NOSUCH.TXT"));
    EXPECT_EQ(session.Result(noMatch).ExitCode, 1);
    EXPECT_EQ(session.DriveFile("LEVEL.TXT"), "ONE\r\n");

    EXPECT_TRUE(ScreenHasRow(session.Result(linuxTarget).ExitScreen,
                             "Unknown target linux: CVMAKE.EXE writes DOS viewers only, use dos"));
    EXPECT_EQ(session.Result(linuxTarget).ExitCode, 1);
    EXPECT_EQ(session.Result(dosTarget).ExitCode, 0);
    EXPECT_TRUE(session.DriveFile("HELLO.EXE") == LinuxDosViewer("HELLO.TXT", "Hello\r\n", Defaults));
}

// One source, its answers and colour option, and the viewer's name.
struct Conversion {
    std::string Source, Text, Answers, ColourOption;
};

static std::string ViewerName(const std::string& source) { return source.substr(0, source.find('.')) + ".EXE"; }

TEST(DosConverter, WritesTheViewerCvmakeWritesForDos) {
    std::string large;
    for (int line = 1; large.size() < 62900; ++line) large += "Line " + std::to_string(line) + std::string(60, '.') + "\r\n";
    std::string longLine = "Before\r\n" + std::string(300, 'x') + "\r\nAfter\r\n";
    const std::vector<Conversion> conversions = {
        {"MANUAL.TXT", ReadFileText(CORVANE_SOURCE_DIR "/examples/manual.txt"), Defaults, ""},
        {"INDENT.TXT", "Indented\r\n\tby three\r\n", "\r3\r\r", "5"},
        {"LONGLINE.TXT", longLine, Defaults, ""},
        {"LARGE.TXT", large, Defaults, ""},
        // Line ends as Linux writes them, and a menu whose target is a label.
        {"LINUX.TXT", "#Linux text\n\x0f Chapter.\n\n\n\n\n\n<Chapter>\n", Defaults, ""},
        {"EMPTY.TXT", "", Defaults, ""},
    };
    ConverterSession session;
    for (const Conversion& c : conversions) {
        session.AddFileBytes(c.Source, c.Text);
        std::string command = "CVMAKE " + c.Source + (c.ColourOption.empty() ? "" : " " + c.ColourOption);
        session.AddRun(command, AnswerKeys(c.Answers));
    }
    size_t manual = session.AddRun("MANUAL", DosKeys().Snap().Esc());
    ASSERT_TRUE(session.Run()) << session.Failure();

    for (size_t i = 0; i < conversions.size(); ++i) {
        const Conversion& c = conversions[i];
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(session.Result(i).ExitCode, 0);
        EXPECT_TRUE(ScreenHasRow(session.Result(i).ExitScreen, "Done!"));
        std::string written = session.DriveFile(ViewerName(c.Source));
        ASSERT_FALSE(written.empty());
        std::string expected = LinuxDosViewer(c.Source, c.Text, c.Answers, c.ColourOption);
        ASSERT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected) << "the viewers differ";
    }

    // The viewer written on DOS shows its document.
    const DosRunResult& shown = session.Result(manual);
    ASSERT_EQ(shown.Screens.size(), 1u);
    EXPECT_EQ(shown.Screens[0].TrimmedRow(1).substr(0, 7), "Corvane");
    EXPECT_EQ(shown.ExitCode, 0);
}

// A code point in UTF-8.
static std::string Utf8(uint32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
    if (codePoint < 0x800) return text + char(0xC0 | codePoint >> 6) + char(0x80 | (codePoint & 0x3F));
    if (codePoint < 0x10000)
        return text + char(0xE0 | codePoint >> 12) + char(0x80 | (codePoint >> 6 & 0x3F)) + char(0x80 | (codePoint & 0x3F));
    return text + char(0xF0 | codePoint >> 18) + char(0x80 | (codePoint >> 12 & 0x3F)) +
           char(0x80 | (codePoint >> 6 & 0x3F)) + char(0x80 | (codePoint & 0x3F));
}

// Every character that cvmake's transcoding gives a form other than '?', 40
// to a line: all that CVMAKE.EXE's table holds.
static std::string TranscodedSweep() {
    SourceEncoding utf8;
    utf8.MultiByte = true;
    std::string text;
    int onLine = 0;
    for (uint32_t codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        std::string character = Utf8(codePoint);
        RawLine raw;
        raw.Length = static_cast<uint16_t>(character.size());
        memcpy(raw.Data, character.data(), character.size());
        ShortString line;
        TranscodeNotes notes;
        TranscodeLine(utf8, raw, line, notes);
        if (notes.ReplacedCount != 0) continue;
        text += character;
        if (++onLine == 40) text += "\n", onLine = 0;
    }
    return text + "\n";
}

// A UTF-8 text is transcoded on DOS as on Linux, byte for byte: the same
// decision for the file and the same character for every character.
TEST(DosConverter, TranscodesUtf8AsCvmakeDoes) {
    std::string punctuation = Utf8(0xFEFF) + "#A manual\nIt" + Utf8(0x2019) + "s " + Utf8(0x201C) + "quoted" +
                              Utf8(0x201D) + " " + Utf8(0x2014) + " and " + Utf8(0x2013) + " dashes" + Utf8(0x2026) +
                              "\nCaf" + Utf8(0xE9) + " " + Utf8(0x20AC) + "5 " + Utf8(0xA9) + " " + Utf8(0x2500) +
                              Utf8(0x2502) + Utf8(0x250C) + " " + Utf8(0x2192) + " " + Utf8(0x1F600) + " " +
                              Utf8(0x2264) + Utf8(0xB1) + Utf8(0x3C0) + "\n";
    const std::vector<Conversion> conversions = {
        {"PUNCT.TXT", punctuation, Defaults, ""},
        {"SWEEP.TXT", TranscodedSweep(), Defaults, ""},
        // One byte that is no UTF-8 makes the whole file one of bytes.
        {"BYTES.TXT", "caf" + Utf8(0xE9) + "\n\x82t\x82\n", Defaults, ""},
    };
    ConverterSession session;
    for (const Conversion& c : conversions) {
        session.AddFileBytes(c.Source, c.Text);
        session.AddRun("CVMAKE " + c.Source, AnswerKeys(c.Answers));
    }
    ASSERT_TRUE(session.Run()) << session.Failure();
    for (size_t i = 0; i < conversions.size(); ++i) {
        const Conversion& c = conversions[i];
        SCOPED_TRACE(c.Source);
        EXPECT_EQ(session.Result(i).ExitCode, 0);
        std::string written = session.DriveFile(ViewerName(c.Source));
        std::string expected = LinuxDosViewer(c.Source, c.Text, c.Answers);
        ASSERT_EQ(written.size(), expected.size());
        EXPECT_TRUE(written == expected) << "the viewers differ";
    }
    // The quotes became their plain forms, not the bytes of their UTF-8.
    std::string viewer = session.DriveFile("PUNCT.EXE");
    EXPECT_NE(viewer.find("It's \"quoted\" -- and - dashes...\r"), std::string::npos);
}

// CVMAKE.EXE --check: the reports on the screen, where DOS keeps standard
// error, nothing written, and the errorlevel.
TEST(DosConverter, CheckReportsAndWritesNothing) {
    ConverterSession session;
    session.AddFileBytes("GOOD.TXT", "#Good\r\n<Intro>\r\n\x0f Intro.\r\n");
    session.AddFileBytes("BROKEN.TXT", "\x0f Missing.\r\n" + std::string(81, 'x') + "\r\n");
    size_t good = session.AddRun("CVMAKE --check GOOD.TXT", DosKeys());
    size_t broken = session.AddRun("CVMAKE --check --indent=2 *.TXT", DosKeys());
    session.AddBatchLine("IF ERRORLEVEL 1 ECHO ONE>LEVEL.TXT");
    ASSERT_TRUE(session.Run()) << session.Failure();

    EXPECT_EQ(session.Result(good).ExitCode, 0);
    const DosRunResult& checked = session.Result(broken);
    EXPECT_EQ(checked.ExitCode, 1);
    EXPECT_NE(RowBeginning(checked.ExitScreen, "BROKEN.TXT:1:1: error: target text not found: no line holds \"Missing\""), 0);
    EXPECT_NE(RowBeginning(checked.ExitScreen, "BROKEN.TXT:2:79: warning: line is 81 columns wide; the screen shows 78"), 0);
    EXPECT_EQ(session.DriveFile("LEVEL.TXT"), "ONE\r\n");
    EXPECT_EQ(session.DriveFile("GOOD.EXE"), "");
    EXPECT_EQ(session.DriveFile("BROKEN.EXE"), "");
}

// The command line's habits are those of cvmake on Linux: options after the
// name, abbreviated and with their values apart; several patterns; a usage
// error ends with exit code 2.
TEST(DosConverter, CommandLineAsOnLinux) {
    ConverterSession session;
    const std::string hello = "Hello\r\n", other = "Other\r\n", indented = "Indented\r\n";
    session.AddFileBytes("HELLO.TXT", hello);
    session.AddFileBytes("OTHER.TXT", other);
    session.AddFileBytes("INDENT.TXT", indented);
    size_t options = session.AddRun("CVMAKE INDENT.TXT --no-c --ind 3 --no-t 5", DosKeys());
    size_t patterns = session.AddRun("CVMAKE OTHER.TXT --no-compress --no-test-run HELLO.TXT", AnswerKeys("\r"));
    size_t ambiguous = session.AddRun("CVMAKE --no HELLO.TXT", DosKeys());
    ASSERT_TRUE(session.Run()) << session.Failure();

    EXPECT_EQ(session.Result(options).ExitCode, 0);
    EXPECT_TRUE(session.DriveFile("INDENT.EXE") == LinuxDosViewer("INDENT.TXT", indented, "\r3\r\r", "5"));
    EXPECT_EQ(session.Result(patterns).ExitCode, 0);
    EXPECT_TRUE(session.DriveFile("OTHER.EXE") == LinuxDosViewer("OTHER.TXT", other, Defaults));
    EXPECT_TRUE(session.DriveFile("HELLO.EXE") == LinuxDosViewer("HELLO.TXT", hello, Defaults));
    EXPECT_EQ(session.Result(ambiguous).ExitCode, 2);
    EXPECT_NE(RowBeginning(session.Result(ambiguous).ExitScreen, "cvmake: --no: ambiguous option"), 0);
}

TEST(DosConverter, BatchAnotherDirectoryAndOverwrite) {
    ConverterSession session;
    const std::vector<std::pair<std::string, std::string>> batch = {
        {"ALPHA.DOC", "First of three\r\n"}, {"BETA.DOC", "Second of three\r\n"}, {"GAMMA.DOC", "Third\r\n"}};
    for (const auto& [name, text] : batch) session.AddFileBytes(name, text);
    session.AddFileBytes("NOTDOC.TXT", "Not matched\r\n");
    size_t wildcard = session.AddRun("CVMAKE *.DOC", AnswerKeys(Defaults));
    // "*" takes names with an extension too, and the viewers go to the current directory.
    session.AddFileBytes("DOCS/MANUAL.TXT", "In a directory\r\n");
    session.AddFileBytes("DOCS/NOTES.TXT", "Notes\r\n");
    size_t elsewhere = session.AddRun("CVMAKE docs\\*", AnswerKeys(Defaults));
    session.AddFileBytes("KEEP.TXT", "Keep me\r\n");
    session.AddFileBytes("KEEP.EXE", "OLD");
    size_t keep = session.AddRun("CVMAKE KEEP.TXT", AnswerKeys(Defaults + "N"));
    session.AddFileBytes("REPLACE.TXT", "Replace me\r\n");
    session.AddFileBytes("REPLACE.EXE", "OLD");
    size_t replace = session.AddRun("CVMAKE REPLACE.TXT", AnswerKeys(Defaults + "Y"));
    ASSERT_TRUE(session.Run()) << session.Failure();

    EXPECT_EQ(session.Result(wildcard).ExitCode, 0);
    for (const auto& [name, text] : batch)
        EXPECT_TRUE(session.DriveFile(ViewerName(name)) == LinuxDosViewer(name, text, Defaults)) << name;
    EXPECT_FALSE(session.DriveFileExists("NOTDOC.EXE"));

    EXPECT_EQ(session.Result(elsewhere).ExitCode, 0);
    EXPECT_TRUE(session.DriveFile("MANUAL.EXE") == LinuxDosViewer("MANUAL.TXT", "In a directory\r\n", Defaults));
    EXPECT_TRUE(session.DriveFile("NOTES.EXE") == LinuxDosViewer("NOTES.TXT", "Notes\r\n", Defaults));
    EXPECT_FALSE(session.DriveFileExists("DOCS/MANUAL.EXE"));

    EXPECT_TRUE(ScreenHasRow(session.Result(keep).ExitScreen, "KEEP.EXE already exists.  Overwrite ? (Y/N) N"));
    EXPECT_EQ(session.DriveFile("KEEP.EXE"), "OLD");
    EXPECT_EQ(session.Result(keep).ExitCode, 0);
    EXPECT_TRUE(ScreenHasRow(session.Result(replace).ExitScreen, "REPLACE.EXE already exists.  Overwrite ? (Y/N) Y"));
    EXPECT_TRUE(session.DriveFile("REPLACE.EXE") == LinuxDosViewer("REPLACE.TXT", "Replace me\r\n", Defaults + "Y"));
}

TEST(DosConverter, SourcesOverTheLimitsAreRefused) {
    ConverterSession session;
    session.AddFileBytes("BIG.TXT", std::string(80001, 'x'));
    size_t big = session.AddRun("CVMAKE BIG.TXT", AnswerKeys(Defaults));
    session.AddFileBytes("MANY.TXT", Lines(7001, ""));
    size_t many = session.AddRun("CVMAKE MANY.TXT", AnswerKeys(Defaults));
    // 7000 lines are taken, each copy in memory of its own.
    std::string most = Lines(7000, "");
    session.AddFileBytes("MOST.TXT", most);
    size_t allLines = session.AddRun("CVMAKE MOST.TXT", AnswerKeys(Defaults));
    ASSERT_TRUE(session.Run()) << session.Failure();

    EXPECT_TRUE(ScreenHasRow(session.Result(big).ExitScreen,
                             "Text file too large.  Max size before compression: 80000 bytes."));
    EXPECT_EQ(session.Result(big).ExitCode, 1);
    EXPECT_FALSE(session.DriveFileExists("BIG.EXE"));
    EXPECT_TRUE(ScreenHasRow(session.Result(many).ExitScreen, "Too many lines in MANY.TXT.  Max lines: 7000"));
    EXPECT_EQ(session.Result(many).ExitCode, 1);
    EXPECT_FALSE(session.DriveFileExists("MANY.EXE"));
    EXPECT_EQ(session.Result(allLines).ExitCode, 0);
    EXPECT_TRUE(session.DriveFile("MOST.EXE") == LinuxDosViewer("MOST.TXT", most, Defaults));
}

// CVMAKE.EXE reads no Markdown: the source is skipped with the message, the
// text beside it is converted, and the run ends with exit code 1.
TEST(DosConverter, MarkdownIsLeftToCvmakeOnLinux) {
    ConverterSession session;
    session.AddFileBytes("GUIDE.MD", "# Guide\r\n\r\nText\r\n");
    session.AddFileBytes("NOTES.TXT", "Notes\r\n");
    size_t markdown = session.AddRun("CVMAKE GUIDE.MD", AnswerKeys(Defaults));
    size_t both = session.AddRun("CVMAKE *.*", AnswerKeys(Defaults));
    ASSERT_TRUE(session.Run()) << session.Failure();

    EXPECT_TRUE(ScreenHasRow(session.Result(markdown).ExitScreen,
                             "Skipping GUIDE.MD: cvmake on Linux converts Markdown (CORVANE_TARGET=dos)"));
    EXPECT_EQ(session.Result(markdown).ExitCode, 1);
    EXPECT_FALSE(session.DriveFileExists("GUIDE.EXE"));
    EXPECT_EQ(session.Result(both).ExitCode, 1);
    EXPECT_TRUE(session.DriveFile("NOTES.EXE") == LinuxDosViewer("NOTES.TXT", "Notes\r\n", Defaults));
}

// Disks that fill up while the viewer is written: one cluster free (the
// first write fails), half the viewer's clusters free, one cluster short of
// the viewer (the last write fails). The disks are made and read by the
// host's FAT tools, since DOSBox's DIR lists a broken directory as readily as
// a sound one. No disk starts without a free cluster: DOSBox 0.74 then writes
// the new file's data into the root directory's sectors, a fault of its own.
TEST(DosConverter, FullDiskLeavesNoPartialViewer) {
    const std::string source = "Hello\r\n";
    size_t viewerBytes = LinuxDosViewer("HELLO.TXT", source, Defaults).size();
    int viewerClusters = static_cast<int>((viewerBytes + FloppyClusterBytes - 1) / FloppyClusterBytes);
    ASSERT_GT(viewerClusters, 2);
    struct Case { std::string drive; int freeClusters; };
    const Case cases[] = {{"D", 1}, {"E", viewerClusters / 2}, {"F", viewerClusters - 1}};

    ScratchDirectory scratch;
    ConverterSession session;
    session.AddFileBytes("HELLO.TXT", source);
    std::vector<std::string> fills;
    std::vector<size_t> runs;
    for (const Case& c : cases) {
        // The fill ends inside its last cluster.
        int fillClusters = FloppyClusters - c.freeClusters;
        fills.emplace_back(fillClusters * FloppyClusterBytes - FloppyClusterBytes / 2, 'f');
        std::string image = scratch.Path(c.drive + ".IMG"), failure;
        ASSERT_TRUE(MakeFloppyImage(image, {{"FILL.BIN", fills.back()}}, failure)) << failure;
        FatImageCheck before = CheckFatImage(image);
        ASSERT_TRUE(before.Sound) << before.Report;
        ASSERT_EQ(before.UsedClusters, fillClusters) << before.Report;
        session.AddFile(c.drive + ".IMG", image);
        session.AddRun("IMGMOUNT " + c.drive + " C:\\" + c.drive + ".IMG -t floppy", DosKeys());
        session.AddBatchLine(c.drive + ":");
        runs.push_back(session.AddRun("C:\\CVMAKE C:\\HELLO.TXT", AnswerKeys(Defaults)));
        session.AddBatchLine("C:");
    }
    ASSERT_TRUE(session.Run()) << session.Failure();

    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const DosRunResult& result = session.Result(runs[i]);
        EXPECT_TRUE(ScreenHasRow(result.ExitScreen, "Writing to HELLO.EXE")) << c.freeClusters << " free";
        EXPECT_TRUE(ScreenHasRow(result.ExitScreen, "File write error")) << c.freeClusters << " free";
        EXPECT_EQ(result.ExitCode, 1) << c.freeClusters << " free";
        std::string image = scratch.Path(c.drive + "-AFTER.IMG");
        ASSERT_TRUE(WriteFileText(image, session.DriveFile(c.drive + ".IMG")));
        FatImageCheck after = CheckFatImage(image);
        EXPECT_TRUE(after.Sound) << c.freeClusters << " free\n" << after.Report;
        EXPECT_EQ(after.Names, std::vector<std::string>{"FILL.BIN"}) << c.freeClusters << " free\n" << after.Report;
        // The partial viewer's clusters are free again, and the fill is whole.
        EXPECT_EQ(after.UsedClusters, FloppyClusters - c.freeClusters) << c.freeClusters << " free\n" << after.Report;
        EXPECT_TRUE(ReadImageFile(image, "FILL.BIN") == fills[i]) << c.freeClusters << " free";
    }
}

// The check above must be able to fail: a root directory entry of bytes no
// file system writes is found.
TEST(DosConverter, FatImageCheckFindsABrokenRootDirectory) {
    ScratchDirectory scratch;
    std::string image = scratch.Path("BROKEN.IMG"), failure;
    ASSERT_TRUE(MakeFloppyImage(image, {{"A.TXT", "a"}}, failure)) << failure;
    ASSERT_TRUE(CheckFatImage(image).Sound);
    // The root directory follows the boot sector and the two FATs of two sectors.
    std::string bytes = ReadFileText(image);
    const size_t secondEntry = (1 + 2 * 2) * 512 + 32;
    bytes.replace(secondEntry, 32, "MZ\x90\x01\x02\xFF\xFE\x07\x41\x42\x43\x44\xE9\x00\x10\x20"
                                   "\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0\xD0\xE0\xF0\x11\x22\x33");
    ASSERT_TRUE(WriteFileText(image, bytes));
    FatImageCheck check = CheckFatImage(image);
    EXPECT_FALSE(check.Sound) << check.Report;
}

TEST(DosConverter, CompressionAndTestRunThroughComspec) {
    ConverterSession session;
    session.AddFile("TOOLS/PACKER.EXE", CORVANE_PACKER);
    // '&' and '\'' are name bytes to DOS; DIR.EXE would be the interpreter's DIR if named bare.
    const std::vector<std::string> names = {"A&B", "IT'S", "DIR"};
    for (const std::string& name : names) session.AddFileBytes("WORK/" + name + ".TXT", name + " document\r\n");
    session.AddBatchLine("SET PATH=C:\\TOOLS;Z:\\");
    // Compression Y, the program PACKER found along PATH, parameters -x, indent 0, test run Y.
    DosKeys keys = AnswerKeys("YPACKER\r-x\r\rY");
    for (size_t i = 0; i < names.size(); ++i) keys.Snap().Esc().Snap().Text(" ");
    size_t run = session.AddRun("CVMAKE WORK\\*.TXT", keys);
    ASSERT_TRUE(session.Run()) << session.Failure();

    const DosRunResult& result = session.Result(run);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_TRUE(ScreenHasRow(result.ExitScreen, "Done!"));
    // Each name reached the packer whole, after its own parameters.
    std::set<std::string> tails, expected;
    std::string packed = session.DriveFile("PACKED.TXT");
    for (size_t start = 0, end; (end = packed.find("\r\n", start)) != std::string::npos; start = end + 2)
        tails.insert(packed.substr(start, end - start));
    for (const std::string& name : names) expected.insert(" -x " + name + ".EXE");
    EXPECT_EQ(tails, expected) << packed;
    // For each file: the packer (its exit code 7 lost in the interpreter), the
    // interpreter, the viewer, the interpreter.
    ASSERT_EQ(result.ChildExitCodes.size(), 4 * names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(result.ChildExitCodes[4 * i], 7);
    // Each test run showed its viewer, and came back to the prompt.
    ASSERT_EQ(result.Screens.size(), 2 * names.size());
    std::set<std::string> shown;
    for (size_t i = 0; i < names.size(); ++i) {
        for (const std::string& name : names)
            if (RowBeginning(result.Screens[2 * i], name + " document") != 0) shown.insert(name);
        EXPECT_NE(RowBeginning(result.Screens[2 * i + 1], "Press any key to return to Corvane"), 0);
    }
    EXPECT_EQ(shown, std::set<std::string>(names.begin(), names.end()));
    for (const std::string& name : names) EXPECT_TRUE(session.DriveFileExists(name + ".EXE")) << name;
}

// The paragraphs DOS gives a program of this MZ image: its PSP, the image
// and the least memory its header asks for beyond it.
static uint32_t LoadParagraphs(const std::string& image) {
    auto word = [&image](size_t at) { return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8; };
    uint32_t lastPage = word(2), pages = word(4), header = word(8), extra = word(10);
    uint32_t bytes = pages * 512 - (lastPage != 0 ? 512 - lastPage : 0) - header * 16;
    return 16 + (bytes + 15) / 16 + extra;
}

// What the converter's checks meet with DOS short of memory: EATMEM leaves
// DOS the paragraphs the converter is loaded into and those it is to find
// free once it runs (an environment of at most 512 bytes counted).
TEST(DosConverter, MemoryChecksMeetWhatDosHasFree) {
    ConverterSession session;
    session.AddFile("TOOLS/PACKER.EXE", CORVANE_PACKER);
    session.AddFile("EATMEM.EXE", CORVANE_MEMORY_EATER);
    session.AddFileBytes("LINES.TXT", Lines(2000));
    session.AddFileBytes("HELLO.TXT", "Hello\r\n");
    session.AddBatchLine("SET PATH=C:\\TOOLS;Z:\\");
    uint32_t loaded = LoadParagraphs(ReadFileText(CORVANE_DOS_CVMAKE)) + 32 + 2;
    auto leaveFree = [&](uint32_t paragraphs) {
        session.AddBatchLine("EATMEM " + std::to_string(loaded + paragraphs));
    };
    // Room for the two buffers (5207 paragraphs) and 19 KB: the line copies
    // of 2000 lines take 94 KB.
    leaveFree(6400);
    session.AddBatchLine("CLS");
    size_t lines = session.AddRun("CVMAKE LINES.TXT", AnswerKeys(Defaults));
    // The buffers and one line fit, and 12 KB stay: too little to hand back
    // for the compression program.
    leaveFree(6010);
    session.AddBatchLine("CLS");
    size_t handBack = session.AddRun("CVMAKE HELLO.TXT", AnswerKeys("YPACKER\r\r\r\r"));
    // 50 KB: the TemplateBuffer, but not the TextBuffer beside it.
    leaveFree(3200);
    session.AddBatchLine("CLS");
    size_t buffers = session.AddRun("CVMAKE HELLO.TXT", AnswerKeys(Defaults));
    ASSERT_TRUE(session.Run()) << session.Failure();

    EXPECT_TRUE(ScreenHasRow(session.Result(lines).ExitScreen, "Reading LINES.TXT . . ."));
    EXPECT_TRUE(ScreenHasRow(session.Result(lines).ExitScreen, "Out of memory"));
    EXPECT_EQ(session.Result(lines).ExitCode, 1);
    EXPECT_FALSE(session.DriveFileExists("LINES.EXE"));

    const DosScreen& compressed = session.Result(handBack).ExitScreen;
    uint8_t running = RowBeginning(compressed, "Running C:\\TOOLS\\PACKER.EXE");
    ASSERT_NE(running, 0);
    EXPECT_EQ(compressed.TrimmedRow(running + 1), "Not enough memory");
    EXPECT_TRUE(session.Result(handBack).ChildExitCodes.empty());  // no program was started
    EXPECT_EQ(session.Result(handBack).ExitCode, 1);

    EXPECT_TRUE(ScreenHasRow(session.Result(buffers).ExitScreen, "Not enough memory"));
    EXPECT_FALSE(ScreenHasRow(session.Result(buffers).ExitScreen, "Reading HELLO.TXT . . ."));
    EXPECT_EQ(session.Result(buffers).ExitCode, 1);
}

// On a monochrome card the console writes into B000h, and the prompt's
// field is black on light grey.
TEST(DosConverter, WorksOnAMonochromeCard) {
    ConverterSession session("hercules");
    session.AddFileBytes("HELLO.TXT", "Hello\r\n");
    size_t run = session.AddRun("CVMAKE HELLO.TXT", AnswerKeys("\r").Snap().Text("\r\r"));
    ASSERT_TRUE(session.Run()) << session.Failure();

    const DosRunResult& result = session.Result(run);
    ASSERT_EQ(result.Screens.size(), 1u);
    const DosScreen& prompt = result.Screens[0];
    EXPECT_EQ(prompt.VideoMode, 7);
    uint8_t row = RowBeginning(prompt, "Number of extra spaces to indent text from left: 0");
    ASSERT_NE(row, 0);
    EXPECT_EQ(prompt.AttrAt(50, row), 0x70);  // the field, its 0
    EXPECT_EQ(prompt.AttrAt(1, row), 0x0F);   // the prompt in white
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_TRUE(session.DriveFile("HELLO.EXE") == LinuxDosViewer("HELLO.TXT", "Hello\r\n", Defaults));
}

// Started in 40 columns or in 50 lines, the converter sets 80 x 25 text
// mode, so that every line of its dialogue and log is seen whole; started
// in 80 x 25 it keeps the screen.
TEST(DosConverter, SetsEightyByTwentyFiveFromAnotherMode) {
    ConverterSession session;
    session.AddFile("VIDMODE.EXE", CORVANE_VIDEO_MODE);
    session.AddFileBytes("HELLO.TXT", "Hello\r\n");
    const char* const modes[] = {"40", "50", "80"};
    std::vector<size_t> runs;
    for (const char* mode : modes) {
        if (std::string(mode) != "80") session.AddRun(std::string("VIDMODE ") + mode, DosKeys());
        session.AddRun(std::string("VIDMODE ? >BEFORE") + mode + ".TXT", DosKeys());
        runs.push_back(session.AddRun("CVMAKE --overwrite HELLO.TXT", AnswerKeys(Defaults)));
        session.AddRun(std::string("VIDMODE ? >AFTER") + mode + ".TXT", DosKeys());
    }
    ASSERT_TRUE(session.Run()) << session.Failure();

    const char* const before[] = {"1 40 25\r\n", "3 80 50\r\n", "3 80 25\r\n"};
    for (size_t i = 0; i < std::size(modes); ++i) {
        const std::string mode = modes[i];
        EXPECT_EQ(session.DriveFile("BEFORE" + mode + ".TXT"), before[i]) << mode;
        EXPECT_EQ(session.DriveFile("AFTER" + mode + ".TXT"), "3 80 25\r\n") << mode;
        const DosRunResult& result = session.Result(runs[i]);
        EXPECT_EQ(result.ExitCode, 0) << mode;
        EXPECT_EQ(result.ExitScreen.VideoMode, 3) << mode;
        for (const char* line : {"program on the new executable file(s)? (Y/N)  N", "Writing to HELLO.EXE", "Done!"})
            EXPECT_TRUE(ScreenHasRow(result.ExitScreen, line)) << mode << ": " << line;
    }
}
