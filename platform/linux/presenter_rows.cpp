// SPDX-License-Identifier: MIT
// Painting the changed cells, moving scrolled rows, placing the terminal's cursor.
#include <string.h>

#include "platform/bios_video.h"
#include "platform/shared/cp437.h"
#include "platform/linux/escape_sequences.h"
#include "platform/linux/presenter_state.h"
#include "platform/shared/video_cells.h"

// The most bytes one cell can take: a full colour change and its glyph.
constexpr uint32_t CellRoom = 64;
// A run of blank cells at least this long is erased, not written, where the
// terminal erases in the current background; a run to the end of the row
// (erased with EL, three bytes) from this length on.
constexpr uint8_t ErasedBlankRun = 8;
constexpr uint8_t ErasedBlankRunToEnd = 4;
// Unchanged cells between two changes are written again when there are at
// most this many; a longer gap is jumped with a cursor move.
constexpr uint8_t RewrittenGap = 4;

// The title bar is the row a terminal of 24 rows can do without.
constexpr uint16_t RowsWithoutTitle = ScreenRows - 1;

bool TerminalTooSmall() { return Presenter.Columns < ScreenColumns || Presenter.Rows < RowsWithoutTitle; }

uint8_t VisibleColumns() {
    return Presenter.Columns < ScreenColumns ? static_cast<uint8_t>(Presenter.Columns) : ScreenColumns;
}

uint8_t FirstVisibleRow() { return !TerminalTooSmall() && Presenter.Rows == RowsWithoutTitle ? 2 : 1; }

uint8_t LastVisibleRow() {
    if (!TerminalTooSmall()) return ScreenRows;
    uint16_t rows = Presenter.Rows > 0 ? Presenter.Rows - 1 : 0;
    return rows < ScreenRows ? static_cast<uint8_t>(rows) : ScreenRows;
}

uint16_t TerminalRow(uint8_t row) { return row - FirstVisibleRow() + 1; }

void FlushPresenterOutput() {
    if (PresenterOutput.Length > 0 && !WriteFully(Presenter.Descriptor, PresenterOutput.Bytes, PresenterOutput.Length))
        Presenter.Active = false;  // the terminal has gone; nothing more can be shown
    PresenterOutput.Length = 0;
}

static void SetPen(uint8_t attr) {
    SendPen(PresenterOutput, Presenter.Pen, PenForAttr(attr, Presenter.ShownBlinking), Presenter.TrueColour);
}

// Blank cells around the screen: the border colour as their background,
// bright ones too whatever the blink switch, as a monitor's border shows it.
// The foreground is the one given: the current one, so that only the
// background changes, or that of the text painted next.
static void SetSurroundPen(TerminalPen pen) {
    pen.Background = Presenter.ShownBorder;
    pen.Blink = false;
    SendPen(PresenterOutput, Presenter.Pen, pen, Presenter.TrueColour);
}

// The cursor has moved one cell right; at the terminal's last column it
// stays (autowrap is off), so its place is no longer known for sure.
static void AdvanceCursor() {
    if (Presenter.CursorColumn == 0) return;
    if (Presenter.CursorColumn >= Presenter.Columns) Presenter.CursorColumn = 0;
    else ++Presenter.CursorColumn;
}

static void WriteCell(uint8_t character, uint8_t attr) {
    if (OutputRoom(PresenterOutput) < CellRoom) FlushPresenterOutput();
    SetPen(attr);
    uint8_t glyph[4];
    AppendOutputBytes(PresenterOutput, glyph, Cp437Utf8(character, glyph));
    AdvanceCursor();
}

void PaintTerminalText(uint16_t row, const char* text, uint8_t attr) {
    MovePresenterCursor(row, 1);
    for (uint16_t column = 1; *text != '\0' && column <= Presenter.Columns; ++column, ++text)
        WriteCell(static_cast<uint8_t>(*text), attr);
}

