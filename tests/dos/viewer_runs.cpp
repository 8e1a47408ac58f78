// SPDX-License-Identifier: MIT
#include "dos/viewer_runs.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <memory>

#include "format/document_block.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/linux/service_start.h"
#include "platform/linux/test_hooks.h"
#include "platform/video_memory.h"
#include "support/scratch_files.h"
#include "support/viewer_services.h"
#include "viewer/run_viewer.h"

#ifndef CORVANE_DOS_VIEWER_DIR
#error "CORVANE_DOS_VIEWER_DIR must name the folder of the DOS viewer builds (CVVIEW100.EXE ...)"
#endif

// Puts one document and one key script through two viewers and compares what they show. The DOS
// side patches the document into a built program and queues it in a DOSBox session; the Linux side
// calls RunViewer in this process, where the key functions below feed it from the shared Script
// and record its screens. ComparedRuns::Run queues every case, starts the session once, then makes
// each Linux run and compares it with its DOS result. Both sides take the block's settings from
// SettingsOf, so a deliberately wrong length reaches both alike.
static DocumentSettings SettingsOf(const TestDocument& document) {
    DocumentSettings settings;
    settings.LeftMargin = document.LeftMargin;
    // A StoredLength of 0 or more goes in unchanged, whatever the text's size, so a test can store
    // 65535 for a short text; at -1 a text of 10 bytes stores 11.
    settings.StoredLength = static_cast<uint16_t>(
        document.StoredLength >= 0 ? document.StoredLength : static_cast<int32_t>(document.Text.size()) + 1);
    settings.Colours = document.Colours;
    return settings;
}

std::string DosViewerBytes(const TestDocument& document) {
    std::string image =
        ReadFileText(std::string(CORVANE_DOS_VIEWER_DIR) + "/CVVIEW" + std::to_string(document.CapacityClass) + ".EXE");
    uint32_t capacity = CapacityOf(document.CapacityClass);
    size_t marker = image.find(reinterpret_cast<const char*>(BlockMarker), 0, BlockMarkerLength);
    // The tests run left to right: BlockStartOf is reached only with a marker that was found at
    // least BlockMarkerStart bytes in. A text above the capacity must stop here, or the count of
    // padding spaces below would wrap round.
    if (marker == std::string::npos || document.Text.size() > capacity ||
        marker < BlockMarkerStart || BlockStartOf(marker) + DocumentBlockSize(capacity) > image.size())
        return "";
    size_t blockStart = BlockStartOf(marker);
    // Padded to the full capacity, the text replaces exactly as many bytes as it brings, so the
    // image keeps its size and what follows the buffer stays in place.
    std::string buffer = document.Text + std::string(capacity - document.Text.size(), ' ');
    image.replace(blockStart + BlockText, capacity, buffer);
    WriteDocumentSettings(reinterpret_cast<uint8_t*>(image.data()) + blockStart, capacity, SettingsOf(document));
    return image;
}

size_t AddViewerRun(DosBoxSession& session, const std::string& name, const TestDocument& document,
                    const DosKeys& keys, const std::string& arguments) {
    std::string image = DosViewerBytes(document);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is noted
    // and the run is still queued.
    EXPECT_FALSE(image.empty()) << "no DOS viewer of class " << document.CapacityClass;
    session.AddFileBytes(name + ".EXE", image);
    // With its path and extension, so that no command of the shell's own
    // (HELP, TYPE, ...) takes its place.
    std::string command = "C:\\" + name + ".EXE";
    return session.AddRun(arguments.empty() ? command : command + " " + arguments, keys);
}

// The Linux run's keyboard: the script, with the screen recorded at each Snap.
namespace {

// The pointers are borrowed from the run in progress: Words from the caller's keys, Result from
// RunLinuxViewer's own result. Next is the first word not yet used.
struct ScriptedKeys {
    const std::vector<uint16_t>* Words = nullptr;
    size_t Next = 0;
    DosRunResult* Result = nullptr;
};

// ReadKeyExt takes no parameters, so the script reaches it through this variable; each Linux run
// sets it anew before the viewer starts.
ScriptedKeys Script;

// The cursor's start and end lines are not filled in, and ExpectSameScreen does not compare them.
DosScreen LinuxScreen() {
    DosScreen screen;
    screen.VideoMode = BiosVideoMode();
    ScreenPosition cursor = BiosCursorPosition();
    screen.CursorColumn = cursor.Column;
    screen.CursorRow = cursor.Row;
    for (uint16_t offset = 0; offset < VideoMemorySize; ++offset) screen.Cells[offset] = VideoMemoryByte(offset);
    return screen;
}

}  // namespace

// The DOS viewer reads a key only when the feeder has put one into the
// empty BIOS buffer, so between two reads no key is ever waiting.
bool KeyPressed() { return false; }

// A timed message shows during a delay, which the Linux run skips: its
// screen is not recorded.
BiosKey ReadKeyExt() {
    const std::vector<uint16_t>& words = *Script.Words;
    // Tokens are handled when the viewer asks for its next key, so a snap shows the screen as the
    // key before it left it. A timed snap takes two words: one is stepped over in its branch, the
    // other by the loop.
    for (; Script.Next < words.size(); ++Script.Next) {
        if (words[Script.Next] == FeederSnapToken) Script.Result->Screens.push_back(LinuxScreen());
        else if (words[Script.Next] == FeederTimedSnapToken) ++Script.Next;
        else break;
    }
    // Esc lets a viewer that still wants keys come to its end, and KeysUsedUp records that it
    // asked for more than the script had.
    if (Script.Next >= words.size()) {
        Script.Result->KeysUsedUp = true;
        return BiosKey{KeyEsc, false};
    }
    uint16_t word = words[Script.Next++];
    // A low byte of 0 marks an extended key, whose code is in the high byte: 0x5100 gives 0x51
    // with true, while 0x1C0D gives 0x0D with false.
    if ((word & 0xFF) == 0) return BiosKey{static_cast<uint8_t>(word >> 8), true};
    return BiosKey{static_cast<uint8_t>(word & 0xFF), false};
}

