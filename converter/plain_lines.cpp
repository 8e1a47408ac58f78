// SPDX-License-Identifier: MIT
#include "converter/plain_lines.h"

#include "converter/diagnostics.h"
#include "converter/resolve_targets.h"
#include "converter/target_search.h"
#include "converter/text_edits.h"
#include "converter/working_memory.h"
#include "format/document_text.h"
#include "platform/video_memory.h"

// Prepares a line of a plain text source for the document. PreparePlainLine works on a copy of the
// stored line: it takes out target brackets, undoubles escaped ones, expands TABs and folds
// blanks, then finds the menu entries and warns of bytes cut or columns off the screen. Each step
// reads what the one before left, so their order counts. Menu labels and reported columns come
// from separate copies of the source line, because positions in the prepared text no longer match
// it.
constexpr uint8_t SectionSign = 0x15;  // shows as a space in the document

void TakeOutTargetBrackets(ShortString& line) {
    if (!HoldsByte(line, TargetOpen)) return;
    // Runs from the end to the start, so that a deletion moves only bytes already looked at.
    for (unsigned i = line.Length(); i >= 1; --i) {
        uint8_t byte = line[static_cast<uint8_t>(i)];
        if (byte == TargetOpen || byte == TargetClose) DeleteBytes(line, static_cast<uint8_t>(i), 1);
    }
}

// A blank or a bracket ends a word, so "<<two words>>" keeps its doubled brackets.
static bool IsWordByte(uint8_t byte) { return byte != ' ' && byte != Tab && byte != '<' && byte != '>'; }

// "<<word>>" is how a text shows "<word>": a word between doubled brackets
// loses one of each.
void ShowEscapedBrackets(ShortString& line) {
    if (!HoldsByte(line, '<')) return;
    unsigned length = line.Length();
    // The shortest match, "<<x>>", takes five bytes, hence the 4.
    for (unsigned i = 1; i + 4 <= length; ++i) {
        if (line[static_cast<uint8_t>(i)] != '<' || line[static_cast<uint8_t>(i + 1)] != '<') continue;
        unsigned end = i + 2;
        while (end <= length && IsWordByte(line[static_cast<uint8_t>(end)])) ++end;
        if (end == i + 2 || end + 1 > length) continue;
        if (line[static_cast<uint8_t>(end)] != '>' || line[static_cast<uint8_t>(end + 1)] != '>') continue;
        // The later bracket goes first, so that i still points at the opening one. "<<ab>>" has
        // end at 5; after both deletions the line is "<ab>" and its closing bracket stands at 4,
        // which is end - 1.
        DeleteBytes(line, static_cast<uint8_t>(end), 1);
        DeleteBytes(line, static_cast<uint8_t>(i), 1);
        length -= 2;
        i = end - 1;  // on the word's closing bracket
    }
}

// Appends to a line that keeps 255 bytes, counting what does not fit.
static inline void Put(ShortString& line, uint8_t byte, uint16_t& dropped) {
    // Data[0] is the length byte; counting past 255 would wrap it to 0 and lose the line.
    if (line.Data[0] == 255) {
        ++dropped;
        return;
    }
    line.Data[++line.Data[0]] = byte;
}

// What each byte is to the expansion: a space or a TAB, a byte the viewer
// shows, or one it hides (style codes, and a menu marker with its digits).
enum class ByteKind : uint8_t { Shown, Space, Tab, Hidden, Marker, Digit };

// A table built at compile time, so that ExpandAndFold sorts each byte with one lookup. A digit
// has a kind of its own because only its place after a menu marker decides whether it is hidden.
struct ByteKinds {
    ByteKind Of[256];
    constexpr ByteKinds() : Of() {
        for (unsigned byte = 0; byte < 256; ++byte) Of[byte] = ByteKind::Shown;
        Of[' '] = ByteKind::Space;
        Of[Tab] = ByteKind::Tab;
        Of[UnderlineOn] = Of[UnderlineOff] = Of[BoldOn] = Of[BoldOff] = Of[ItalicsOn] = Of[ItalicsOff] = ByteKind::Hidden;
        Of[MenuMarker] = ByteKind::Marker;
        for (unsigned digit = '0'; digit <= '9'; ++digit) Of[digit] = ByteKind::Digit;
    }
};