// Spaces from column on to the end of the terminal's row.
static void PaintSurroundRow(uint16_t row, uint16_t column) {
    if (column > Presenter.Columns) return;
    MovePresenterCursor(row, column);
    SetSurroundPen(Presenter.Pen.Pen);
    for (; column <= Presenter.Columns; ++column) {
        if (OutputRoom(PresenterOutput) < CellRoom) FlushPresenterOutput();
        AppendOutputByte(PresenterOutput, ' ');
    }
    // At the terminal's last column the cursor's place is not known for sure.
    Presenter.CursorColumn = 0;
}

void PaintSurround() {
    // A terminal that erases in the current background clears to the border
    // colour at once; on others the erase gives the terminal's own
    // background, and the cells around the screen are written as spaces.
    if (Presenter.BackgroundErase) SetSurroundPen(Presenter.Pen.Pen);
    else AppendOutput(PresenterOutput, AttributesReset);
    AppendOutput(PresenterOutput, ScreenErase);
    if (Presenter.BackgroundErase) return;
    uint16_t screenRows = TerminalRow(LastVisibleRow());
    for (uint16_t row = 1; row <= Presenter.Rows; ++row)
        PaintSurroundRow(row, row <= screenRows ? VisibleColumns() + 1 : 1);
}

uint32_t RowTextUtf8(const uint8_t* cells, uint8_t* out) {
    uint8_t length = ScreenColumns;
    while (length > 0 && (cells[(length - 1) * 2] == ' ' || cells[(length - 1) * 2] == 0)) --length;
    uint32_t count = 0;
    for (uint8_t column = 0; column < length; ++column) count += Cp437Utf8(cells[column * 2], out + count);
    return count;
}

void PaintWindowTitle() {
    const uint8_t* video = VideoMemory();
    if (Presenter.RowKnown[0] && memcmp(PresenterShown, video, ScreenColumns * 2) == 0) return;
    memcpy(PresenterShown, video, ScreenColumns * 2);
    Presenter.RowKnown[0] = true;
    uint8_t title[RowTextRoom];
    uint32_t count = RowTextUtf8(video, title);
    if (count == 0) return;
    AppendOutput(PresenterOutput, WindowTitleStart);
    AppendOutputBytes(PresenterOutput, title, count);
    AppendOutput(PresenterOutput, WindowTitleEnd);
}

static bool IsBlank(uint8_t character) { return character == ' ' || character == 0; }

// Whether two cells look alike: the same character and attribute, or both
// blank on the same background and blinking alike, whatever their
// foreground. The attribute's high four bits are the background and the
// blink, with blinking on or off.
static bool LookAlike(const uint8_t* cell, const uint8_t* other) {
    if (cell[0] == other[0] && cell[1] == other[1]) return true;
    return IsBlank(cell[0]) && IsBlank(other[0]) && ((cell[1] ^ other[1]) & 0xF0) == 0;
}

// A blank cell in the border colour, as an erase with the surround pen leaves
// one; false where no attribute shows that background without blinking (a
// bright border while blinking is on).
static bool ErasedCell(uint8_t* cell) {
    if (Presenter.ShownBlinking && Presenter.ShownBorder > 7) return false;
    cell[0] = ' ';
    cell[1] = static_cast<uint8_t>(Presenter.ShownBorder << 4);
    return true;
}

// A row just erased with the surround pen: known to be blank where the
// terminal erases in the current background, else to be painted whole.
static void NoteRowErased(uint8_t row) {
    uint8_t* shown = PresenterShown + CellOffset(1, row);
    bool known = Presenter.BackgroundErase && ErasedCell(shown);
    for (uint8_t column = 1; known && column < ScreenColumns; ++column) ErasedCell(shown + column * 2);
    Presenter.RowKnown[row - 1] = known;
}

void NoteScreenErased() {
    for (uint8_t row = FirstVisibleRow(); row <= LastVisibleRow(); ++row) NoteRowErased(row);
}

