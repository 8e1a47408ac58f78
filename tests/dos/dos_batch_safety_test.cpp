// SPDX-License-Identifier: MIT
// CVMAKE.EXE over directories that hold more than texts, on floppy images
// made by the host's FAT tools, where DOS reads the directory as the search
// goes: the converter's own file, the viewers the run writes, a device name
// left on the disk by another system; and DOS's own rules for "*." and a
// trailing '?'.
#include <gtest/gtest.h>

#include <string>

#include "dos/converter_runs.h"
#include "dos/fat_image.h"
#include "support/scratch_files.h"

// No compression, no indent, no test run.
static const std::string Defaults = "\r\r\r";

// The image at path with its root entry renamed from one 8.3 name to
// another, byte for byte as a directory entry holds it ("CONXX   TXT"):
// mtools will not write a device's name, another system may.
static bool RenameImageEntry(const std::string& path, const std::string& from, const std::string& to) {
    std::string image = ReadFileText(path);
    size_t at = image.find(from);
    if (at == std::string::npos || from.size() != 11 || to.size() != 11) return false;
    image.replace(at, 11, to);
    return WriteFileText(path, image);
}

TEST(DosBatchSafety, ConverterNeverWritesItsOwnFile) {
    ConverterSession session;
    session.AddFileBytes("CVMAKE.TXT", "How to use the converter\r\n");
    session.AddFileBytes("Z.TXT", "The last text\r\n");
    size_t asked = session.AddRun("CVMAKE --no-compress --indent=0 --no-test-run --overwrite *.TXT", DosKeys());
    size_t answered = session.AddRun("CVMAKE *.TXT", AnswerKeys(Defaults + "Y"));
    size_t everything = session.AddRun("CVMAKE CVMAKE.*", AnswerKeys(Defaults + "Y"));
    ASSERT_TRUE(session.Run()) << session.Failure();

    EXPECT_TRUE(session.DriveFile("CVMAKE.EXE") == ReadFileText(CORVANE_DOS_CVMAKE));
    for (size_t run : {asked, answered, everything}) {
        const DosRunResult& result = session.Result(run);
        EXPECT_EQ(result.ExitCode, 1) << run;
        EXPECT_FALSE(ScreenHasRow(result.ExitScreen, "Writing to CVMAKE.EXE")) << run;
        EXPECT_EQ(ScreenHasRow(result.ExitScreen, "Writing to Z.EXE"), run != everything) << run;
    }
    EXPECT_TRUE(ScreenHasRow(session.Result(asked).ExitScreen,
                             "Skipping CVMAKE.TXT: its viewer CVMAKE.EXE would replace this converter"));
    const DosScreen& both = session.Result(everything).ExitScreen;
    EXPECT_TRUE(ScreenHasRow(both, "Skipping CVMAKE.EXE: it is this converter's own file"));
    EXPECT_TRUE(ScreenHasRow(both, "Skipping CVMAKE.TXT: its viewer CVMAKE.EXE would replace this converter"));
    EXPECT_TRUE(ScreenHasRow(both, "Done, with errors in 2 file(s)."));
    EXPECT_TRUE(session.DriveFile("Z.EXE") == LinuxDosViewer("Z.TXT", "The last text\r\n", Defaults));
}

