// SPDX-License-Identifier: MIT
// Text rows 2 to 24: one row, a whole page, and the one-line scroll.
#include "format/document_text.h"
#include "platform/console.h"
#include "toolkit/display.h"
#include "viewer/page_drawing.h"

// The cells of one row gathered into runs of one attribute, so that every run
// reaches video memory through a single WriteAt. Cells past column 80 are dropped.
struct RowCells {
    uint8_t Row;
    uint8_t RunColumn = 1;  // where the gathered run starts
    TextAttr Attr;
    ShortString Run;

    uint16_t Column() const { return RunColumn + Run.Length(); }
};

static void FlushRun(RowCells& cells) {
    WriteAt(cells.RunColumn, cells.Row, cells.Attr, cells.Run);
    cells.RunColumn = static_cast<uint8_t>(cells.Column());
    cells.Run.Data[0] = 0;
}

static void PutCells(RowCells& cells, uint8_t character, uint8_t count) {
    for (; count > 0 && cells.Column() <= LastColumn; --count) AppendByte(cells.Run, character);
}

static void SwitchAttr(RowCells& cells, TextAttr attr) {
    if (attr == cells.Attr) return;
    FlushRun(cells);
    cells.Attr = attr;
    ConsoleSetAttr(attr);
}

void DrawRow(ViewerState& state, uint8_t row, bool forced) {
    if (row == FirstTextRow) ConsoleSetAttr(state.MainAttr);
    RowCells cells{row, 1, ConsoleAttr(), {}};

    // A row past the end of the document stays blank and DrawPos stays.
    bool pastEnd = !forced && state.BottomLine + 1 > state.LineCount;
    if (!pastEnd) {
        PutCells(cells, ' ', state.LeftMargin);
        // Up to the line's CR. Past column 80 nothing more is drawn, but the
        // style codes still count, so the highlight state after the line is
        // that of the whole line.
        while (state.DrawPos <= state.TextLength) {
            uint8_t byte = TextByte(state, state.DrawPos);
            if (byte == LineEnd) break;
            ++state.DrawPos;
            if (byte == Tab) {
                PutCells(cells, ' ', TabWidth);
            } else if (byte == MenuMarker) {
                while (state.DrawPos <= state.TextLength && IsDigit(TextByte(state, state.DrawPos))) ++state.DrawPos;
            } else if (IsStyleCode(byte)) {
                SwitchAttr(cells, IsStyleSwitchOn(byte) ? state.HighlightAttr : state.MainAttr);
            } else {
                PutCells(cells, byte, 1);
            }
        }
        // Steps over the CR; a last line without one ends at the text's end.
        if (state.DrawPos <= state.TextLength) ++state.DrawPos;
    }
    PutCells(cells, ' ', LastColumn);
    FlushRun(cells);
    ++state.BottomLine;
}

void DrawPage(ViewerState& state) {
    for (uint8_t row = FirstTextRow; row <= LastTextRow; ++row) DrawRow(state, row, false);
}

void DrawPageFrom(ViewerState& state, uint16_t topLine) {
    state.BottomLine = topLine - 1;
    state.DrawPos = state.LineIndex[topLine];
    DrawPage(state);
}

uint16_t TopLine(const ViewerState& state) {
    return state.BottomLine > PageRows - 1 ? state.BottomLine - (PageRows - 1) : 1;
}

void ScrollTextArea(bool up) {
    ConsoleSetWindow(1, FirstTextRow, LastColumn, LastTextRow);
    ConsoleGotoXY(1, 1);
    if (up) ConsoleDeleteLine();
    else ConsoleInsertLine();
    ConsoleSetWindow(1, 1, LastColumn, LastRow);
}
