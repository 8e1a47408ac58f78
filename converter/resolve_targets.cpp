// SPDX-License-Identifier: MIT
#include "converter/resolve_targets.h"

#include "converter/document_errors.h"
#include "converter/target_search.h"
#include "converter/working_memory.h"
#include "converter/text_edits.h"
#include "format/document_text.h"

// Each fold takes the leftmost run of eight spaces, wherever it stands, so
// a run of spaces becomes as many TABs as it holds eight spaces, then the rest.
static void FoldSpaces(ShortString& line) {
    ShortString folded;
    unsigned spaces = 0;
    // The loop goes one step past the last byte, so that a run of spaces ending the line is
    // written out too; i is unsigned because a line of 255 bytes takes it to 256.
    for (unsigned i = 1; i <= line.Length() + 1u; ++i) {
        if (i <= line.Length() && line[static_cast<uint8_t>(i)] == ' ') {
            ++spaces;
            continue;
        }
        // A run of 19 spaces gives two TABs and three spaces, a run of seven stays as it is;
        // either way spaces is back at 0 for the next run.
        for (; spaces >= TabWidth; spaces -= TabWidth) AppendByte(folded, Tab);
        for (; spaces > 0; --spaces) AppendByte(folded, ' ');
        if (i <= line.Length()) AppendByte(folded, line[static_cast<uint8_t>(i)]);
    }
    line = folded;
}

void LoadLabelLine(const ConverterState& state, uint16_t lineNumber, ShortString& line) {
    LoadUnmarkedLine(state, lineNumber, line);
    // Trimmed before folding, so that no trailing run of eight spaces is turned into a TAB.
    RemoveTrailingSpaces(line);
    FoldSpaces(line);
}

uint8_t NextMarker(const ShortString& line, uint8_t from) {
    // With a wider i than the position itself, a marker at 255 ends the search at 256 instead of
    // wrapping round to the line's start.
    for (unsigned i = from + 1u; i <= line.Length(); ++i)
        if (line[static_cast<uint8_t>(i)] == MenuMarker) return static_cast<uint8_t>(i);
    return 0;
}

bool NeedsTarget(const ShortString& line, uint8_t marker) {
    // A marker that is the line's last byte counts as needing a target, so it goes to ResolveEntry
    // and not to the line-number check.
    return !(marker < line.Length() && IsDigit(line[static_cast<uint8_t>(marker + 1)]));
}

// A line's k-th marker (from 1) in its stored form, for the column the author sees.
static uint16_t MarkerColumn(const ConverterState& state, uint16_t lineNumber, uint8_t k) {
    // Folding shifts positions, so one found in the label line does not fit the stored line. Only
    // spaces differ between the two, so counting markers reaches the same one in both.
    ShortString stored;
    LoadUnmarkedLine(state, lineNumber, stored);
    uint8_t marker = 0;
    for (uint8_t i = 0; i < k; ++i) marker = NextMarker(stored, marker);
    return EditorColumn(stored, marker);
}

static void Warn(ConverterState& state, uint16_t line, uint16_t column, const ShortString& text) {
    ReportDiagnostic(state.Reports, DiagnosticKind::Warning, line, column, text);
}

static ShortString Quoted(const char* head, const ShortString& label) {
    ShortString text = MakeShortString(head);
    AppendByte(text, '"');
    AppendShownLabel(text, label);
    AppendByte(text, '"');
    return text;
}

// The viewer's lines: a title line is none of them.
static uint16_t ViewerLineCount(const ConverterState& state) {
    ShortString first;
    if (state.Lines.Count > 0) LoadLineCopy(state.Lines.Line[0], first);
    bool title = first.Length() > 0 && StartsTitleLine(first[1]);
    return static_cast<uint16_t>(state.Lines.Count - (title ? 1 : 0));
}

