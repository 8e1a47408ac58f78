// SPDX-License-Identifier: MIT
// cvmake's Markdown front end: the source read whole, laid out by
// converter/markdown (the parser is a library of the Linux system), and its
// lines appended as every front end's are, within the DocumentText's limits.
#include <string.h>

#include "converter/diagnostics.h"
#include "converter/document_errors.h"
#include "converter/document_lines.h"
#include "converter/file_failures.h"
#include "converter/markdown/markdown_layout.h"
#include "converter/markdown_source.h"
#include "converter/messages.h"
#include "converter/plain_lines.h"
#include "converter/read_source.h"
#include "converter/stop_converter.h"
#include "converter/viewer_image.h"
#include "format/document_text.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/video_memory.h"

// The limits of a Markdown source are those of the DocumentText it lays out
// into; this bound on the source only keeps the memory it takes in bounds.
constexpr uint32_t MaxMarkdownSize = 1048576;

static bool ReadWholeSource(ConverterState& state, FileHandle file, std::string& source) {
    int64_t size = FileSize(file);
    if (size > static_cast<int64_t>(MaxMarkdownSize)) {
        ReportSourceTooLarge(state, "Markdown file too large.  Max size: ", "Markdown file too large: ", size,
                             MaxMarkdownSize);
        return false;
    }
    if (size <= 0) return size == 0;
    MemoryRef block = ObtainMemory(static_cast<uint32_t>(size));
    if (!MemoryObtained(block)) FatalError(state, "Out of memory");
    int32_t count = ReadBlock(file, block, 0, static_cast<uint32_t>(size));
    if (count > 0) {
        source.resize(static_cast<size_t>(count));
        CopyFromMemory(source.data(), block, 0, static_cast<uint32_t>(count));
    }
    ReleaseMemory(block);
    if (count < 0) FileError(state, "Error reading from ", state.SourcePath);
    return count >= 0;
}

// A source that is no file of its own, a viewer, too large or unreadable is
// reported and skipped, as a text file is.
static bool ReadMarkdownSource(ConverterState& state, std::string& source) {
    FileHandle file;
    if (KindOfEntry(state.SourcePath) != EntryKind::File || !OpenFile(state.SourcePath, FileAccess::Read, file)) {
        ReportUnopenedSource(state);
        return false;
    }
    if (IsViewerImage(state, state.SourcePath)) {
        CloseFile(file);
        SkipFile(state, ": it is a viewer already, not a text");
        return false;
    }
    bool read = ReadWholeSource(state, file, source);
    CloseFile(file);
    return read;
}

// Report lines and columns count to 65535.
static uint16_t Reported(uint32_t number) { return number > 65535 ? uint16_t(65535) : static_cast<uint16_t>(number); }

static ShortString ShortText(const std::string& text) {
    ShortString shortText;
    size_t length = text.size() < 255 ? text.size() : 255;
    memcpy(shortText.Data + 1, text.data(), length);
    shortText.Data[0] = static_cast<uint8_t>(length);
    return shortText;
}

static void ReportLayoutWarnings(ConverterState& state, const MarkdownLayout& layout) {
    for (const LayoutWarning& warning : layout.Warnings) {
        uint16_t line = Reported(warning.Line), column = Reported(warning.Column);
        if (warning.ReplacedCharacter != 0) WarnOfReplacedCharacter(state, line, column, warning.ReplacedCharacter);
        else ReportDiagnostic(state.Reports, DiagnosticKind::Warning, line, column, ShortText(warning.Text));
    }
}

// The title line: the print permission's first byte, then the title.
static void PrepareTitleLine(ConverterState& state, const MarkdownLayout& layout, PreparedLine& prepared) {
    constexpr char FirstBytes[] = {'#', 'p', 'f'};
    prepared.Text = ShortString();
    AppendByte(prepared.Text, static_cast<uint8_t>(FirstBytes[static_cast<int>(state.Settings.Print)]));
    AppendText(prepared.Text, ShortText(layout.Title));
    prepared.SourceLine = 1;
    prepared.EntryCount = 0;
}

// A laid-out line cut to 255 bytes still ends in the main attribute: a
// style on at the cut is switched off in its last byte (any switch-off code
// ends any highlight).
static ShortString CutLaidLine(const std::string& text) {
    ShortString line = ShortText(text);
    if (text.size() <= 255) return line;
    uint8_t style = 0;
    for (unsigned i = 1; i <= 255; ++i) {
        uint8_t byte = line[static_cast<uint8_t>(i)];
        if (IsStyleCode(byte)) style = IsStyleSwitchOn(byte) ? byte : 0;
    }
    if (style != 0) line[255] = SwitchOffCodeFor(style);
    return line;
}

