// SPDX-License-Identifier: MIT
// The DOS viewer and the Linux viewer on the same document with the same
// keys, for the DOS tests' strongest check: their screens are the same, cell
// for cell.
//
//   TestDocument document{NumberedLines(100)};
//   DosKeys keys = DosKeys().Extended(ScanPgDn).Snap().Esc();
//   DosBoxSession session;
//   size_t run = AddViewerRun(session, "PAGES", document, keys);
//   ASSERT_TRUE(session.Run()) << session.Failure();
//   ExpectSameRun(session.Result(run), RunLinuxViewer(document, keys));
#pragma once
#include <stdint.h>

#include <string>
#include <utility>
#include <vector>

#include "dos/dosbox_session.h"
#include "format/colour_sets.h"
#include "support/scratch_files.h"

// A document as a viewer carries it: DocumentText as it is (CR line ends,
// tabs, style codes, menu markers) and the block's settings.
struct TestDocument {
    explicit TestDocument(std::string text, uint16_t capacityClass = 100)
        : Text(std::move(text)), CapacityClass(capacityClass) {}

    std::string Text;
    uint16_t CapacityClass;
    uint8_t LeftMargin = 0;
    ColourSet Colours = {0x70, 0x07, 0x0E};  // set 0, as the converter writes it by default
    int32_t StoredLength = -1;               // -1: the text length + 1, as the converter writes it
};

// The built DOS viewer of the document's class with the document patched in
// as the converter does it; empty when the build cannot be read.
std::string DosViewerBytes(const TestDocument& document);

// Puts NAME.EXE with the document on drive C: and runs "C:\NAME.EXE arguments".
size_t AddViewerRun(DosBoxSession& session, const std::string& name, const TestDocument& document,
                    const DosKeys& keys, const std::string& arguments = "");

// The Linux viewer, run in this process on the document with the same keys
// (from the same script, in the same order), its video memory recorded at
// each Snap as the key feeder records the DOS screen. display is what
// CORVANE_DISPLAY names (vga, ega, cga, mono); files it writes go to
// directory.
DosRunResult RunLinuxViewer(const TestDocument& document, const DosKeys& keys, const char* display = "vga",
                            const std::vector<std::string>& arguments = {}, const std::string& directory = "/tmp");

// The cells and the cursor of every recorded screen, and the exit code, are
// the same in both runs.
void ExpectSameRun(const DosRunResult& dos, const DosRunResult& linux);

// One viewer run: NAME.EXE (NAME at most 8 characters) with its document,
// keys and command-line arguments.
struct ViewerCase {
    ViewerCase(std::string name, TestDocument document, DosKeys keys, std::string arguments = "")
        : Name(std::move(name)), Document(std::move(document)), Keys(std::move(keys)), Arguments(std::move(arguments)) {}

    std::string Name;
    TestDocument Document;
    DosKeys Keys;
    std::string Arguments;
};

// Every case run in one DOSBox start on machine (svga_s3, ega, cga or
// hercules) and in the Linux viewer on the display that machine has, with
// the same screens expected of each.
//
//   ComparedRuns runs("hercules");
//   ASSERT_TRUE(runs.Run(cases));
//   EXPECT_EQ(runs.Dos(0).ExitCode, 0);
//   EXPECT_EQ(runs.DosFile("OUTFILE"), runs.LinuxFile("OUTFILE"));
class ComparedRuns {
public:
    explicit ComparedRuns(const std::string& machine = "svga_s3") : Machine(machine), Session(machine) {}

    // False when DOSBox failed (the failure is reported).
    bool Run(const std::vector<ViewerCase>& cases);
    // The DOS results, in the order of the cases.
    const DosRunResult& Dos(size_t run) const { return Session.Result(run); }
    // The files the runs wrote: on drive C:, and where the Linux viewer worked.
    std::string DosFile(const std::string& name) const { return Session.DriveFile(name); }
    std::string LinuxFile(const std::string& name) const { return ReadFileText(LinuxDirectory.Path(name)); }

private:
    std::string Machine;
    DosBoxSession Session;
    ScratchDirectory LinuxDirectory{"corvane-linux-viewer-"};
};

// count lines "L1" to "Lcount", each ended by CR.
std::string NumberedLines(int count);