// The region is set only when it changes: it stays between scrolls, and the
// terminal is handed back with it reset.
static void SetScrollRegion(uint16_t top, uint16_t bottom) {
    if (Presenter.RegionTop == top && Presenter.RegionBottom == bottom) return;
    uint32_t margins[2] = {top, bottom};
    AppendControlSequence(PresenterOutput, margins, 2, ScrollRegionFinal);
    Presenter.RegionTop = top;
    Presenter.RegionBottom = bottom;
    // Setting the margins puts the cursor at the top left.
    Presenter.CursorRow = Presenter.CursorColumn = 1;
}

static void ScrollTerminalRows(const PendingScroll& scroll) {
    uint16_t newRow = TerminalRow(scroll.Up ? scroll.Bottom : scroll.Top);
    SetScrollRegion(TerminalRow(scroll.Top), TerminalRow(scroll.Bottom));
    MovePresenterCursor(newRow, 1);
    // The row scrolled in is blank in the current background, beyond the
    // screen's 80 columns too; the cursor stays where it is. The pen takes
    // the foreground of the row's first cell, which is painted next.
    uint8_t firstAttr = VideoMemory()[CellOffset(1, scroll.Up ? scroll.Bottom : scroll.Top) + 1];
    SetSurroundPen(PenForAttr(firstAttr, Presenter.ShownBlinking));
    AppendOutput(PresenterOutput, scroll.Up ? CursorDownScrolling : CursorUpScrolling);
    if (!Presenter.BackgroundErase) PaintSurroundRow(newRow, ScreenColumns + 1);

    // Each row takes the one below (up) or above (down), in an order that
    // reads every row before it is overwritten.
    for (uint8_t step = 0; step < scroll.Bottom - scroll.Top; ++step) {
        uint8_t row = scroll.Up ? scroll.Top + step : scroll.Bottom - step;
        uint8_t source = scroll.Up ? row + 1 : row - 1;
        memcpy(PresenterShown + CellOffset(1, row), PresenterShown + CellOffset(1, source), ScreenColumns * 2);
        Presenter.RowKnown[row - 1] = Presenter.RowKnown[source - 1];
    }
    NoteRowErased(scroll.Up ? scroll.Bottom : scroll.Top);
}

static bool ScrollShown(const PendingScroll& scroll) {
    return scroll.Top < scroll.Bottom && scroll.Top >= FirstVisibleRow() && scroll.Bottom <= LastVisibleRow();
}

void ApplyPendingScrolls() {
    for (uint8_t i = 0; i < Presenter.ScrollCount; ++i)
        if (ScrollShown(Presenter.Scrolls[i])) ScrollTerminalRows(Presenter.Scrolls[i]);
    Presenter.ScrollCount = 0;
}

// The rows beside the scrolls first: the status row after a line's scroll
// keeps the pen the last sync ended with.
void PaintRowsBesideScrolls() {
    for (uint8_t row = FirstVisibleRow(); row <= LastVisibleRow(); ++row) {
        bool beside = true;
        for (uint8_t i = 0; i < Presenter.ScrollCount; ++i) {
            const PendingScroll& scroll = Presenter.Scrolls[i];
            if (ScrollShown(scroll) && row >= scroll.Top && row <= scroll.Bottom) beside = false;
        }
        if (beside) PaintRowChanges(row);
    }
}

static bool CellChanged(const uint8_t* video, const uint8_t* shown, bool known, uint8_t column) {
    uint16_t offset = (column - 1) * 2;
    return !known || !LookAlike(video + offset, shown + offset);
}

// The blank cells that look like the one at column, from it on.
static uint8_t BlankRun(const uint8_t* video, uint8_t column, uint8_t width) {
    const uint8_t* first = video + (column - 1) * 2;
    uint8_t run = 0;
    for (uint8_t c = column; c <= width && IsBlank(video[(c - 1) * 2]) && LookAlike(video + (c - 1) * 2, first); ++c)
        ++run;
    return run;
}

