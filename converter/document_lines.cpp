// SPDX-License-Identifier: MIT
#include "converter/document_lines.h"

#include "converter/document_errors.h"
#include "format/document_text.h"
#include "platform/console.h"
#include "platform/memory.h"

// The target is shown this many lines below the top text row.
constexpr uint16_t TargetLinesAbove = 5;
constexpr uint16_t SpinnerEvery = 20;
constexpr char SpinnerMarks[] = "|/-\\|/-\\";  // states 1 to 8
constexpr char ProgressText[] = "Processing . . . ";

uint16_t TargetNumberFor(const MenuEntry& entry) {
    // The viewer counts its lines after the title line, which the target line counts.
    uint16_t linesAbove = entry.OnTopRow ? 1 : TargetLinesAbove;
    return entry.TargetLine > linesAbove ? static_cast<uint16_t>(entry.TargetLine - linesAbove) : 1;
}

// Has to run before a file's first AppendDocumentLine: it also clears TextFull and the line count,
// which would otherwise carry over from the file before. The buffer's old bytes stay and are
// overwritten.
void StartDocumentText(ConverterState& state) {
    state.TextLength = 0;
    state.Progress = DocumentProgress();
    if (state.Command.Check) return;
    ConsoleWrite(ProgressText);
    ConsoleWriteChar(static_cast<uint8_t>(SpinnerMarks[0]));
}

// A report ends the progress line; the next mark starts it again.
static void TurnSpinner(DocumentProgress& progress) {
    // State 8 goes back to 1, so the index below stays within the eight marks.
    progress.Spinner = static_cast<uint8_t>(progress.Spinner % 8 + 1);
    // Column 1 means that no mark stands on this line; otherwise the backspace lets the new mark
    // replace the old one.
    if (ConsoleWhereX() == 1) ConsoleWrite(ProgressText);
    else ConsoleWriteChar(8);
    ConsoleWriteChar(static_cast<uint8_t>(SpinnerMarks[progress.Spinner - 1]));
}

// The line with its entries' digits; false when they pass its 255 bytes.
static bool InsertTargetNumbers(ConverterState& state, const PreparedLine& prepared, ShortString& line) {
    line = prepared.Text;
    // Markers are positions in the text without digits, so shift adds the digits already inserted.
    // With markers at 3 and 10 and a first number of 29, the second number goes in at 10 + 2 + 1 =
    // 13. This holds only while entries are in marker order.
    unsigned shift = 0;
    for (uint8_t i = 0; i < prepared.EntryCount; ++i) {
        const MenuEntry& entry = prepared.Entries[i];
        if (entry.TargetLine == 0) continue;
        ShortString digits = DecimalText(TargetNumberFor(entry));
        // Cut at the line's 255 bytes, the digits would name another line.
        if (line.Length() + digits.Length() > 255) {
            ShortString report = MakeShortString("no room for this entry's target number: the line would pass 255 bytes");
            ReportDocumentError(state, prepared.SourceLine, entry.Column, "Line too long for its target number",
                                ShortString(), report);
            return false;
        }
        InsertBytes(line, static_cast<uint8_t>(entry.Marker + shift + 1), digits);
        shift += digits.Length();
    }
    return true;
}

static void AppendLine(ConverterState& state, const ShortString& line, uint16_t sourceLine) {
    // The 1 is the CR: at 62990 bytes a line of 9 still fits, one of 10 does not.
    if (state.TextLength + line.Length() + 1u > MaxTextLength) {
        state.Progress.TextFull = true;
        ShortString report = MakeShortString("too much text: the document passes 63000 bytes here");
        ReportDocumentError(state, sourceLine, 0, "Too much text", ShortString(), report);
        return;
    }
    // TextLength is also the offset of the next free byte, as DocumentText byte 1 is at offset 0.
    CopyToMemory(state.TextBuffer, state.TextLength, line.Data + 1, line.Length());
    state.TextLength = static_cast<uint16_t>(state.TextLength + line.Length());
    uint8_t lineEnd = LineEnd;
    CopyToMemory(state.TextBuffer, state.TextLength, &lineEnd, 1);
    ++state.TextLength;
}

void AppendDocumentLine(ConverterState& state, const PreparedLine& prepared) {
    DocumentProgress& progress = state.Progress;
    // Lines are counted even when they are dropped, so the spinner keeps turning to the document's
    // end.
    ++progress.LinesAppended;
    if (!state.Command.Check && progress.LinesAppended % SpinnerEvery == 0) TurnSpinner(progress);
    // Stops before any further report, so a text that is too long is reported once.
    if (progress.TextFull) return;
    if (prepared.EntryCount == 0) return AppendLine(state, prepared.Text, prepared.SourceLine);
    ShortString line;
    if (InsertTargetNumbers(state, prepared, line)) AppendLine(state, line, prepared.SourceLine);
}

void EndDocumentText(ConverterState& state) {
    if (!state.Command.Check && ConsoleWhereX() != 1) ConsoleWriteLine();
}