constexpr ByteKinds Kinds;

// Blanks are only counted as they come and written once another byte follows, so those at the end
// of the line vanish. The column keeps counting when Put drops a byte, so width tells how wide the
// line would be uncut.
void ExpandAndFold(const ShortString& line, ShortString& result, uint16_t& dropped, uint16_t& width,
                   uint16_t room, uint16_t* unseenAt) {
    result = ShortString();
    dropped = width = 0;
    if (unseenAt != nullptr) *unseenAt = 0;
    uint16_t column = 0, spaces = 0;
    bool afterMarker = false;
    for (unsigned i = 1; i <= line.Length(); ++i) {
        uint8_t byte = line[static_cast<uint8_t>(i)];
        // Waiting blanks, a full result or a column that has reached the room send the byte to the
        // slower path below, which handles these cases.
        ByteKind kind = Kinds.Of[byte];
        // Most bytes are shown, and most of them follow another.
        if (kind == ByteKind::Shown && spaces == 0 && result.Data[0] < 255 && column != room) {
            result.Data[++result.Data[0]] = byte;
            width = ++column;
            afterMarker = false;
            continue;
        }
        if (kind == ByteKind::Space || kind == ByteKind::Tab) {
            // A TAB reaches to the next multiple of TabStop; from a column already on a multiple
            // it takes a full TabStop.
            uint16_t count = kind == ByteKind::Space ? 1 : static_cast<uint16_t>(TabStop - column % TabStop);
            spaces = static_cast<uint16_t>(spaces + count);
            column = static_cast<uint16_t>(column + count);
            afterMarker = false;
            continue;
        }
        if (spaces > 0) {
            // A run of blanks is stored as TABs of TabWidth cells each and the remainder as
            // spaces, which saves bytes of the 255.
            for (; spaces >= TabWidth; spaces = static_cast<uint16_t>(spaces - TabWidth)) Put(result, Tab, dropped);
            for (; spaces > 0; --spaces) Put(result, ' ', dropped);
        }
        Put(result, byte, dropped);
        // Digits directly after a menu marker are its target and take no column; the first byte of
        // another kind ends that state, and later digits count as shown.
        bool hidden = kind == ByteKind::Hidden || kind == ByteKind::Marker || (afterMarker && kind == ByteKind::Digit);
        afterMarker = kind == ByteKind::Marker || (afterMarker && kind == ByteKind::Digit);
        if (hidden) continue;
        width = ++column;
        if (column == room + 1u && unseenAt != nullptr) *unseenAt = static_cast<uint16_t>(i);
    }
}

// The position in stored of the byte at position in shown, which is stored
// with some bytes taken out: the first bytes that match, one after another.
static uint16_t StoredPosition(const ShortString& stored, const ShortString& shown, uint16_t position) {
    // With stored "<<ab>>", shown "<ab>" and position 3, the matches fall on 1, 3 and 4, so the
    // result is 4.
    uint16_t at = 0;
    for (uint16_t k = 1; k <= position; ++k) {
        ++at;
        while (at < stored.Length() && stored[static_cast<uint8_t>(at)] != shown[static_cast<uint8_t>(k)]) ++at;
    }
    return at;
}

