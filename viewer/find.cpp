// SPDX-License-Identifier: MIT
#include "viewer/find.h"

#include "format/document_text.h"
#include "toolkit/display.h"
#include "toolkit/viewer_line_editor.h"
#include "viewer/ask_yes_no.h"
#include "viewer/page_drawing.h"

constexpr TextAttr SearchingAttr = MakeAttr(15, 1);
constexpr uint8_t FindFieldColumn = 7;
// A found line goes to row 12, the middle of the page, once it is far enough down.
constexpr uint16_t MiddleLine = 11;
constexpr uint8_t MiddleRow = 12;

static TextAttr FindAttr() { return IsColourDisplay() ? MakeAttr(10, 1) : MakeAttr(0, 7); }

// The scan from the byte after start to the end of the indexed lines: true
// with last set to the match's last character. Style codes are looked
// through; a menu marker and its digits break a match and are never compared.
// A match is tried from every character, so one that begins inside a failed
// partial match is found too ("ab" in "aab"); the key's 28 characters bound
// the work per character.
static bool ScanForKey(const ViewerState& state, const ShortString& key, uint16_t start, uint16_t& last) {
    // Lines past a full line index are never shown, so nothing is found there.
    uint16_t end = state.LineIndex[state.LineCount + 1] - 1;
    if (end > state.TextLength) end = state.TextLength;
    uint16_t j = start;
    while (j < end) {
        ++j;
        if (TextByte(state, j) == MenuMarker) {
            while (j < end && IsDigit(TextByte(state, j + 1))) ++j;
            continue;
        }
        // The key holds typed characters only: a marker or a line end never matches it.
        uint8_t k = 1;
        for (uint16_t p = j; p <= end; ++p) {
            uint8_t byte = TextByte(state, p);
            if (IsStyleCode(byte)) continue;
            if (UpperCaseByte(byte) != key[k]) break;
            if (++k > key.Length()) {
                last = p;
                return true;
            }
        }
    }
    return false;
}

// The line holding position: LineIndex[line] <= position < LineIndex[line + 1].
static uint16_t LineOfPosition(const ViewerState& state, uint16_t position) {
    uint16_t low = 1, high = state.LineCount;
    while (low < high) {
        uint16_t middle = low + (high - low + 1) / 2;
        if (state.LineIndex[middle] <= position) low = middle;
        else high = middle - 1;
    }
    return low;
}

static uint8_t RowOfLine(uint16_t line) { return line >= MiddleLine ? MiddleRow : static_cast<uint8_t>(line + 1); }

void FindOrRepeat(ViewerState& state, uint8_t key) {
    if (key == 'F') {
        ShowQuestion("Find: ");
        state.SearchText = EditLine(FindFieldColumn, StatusRow, state.SearchText, SearchTextLimit,
                                    state.SearchAccepted, state.InsertMode, state.MainAttr);
        CutTo(state.SearchText, SearchTextLimit);
        DrawStatusLine(state);
    }
    if (state.SearchText.Length() == 0 || state.SearchAccepted == 0) return;

    ShortString searchKey = UpperCaseCopy(state.SearchText);
    uint16_t start = key == 'F' ? state.TextStart - 1 : state.LastFound;
    WriteAt(1, StatusRow, SearchingAttr, MakeShortString("Searching . . . "));
    uint16_t last = 0;
    bool found = ScanForKey(state, searchKey, start, last);
    DrawStatusLine(state);
    DrawPositionIndicator(state);
    if (!found) {
        ShowTimedMessage(state, "    NOT FOUND  ");
        return;
    }

    state.LastFound = last;
    uint16_t line = LineOfPosition(state, last);
    uint16_t topLine = line >= MiddleLine ? line - (MiddleLine - 1) : 1;
    DrawPageFrom(state, topLine);
    DrawPositionIndicator(state);
    HighlightMatch(state, FindAttr());
}

// The column DrawRow gives the byte at position, walking its line from the
// start: tabs take eight cells; style codes, markers and a marker's digits
// take none. Stops counting once past column 80, where nothing is drawn.
static uint16_t DrawnColumn(const ViewerState& state, uint16_t lineStart, uint16_t position) {
    uint16_t column = state.LeftMargin + 1;
    bool inTarget = false;  // on a marker's digits
    for (uint16_t p = lineStart; p < position && column <= LastColumn; ++p) {
        uint8_t byte = TextByte(state, p);
        if (byte == MenuMarker) {
            inTarget = true;
            continue;
        }
        if (inTarget && IsDigit(byte)) continue;
        inTarget = false;
        if (byte == Tab) column += TabWidth;
        else if (!IsStyleCode(byte)) ++column;
    }
    return column;
}

void HighlightMatch(ViewerState& state, TextAttr attr) {
    uint8_t length = state.SearchText.Length();
    if (length == 0 || state.LastFound < state.TextStart) return;

    // Back from the last character over length non-style bytes to the first one.
    uint16_t first = state.LastFound;
    for (uint8_t counted = 0;;) {
        if (!IsStyleCode(TextByte(state, first))) ++counted;
        if (counted == length || first == state.TextStart) break;
        --first;
    }

    uint16_t line = LineOfPosition(state, state.LastFound);
    uint8_t row = RowOfLine(line);
    uint16_t column = DrawnColumn(state, state.LineIndex[line], first);
    ShortString cell;
    AppendByte(cell, 0);
    for (uint16_t p = first; p <= state.LastFound; ++p) {
        uint8_t byte = TextByte(state, p);
        if (IsStyleCode(byte)) continue;
        if (column <= LastColumn) {
            cell[1] = byte;
            WriteAt(static_cast<uint8_t>(column), row, attr, cell);
        }
        ++column;
    }
}