bool InputEnded() { return false; }

DosRunResult RunLinuxViewer(const TestDocument& document, const DosKeys& keys, const char* display,
                            const std::vector<std::string>& arguments, const std::string& directory) {
    DosRunResult result;
    Script = ScriptedKeys{&keys.KeyWords(), 0, &result};

    std::vector<std::string> argumentText = {"VIEWER"};
    argumentText.insert(argumentText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argumentPointers;
    // The pointers lead into the strings of argumentText, which must not change or go away while
    // they are in use. The null at the end closes the list as in main's argv.
    for (std::string& argument : argumentText) argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);

    char here[4096];
    // The working directory belongs to the whole process, so it is remembered here and restored
    // after the run. On failure the viewer is not started and Ended is not set.
    if (getcwd(here, sizeof here) == nullptr || chdir(directory.c_str()) != 0) {
        ADD_FAILURE() << "cannot work in " << directory;
        return result;
    }
    setenv("CORVANE_DISPLAY", display, 1);
    setenv("CORVANE_PRINTER", "/nonexistent/lp0", 1);  // as DOSBox: no printer
    SkipConsoleDelays(true);
    StartProcess(static_cast<int>(argumentText.size()), argumentPointers.data());
    StartViewerServices();

    uint32_t capacity = CapacityOf(document.CapacityClass);
    // Spaces fill the buffer behind the text, as in the DOS image, so a stored length beyond the
    // text finds the same bytes in both. The text must be no longer than the capacity.
    std::vector<uint8_t> buffer(capacity, ' ');
    std::copy(document.Text.begin(), document.Text.end(), buffer.begin());
    DocumentSource source;
    source.Text = TextRefOf(buffer.data());
    source.Capacity = capacity;
    source.Settings = SettingsOf(document);
    auto state = std::make_unique<ViewerState>();
    result.ExitCode = static_cast<uint8_t>(RunViewer(*state, source));
    result.Ended = true;
    result.ExitScreen = LinuxScreen();
    if (chdir(here) != 0) ADD_FAILURE() << "cannot go back to " << here;
    return result;
}

static void ExpectSameScreen(const DosScreen& dos, const DosScreen& linux, const std::string& which) {
    for (uint8_t row = 1; row <= 25; ++row) {
        EXPECT_EQ(dos.RowText(row), linux.RowText(row)) << which << ", row " << int(row);
        for (uint8_t column = 1; column <= 80; ++column)
            if (dos.AttrAt(column, row) != linux.AttrAt(column, row)) {
                // The casts to int print numbers where a uint8_t would print a character.
                ADD_FAILURE() << which << ", row " << int(row) << " column " << int(column) << ": attribute "
                              << std::hex << int(dos.AttrAt(column, row)) << " on DOS, "
                              << int(linux.AttrAt(column, row)) << " on Linux";
                // One report a row is enough; a title bar in the wrong colour would otherwise give
                // 80.
                break;
            }
    }
    EXPECT_EQ(dos.CursorColumn, linux.CursorColumn) << which;
    EXPECT_EQ(dos.CursorRow, linux.CursorRow) << which;
}

void ExpectSameRun(const DosRunResult& dos, const DosRunResult& linux) {
    // Stops before the loop, which indexes both lists by the DOS count.
    ASSERT_EQ(dos.Screens.size(), linux.Screens.size());
    for (size_t i = 0; i < dos.Screens.size(); ++i)
        ExpectSameScreen(dos.Screens[i], linux.Screens[i], "screen " + std::to_string(i + 1));
    ExpectSameScreen(dos.ExitScreen, linux.ExitScreen, "the screen at the end");
    EXPECT_EQ(dos.ExitCode, linux.ExitCode);
    EXPECT_EQ(dos.KeysUsedUp, linux.KeysUsedUp);
}

// Any other machine, svga_s3 among them, counts as vga.
static const char* DisplayOf(const std::string& machine) {
    if (machine == "hercules") return "mono";
    if (machine == "cga") return "cga";
    if (machine == "ega") return "ega";
    return "vga";
}

bool ComparedRuns::Run(const std::vector<ViewerCase>& cases) {
    std::vector<size_t> runs;
    for (const ViewerCase& c : cases) runs.push_back(AddViewerRun(Session, c.Name, c.Document, c.Keys, c.Arguments));
    if (!Session.Run()) {
        ADD_FAILURE() << Session.Failure();
        return false;
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        std::vector<std::string> arguments;
        // Splits at spaces and drops empty parts: "3 4" gives "3" from 0 to 1, then "4" from 2 to
        // 3, and start 4 ends the loop.
        for (size_t start = 0; start < cases[i].Arguments.size();) {
            size_t end = cases[i].Arguments.find(' ', start);
            if (end == std::string::npos) end = cases[i].Arguments.size();
            if (end > start) arguments.push_back(cases[i].Arguments.substr(start, end - start));
            start = end + 1;
        }
        // The cases share one Linux directory and run in order, so a later case can meet a file an
        // earlier one wrote, as on drive C:.
        ExpectSameRun(Session.Result(runs[i]),
                      RunLinuxViewer(cases[i].Document, cases[i].Keys, DisplayOf(Machine), arguments, LinuxDirectory.Path()));
    }
    // Differing screens are reported as test failures but do not make this false.
    return true;
}

std::string NumberedLines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += "L" + std::to_string(line) + "\r";
    return text;
}