// The entries of the prepared text, marker by marker beside the line its
// labels are read from, which holds the same markers.
static void FindEntries(ConverterState& state, uint16_t lineNumber, PreparedLine& prepared) {
    if (!HoldsByte(prepared.Text, MenuMarker)) return;
    ShortString labels, stored;
    LoadLabelLine(state, lineNumber, labels);
    LoadUnmarkedLine(state, lineNumber, stored);
    uint8_t labelMarker = 0, storedMarker = 0;
    const ShortString& text = prepared.Text;
    for (uint8_t marker = NextMarker(text, 0); marker != 0; marker = NextMarker(text, marker)) {
        labelMarker = NextMarker(labels, labelMarker);
        storedMarker = NextMarker(stored, storedMarker);
        // The markers in labels and stored have moved on before this test, so an entry passed over
        // here does not put the three lines out of step.
        if (!NeedsTarget(labels, labelMarker)) continue;
        MenuEntry& entry = prepared.Entries[prepared.EntryCount++];
        // Marker is a position in the prepared text, while Column below is where the author finds
        // the marker in the source.
        entry.Marker = marker;
        entry.TargetLine = FindTargetLine(state, UpperCaseCopy(LabelAfterMarker(labels, labelMarker)));
        entry.Column = EditorColumn(stored, storedMarker);
    }
}

static void Warn(ConverterState& state, uint16_t line, const char* head, uint16_t number, const char* tail) {
    ShortString text = MakeShortString(head);
    AppendText(text, DecimalText(number));
    AppendText(text, tail);
    ReportDiagnostic(state.Reports, DiagnosticKind::Warning, line, 0, text);
}

void PreparePlainLine(ConverterState& state, uint16_t lineNumber, PreparedLine& prepared) {
    ShortString line;
    // Line numbers start at 1, the array at 0.
    LoadLineCopy(state.Lines.Line[lineNumber - 1], line);
    TakeOutTargetBrackets(line);
    ShowEscapedBrackets(line);
    uint16_t dropped, width, unseenAt;
    ExpandAndFold(line, prepared.Text, dropped, width, ViewerRoom(state), &unseenAt);
    // Done after the folding, so that these spaces are neither joined to the blanks around them
    // nor dropped at the end of the line.
    if (HoldsByte(prepared.Text, SectionSign))
        for (unsigned i = 1; i <= prepared.Text.Length(); ++i)
            if (prepared.Text[static_cast<uint8_t>(i)] == SectionSign) prepared.Text[static_cast<uint8_t>(i)] = ' ';
    prepared.SourceLine = lineNumber;
    prepared.EntryCount = 0;
    // Has to follow the last step that moves bytes in prepared.Text, since each entry records its
    // marker's position there.
    FindEntries(state, lineNumber, prepared);

    if (dropped > 0) Warn(state, lineNumber, "line longer than 255 bytes with its TABs expanded: ", dropped, " bytes cut");
    if (width <= ViewerRoom(state)) return;
    // The column where the author's text leaves the screen.
    ShortString stored;
    LoadUnmarkedLine(state, lineNumber, stored);
    // unseenAt counts in line, the text before expansion, so it is line and not prepared.Text that
    // is matched against the stored source.
    WarnOfWideLine(state, lineNumber, width, EditorColumn(stored, StoredPosition(stored, line, unseenAt)));
}

uint16_t ViewerRoom(const ConverterState& state) { return static_cast<uint16_t>(ScreenColumns - state.Settings.Indent); }

// Tests the width itself, so a caller need not do so first; a line that exactly fills the room
// gives no warning.
void WarnOfWideLine(ConverterState& state, uint16_t lineNumber, uint16_t width, uint16_t column) {
    uint16_t room = ViewerRoom(state);
    if (width <= room) return;
    ShortString text = MakeShortString("line is ");
    AppendText(text, DecimalText(width));
    AppendText(text, " columns wide; the screen shows ");
    AppendText(text, DecimalText(room));
    if (state.Settings.Indent > 0) AppendText(text, " after the indent");
    AppendText(text, ", the rest cannot be seen");
    ReportDiagnostic(state.Reports, DiagnosticKind::Warning, lineNumber, column, text);
}