// A laid-out line as a prepared one: cut to 255 bytes, runs of eight spaces
// folded into TABs, its menu entry's marker found.
static void PrepareLaidLine(ConverterState& state, const LaidLine& laid, const LaidMenuEntry* entry,
                            PreparedLine& prepared, uint16_t& width) {
    uint16_t dropped = 0;
    ExpandAndFold(CutLaidLine(laid.Text), prepared.Text, dropped, width);
    prepared.SourceLine = Reported(laid.SourceLine);
    prepared.EntryCount = 0;
    if (laid.Text.size() > 255) {
        ShortString text = MakeShortString("line longer than 255 bytes once laid out: ");
        AppendText(text, DecimalText(static_cast<int32_t>(laid.Text.size() - 255)));
        AppendText(text, " bytes cut");
        ReportDiagnostic(state.Reports, DiagnosticKind::Warning, prepared.SourceLine, 0, text);
    }
    if (entry == nullptr) return;
    for (unsigned i = 1; i <= prepared.Text.Length(); ++i) {
        if (prepared.Text[static_cast<uint8_t>(i)] != MenuMarker) continue;
        MenuEntry& menuEntry = prepared.Entries[prepared.EntryCount++];
        menuEntry.Marker = static_cast<uint8_t>(i);
        // Counted over every line of the document, its title line first.
        menuEntry.TargetLine = Reported(entry->TargetLine + 1);
        menuEntry.OnTopRow = true;
        return;
    }
}

static uint32_t LaidLength(const PreparedLine& prepared) {
    uint32_t length = prepared.Text.Length() + 1u;
    for (uint8_t i = 0; i < prepared.EntryCount; ++i) length += DecimalText(TargetNumberFor(prepared.Entries[i])).Length();
    return length;
}

static void ReportTooMuch(ConverterState& state, uint16_t line, const char* consoleHead, const char* what,
                          uint32_t reached, uint32_t limit) {
    ShortString report = MakeShortString("the document lays out into ");
    AppendText(report, DecimalText(static_cast<int32_t>(reached)));
    AppendText(report, what);
    AppendText(report, "; a viewer holds ");
    AppendText(report, DecimalText(static_cast<int32_t>(limit)));
    ReportDocumentError(state, line, 0, consoleHead, ShortString(), report);
}

// The lines go to the TextBuffer while they fit; past the 63000 bytes only
// their size is counted, so that the message names the size reached.
static void AppendLaidLines(ConverterState& state, const MarkdownLayout& layout) {
    PreparedLine prepared;
    PrepareTitleLine(state, layout, prepared);
    uint32_t total = LaidLength(prepared);
    AppendDocumentLine(state, prepared);
    size_t nextEntry = 0;
    uint16_t lastWide = 0, passedAt = 0;
    for (size_t i = 0; i < layout.Lines.size(); ++i) {
        const LaidMenuEntry* entry = nullptr;
        if (nextEntry < layout.MenuEntries.size() && layout.MenuEntries[nextEntry].Line == i)
            entry = &layout.MenuEntries[nextEntry++];
        uint16_t width = 0;
        PrepareLaidLine(state, layout.Lines[i], entry, prepared, width);
        // A table row wrapped onto several lines is one source line: one warning.
        uint16_t room = static_cast<uint16_t>(ScreenColumns - state.Settings.Indent);
        if (width > room && prepared.SourceLine != lastWide) {
            WarnOfWideLine(state, prepared.SourceLine, width);
            lastWide = prepared.SourceLine;
        }
        total += LaidLength(prepared);
        if (total <= MaxTextLength) AppendDocumentLine(state, prepared);
        else if (passedAt == 0) passedAt = prepared.SourceLine;
    }
    if (total > MaxTextLength) ReportTooMuch(state, passedAt, "Too much text", " bytes", total, MaxTextLength);
}

bool PrepareMarkdown(ConverterState& state) {
    std::string source;
    if (!ReadMarkdownSource(state, source)) return false;
    if (!state.Command.Check) {
        WriteNamed("Reading ", state.SourcePath, " . . .");
        ConsoleWriteLine();
    }
    MarkdownLayoutOptions options;
    options.Width = static_cast<uint16_t>(ScreenColumns - state.Settings.Indent);
    MarkdownLayout layout = LayOutMarkdown(source, options);
    ReportLayoutWarnings(state, layout);
    // The title line is a line of the document too.
    size_t lines = layout.Lines.size() + 1;
    if (lines > MaxLines) {
        ReportTooMuch(state, Reported(layout.Lines[MaxLines - 1].SourceLine), "Too many lines", " lines",
                      static_cast<uint32_t>(lines), MaxLines);
        return true;
    }
    StartDocumentText(state);
    AppendLaidLines(state, layout);
    EndDocumentText(state);
    return true;
}