// Digits after the marker name the line: past the document's end, a jump shows its last page.
static void CheckLineNumber(ConverterState& state, const ShortString& line, uint8_t marker, uint16_t lineNumber,
                            uint16_t column) {
    uint32_t number = 0;
    // Digits past the sixth are dropped, so a long string of them cannot overflow: 1234567 is held
    // as 123456, still above any 16-bit line count.
    for (unsigned i = marker + 1u; i <= line.Length() && IsDigit(line[static_cast<uint8_t>(i)]); ++i)
        if (number < 100000) number = number * 10 + (line[static_cast<uint8_t>(i)] - '0');
    uint16_t count = ViewerLineCount(state);
    if (number <= count) return;
    ShortString text = MakeShortString("line-number target ");
    AppendText(text, DecimalText(static_cast<int32_t>(number)));
    AppendText(text, " is past the document's last line, ");
    AppendText(text, DecimalText(count));
    Warn(state, lineNumber, column, text);
}

// A label stops at the first '.', '!', '?', '(', '[' or '{': where one of
// these stands inside the words the entry shows ("1.4", "name (beta)"), the
// target is only the part before it.
static bool EndsInsideWords(const ShortString& line, uint16_t stop) {
    // A stop past the end means that no stop character cut the label: it ran to the end of the
    // line.
    if (stop > line.Length()) return false;
    uint8_t end = line[static_cast<uint8_t>(stop)];
    if (end == '(' || end == '[' || end == '{') return true;
    if (stop == line.Length()) return false;
    uint8_t next = line[static_cast<uint8_t>(stop + 1)];
    // In "1.4" the '.' is followed by a digit, so the label ends inside the words; in "Help. More"
    // a space follows, and the '.' is plain punctuation.
    return IsDigit(next) || (UpperCaseByte(next) >= 'A' && UpperCaseByte(next) <= 'Z');
}

static void ResolveEntry(ConverterState& state, const ShortString& line, uint8_t marker, uint16_t lineNumber,
                         uint16_t column) {
    uint16_t stop = 0;
    ShortString label = LabelAfterMarker(line, marker, &stop);
    // The search uses the upper-case key, while label keeps the author's spelling for the
    // messages.
    ShortString key = UpperCaseCopy(label);
    TargetFound target = FindTarget(state, key);
    if (target.Line == 0) {
        ShortString text = label.Length() == 0 ? MakeShortString("this menu entry has no label to find")
                                               : Quoted("target text not found: no line holds ", label);
        if (label.Length() > 0) AppendText(text, " between '<' and '>'");
        ReportDocumentError(state, lineNumber, column, "Target text not found", label, text);
        return;
    }
    MarkTarget(state, target);
    // The second search starts on the line after the target, so a label bracketed twice on one
    // line gives no warning, and of several later lines only the first found is named.
    TargetFound again = FindTarget(state, key, static_cast<uint16_t>(target.Line + 1));
    if (again.Line != 0) {
        ShortString text = Quoted("label ", label);
        AppendText(text, " is bracketed on lines ");
        AppendText(text, DecimalText(target.Line));
        AppendText(text, " and ");
        AppendText(text, DecimalText(again.Line));
        AppendText(text, ": the first, line ");
        AppendText(text, DecimalText(target.Line));
        AppendText(text, ", is the target");
        Warn(state, lineNumber, column, text);
    }
    if (EndsInsideWords(line, stop)) {
        ShortString text = MakeShortString("the label ends at '");
        AppendByte(text, line[static_cast<uint8_t>(stop)]);
        AppendText(text, Quoted("': the target is ", label));
        Warn(state, lineNumber, column, text);
    }
}

void ResolveLabelTargets(ConverterState& state) {
    for (uint16_t lineNumber = 1; lineNumber <= state.Lines.Count; ++lineNumber) {
        ShortString line;
        LoadLineCopy(state.Lines.Line[lineNumber - 1], line);
        // Lines without a marker are left here, before the work of trimming and folding.
        if (!HoldsByte(line, MenuMarker)) continue;
        LoadLabelLine(state, lineNumber, line);
        // k counts every marker, those followed by digits included, because MarkerColumn steps
        // over them all to find the same one.
        uint8_t k = 0;
        for (uint8_t marker = NextMarker(line, 0); marker != 0; marker = NextMarker(line, marker)) {
            uint16_t column = MarkerColumn(state, lineNumber, ++k);
            if (NeedsTarget(line, marker)) ResolveEntry(state, line, marker, lineNumber, column);
            else CheckLineNumber(state, line, marker, lineNumber, column);
        }
    }
}
