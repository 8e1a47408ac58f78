// SPDX-License-Identifier: MIT
// A DOS viewer as cvmake writes it (CORVANE_TARGET=dos), of the sample
// manual and of the Markdown guide, in DOSBox: the same screens as the Linux
// viewer shows for the document in its block.
#include <gtest/gtest.h>

#include "dos/converter_runs.h"
#include "dos/viewer_runs.h"
#include "format/document_block.h"
#include "platform/keyboard.h"
#include "support/scratch_files.h"

// The document a viewer image carries, read from its block.
static TestDocument DocumentIn(const std::string& viewer, uint16_t capacityClass) {
    const std::string marker(reinterpret_cast<const char*>(BlockMarker), BlockMarkerLength);
    size_t at = viewer.find(marker);
    uint32_t capacity = CapacityOf(capacityClass);
    if (at == std::string::npos || at < BlockMarkerStart ||
        BlockStartOf(static_cast<uint32_t>(at)) + DocumentBlockSize(capacity) > viewer.size())
        return TestDocument("");
    uint32_t block = BlockStartOf(static_cast<uint32_t>(at));
    DocumentSettings settings = ReadDocumentSettings(reinterpret_cast<const uint8_t*>(viewer.data()) + block, capacity);
    TestDocument document(viewer.substr(block + BlockText, settings.StoredLength - 1), capacityClass);
    document.LeftMargin = settings.LeftMargin;
    document.Colours = settings.Colours;
    return document;
}

// The document of the DOS viewer cvmake writes from an example stored as
// name, its viewer viewerName; what cvmake wrote must be the DOS build with
// this document in it. Empty when it is not.
static TestDocument ConvertedExample(const ScratchDirectory& directory, const std::string& example,
                                     const std::string& name, const std::string& viewerName) {
    WriteFileText(directory.Path(name), ReadFileText(CORVANE_SOURCE_DIR "/examples/" + example));
    if (RunCvmakeForDos(directory.Path(), name, "N\rN") != 0) return TestDocument("");
    std::string viewer = ReadFileText(directory.Path(viewerName));
    TestDocument document = DocumentIn(viewer, 100);
    return viewer.substr(0, 2) == "MZ" && viewer == DosViewerBytes(document) ? document : TestDocument("");
}

TEST(ConvertedDosViewer, SampleManualShowsWhatTheLinuxViewerShows) {
    ScratchDirectory directory;
    TestDocument document = ConvertedExample(directory, "manual.txt", "MANUAL.TXT", "MANUAL.EXE");
    ASSERT_FALSE(document.Text.empty());

    const std::vector<ViewerCase> cases = {
        {"MANUAL", document,
         DosKeys().Snap().Text("3").Snap().Extended(ScanAlt0).Text("f").Text("printer").Enter().Snap()
             .Extended(ScanEnd).Snap().Esc()},
    };
    ComparedRuns runs;
    ASSERT_TRUE(runs.Run(cases));
    EXPECT_EQ(runs.Dos(0).Screens[0].TrimmedRow(1).substr(0, 7), "Corvane");
}

// The Markdown guide: its main menu from the table of contents, Alt-3 to a
// heading, a digit of the page's own sub-menu, find through bold codes.
TEST(ConvertedDosViewer, MarkdownGuideShowsWhatTheLinuxViewerShows) {
    ScratchDirectory directory;
    TestDocument document = ConvertedExample(directory, "guide.md", "GUIDE.MD", "GUIDE.EXE");
    ASSERT_FALSE(document.Text.empty());

    const std::vector<ViewerCase> cases = {
        {"GUIDE", document,
         DosKeys().Snap().Extended(ScanAlt1 + 2).Snap().Extended(ScanAlt0).Snap().Text("f").Text("strong emphasis")
             .Enter().Snap().Extended(ScanEnd).Text("1").Snap().Esc()},
    };
    ComparedRuns runs;
    ASSERT_TRUE(runs.Run(cases));
    EXPECT_EQ(runs.Dos(0).Screens[0].TrimmedRow(1).substr(0, 22), "Corvane Markdown guide");
    EXPECT_EQ(runs.Dos(0).Screens[1].TrimmedRow(2), "Code");
}