// Whether EL may erase a run of blank cells that ends at the screen's last
// column: the terminal's row ends there too, or the cells beyond it, in the
// border colour, look like the run's.
static bool ErasesToRowEnd(const uint8_t* cell, uint8_t width) {
    uint8_t erased[2];
    return Presenter.Columns <= width || (ErasedCell(erased) && LookAlike(cell, erased));
}

// Whether an erase to the row's end from column on, in the look of cell,
// leaves little to write again that the terminal shows right: no more than
// a gap's worth of such cells in a row, which would be written again
// between changes anyway.
static bool ErasesOnlyChanges(const uint8_t* video, const uint8_t* shown, bool known, uint8_t column, uint8_t width,
                              const uint8_t* cell) {
    uint8_t kept = 0;  // cells in a row that the erase would take away
    for (; column <= width; ++column) {
        bool lost = !CellChanged(video, shown, known, column) && !LookAlike(video + (column - 1) * 2, cell);
        kept = lost ? kept + 1 : 0;
        if (kept > RewrittenGap) return false;
    }
    return true;
}

// Where painting a row's first change at column begins: at column 1 when
// writing the unchanged cells before it again, plain characters in the
// change's colours, takes fewer bytes than the cursor move past them.
static uint8_t PaintingStart(const uint8_t* video, uint8_t row, uint8_t column) {
    for (uint8_t c = 1; c < column; ++c) {
        const uint8_t* cell = video + (c - 1) * 2;
        if (cell[0] < ' ' || cell[0] > '~' || cell[1] != video[(column - 1) * 2 + 1]) return column;
    }
    uint16_t terminalRow = TerminalRow(row);
    return CursorMoveBytes(terminalRow, 1) + column - 1 < CursorMoveBytes(terminalRow, column) ? 1 : column;
}

void PaintRowChanges(uint8_t row) {
    const uint8_t* video = VideoMemory() + CellOffset(1, row);
    uint8_t* shown = PresenterShown + CellOffset(1, row);
    bool known = Presenter.RowKnown[row - 1];
    uint8_t width = VisibleColumns();
    uint8_t column = 1;
    while (column <= width) {
        if (!CellChanged(video, shown, known, column)) {
            ++column;
            continue;
        }
        if (column <= RewrittenGap + 1) column = PaintingStart(video, row, column);
        MovePresenterCursor(TerminalRow(row), column);
        while (column <= width) {
            if (!CellChanged(video, shown, known, column)) {
                uint8_t gap = 0;
                while (column + gap <= width && gap <= RewrittenGap && !CellChanged(video, shown, known, column + gap))
                    ++gap;
                if (column + gap > width || gap > RewrittenGap) break;
            }
            const uint8_t* cell = video + (column - 1) * 2;
            uint8_t blanks = Presenter.BackgroundErase ? BlankRun(video, column, width) : 0;
            bool toRowEnd = column + blanks > width;
            bool byLineErase = (toRowEnd ? blanks >= ErasedBlankRunToEnd : blanks >= ErasedBlankRun) &&
                               ErasesToRowEnd(cell, width) && ErasesOnlyChanges(video, shown, known, column, width, cell);
            if (byLineErase || blanks >= ErasedBlankRun) {
                SetPen(cell[1]);
                if (byLineErase) {
                    // What follows the run is painted on the erased cells.
                    AppendOutput(PresenterOutput, LineEraseToEnd);
                    for (uint8_t erased = column; erased <= width; ++erased) {
                        shown[(erased - 1) * 2] = ' ';
                        shown[(erased - 1) * 2 + 1] = cell[1];
                    }
                    known = true;
                } else {
                    uint32_t count = blanks;
                    AppendControlSequence(PresenterOutput, &count, 1, EraseCharactersFinal);
                }
                column += blanks;
                break;  // the cursor stays where the erase began
            }
            WriteCell(cell[0], cell[1]);
            ++column;
        }
    }
    memcpy(shown, video, width * 2);
    Presenter.RowKnown[row - 1] = true;
}