// "*.*" on a FAT disk meets each viewer the run writes after its text: it
// is passed over, and the text after it is converted. A device's name
// among the texts is reported and skipped; the batch goes on.
TEST(DosBatchSafety, FloppyBatchPassesOverItsViewersAndDevices) {
    ScratchDirectory scratch;
    std::string batch = scratch.Path("D.IMG"), devices = scratch.Path("E.IMG"), failure;
    ASSERT_TRUE(MakeFloppyImage(batch, {{"A.TXT", "Alpha\r\n"}, {"B.TXT", "Beta\r\n"}}, failure)) << failure;
    ASSERT_TRUE(MakeFloppyImage(devices, {{"A.TXT", "Alpha\r\n"}, {"CONXX.TXT", "Console\r\n"}, {"Z.TXT", "Zulu\r\n"}},
                                failure)) << failure;
    ASSERT_TRUE(RenameImageEntry(devices, "CONXX   TXT", "CON     TXT"));
    ConverterSession session;
    session.AddFile("D.IMG", batch);
    session.AddFile("E.IMG", devices);
    session.AddRun("IMGMOUNT D C:\\D.IMG -t floppy", DosKeys());
    session.AddRun("IMGMOUNT E C:\\E.IMG -t floppy", DosKeys());
    session.AddBatchLine("D:");
    size_t all = session.AddRun("C:\\CVMAKE *.*", AnswerKeys(Defaults));
    session.AddBatchLine("E:");
    size_t withDevice = session.AddRun("C:\\CVMAKE *.TXT", AnswerKeys(Defaults));
    session.AddBatchLine("C:");
    ASSERT_TRUE(session.Run()) << session.Failure();

    const DosRunResult& first = session.Result(all);
    EXPECT_EQ(first.ExitCode, 0);
    EXPECT_TRUE(ScreenHasRow(first.ExitScreen, "Done!"));
    EXPECT_FALSE(ScreenHasRow(first.ExitScreen, "Reading A.EXE . . ."));
    std::string batchAfter = scratch.Path("D-AFTER.IMG"), devicesAfter = scratch.Path("E-AFTER.IMG");
    ASSERT_TRUE(WriteFileText(batchAfter, session.DriveFile("D.IMG")));
    EXPECT_TRUE(ReadImageFile(batchAfter, "A.EXE") == LinuxDosViewer("A.TXT", "Alpha\r\n", Defaults));
    EXPECT_TRUE(ReadImageFile(batchAfter, "B.EXE") == LinuxDosViewer("B.TXT", "Beta\r\n", Defaults));

    const DosRunResult& second = session.Result(withDevice);
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_TRUE(ScreenHasRow(second.ExitScreen, "Skipping CON.TXT: it names a device, not a file"));
    EXPECT_TRUE(ScreenHasRow(second.ExitScreen, "Done, with errors in 1 file(s)."));
    ASSERT_TRUE(WriteFileText(devicesAfter, session.DriveFile("E.IMG")));
    EXPECT_TRUE(ReadImageFile(devicesAfter, "A.EXE") == LinuxDosViewer("A.TXT", "Alpha\r\n", Defaults));
    EXPECT_TRUE(ReadImageFile(devicesAfter, "Z.EXE") == LinuxDosViewer("Z.TXT", "Zulu\r\n", Defaults));
}

// As DIR has it: "*." takes the names without an extension, and '?'s at
// the end of a pattern also stand for no character. HELLO.TXT and HELLO.DOC
// both give HELLO.EXE: one run writes it once.
TEST(DosBatchSafety, PatternsMatchAsDosHasThem) {
    ConverterSession session;
    session.AddFileBytes("README", "No extension\r\n");
    session.AddFileBytes("HELLO.TXT", "Hello\r\n");
    session.AddFileBytes("HELLO.DOC", "Hello as a document\r\n");
    struct Case { const char* pattern; const char* reading; const char* notReading; };
    const Case cases[] = {
        {"*.", "Reading README . . .", "Reading HELLO.TXT . . ."},
        {"README.", "Reading README . . .", "Reading HELLO.TXT . . ."},
        {"HELLO.TXT?", "Reading HELLO.TXT . . .", "Reading HELLO.DOC . . ."},
        {"HELLO.T??", "Reading HELLO.TXT . . .", "Reading HELLO.DOC . . ."},
        {"READM??", "Reading README . . .", "Reading HELLO.TXT . . ."},
    };
    std::vector<size_t> runs;
    for (const Case& c : cases)
        runs.push_back(session.AddRun(std::string("CVMAKE --overwrite ") + c.pattern, AnswerKeys(Defaults)));
    size_t none = session.AddRun("CVMAKE HELLO.?", AnswerKeys(Defaults));
    // Two sources of one viewer: the second is skipped, naming both.
    size_t both = session.AddRun("CVMAKE --overwrite HELLO.*", AnswerKeys(Defaults));
    ASSERT_TRUE(session.Run()) << session.Failure();

    for (size_t i = 0; i < std::size(cases); ++i) {
        const DosRunResult& result = session.Result(runs[i]);
        EXPECT_EQ(result.ExitCode, 0) << cases[i].pattern;
        EXPECT_TRUE(ScreenHasRow(result.ExitScreen, cases[i].reading)) << cases[i].pattern;
        EXPECT_FALSE(ScreenHasRow(result.ExitScreen, cases[i].notReading)) << cases[i].pattern;
    }
    EXPECT_TRUE(ScreenHasRow(session.Result(none).ExitScreen, "No files matching HELLO.?"));
    const DosScreen& twice = session.Result(both).ExitScreen;
    EXPECT_EQ(session.Result(both).ExitCode, 1);
    bool docFirst = ScreenHasRow(twice, "Skipping HELLO.TXT: its viewer HELLO.EXE was written from HELLO.DOC in this run");
    bool txtFirst = ScreenHasRow(twice, "Skipping HELLO.DOC: its viewer HELLO.EXE was written from HELLO.TXT in this run");
    EXPECT_TRUE(docFirst != txtFirst);
}
