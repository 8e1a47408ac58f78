// SPDX-License-Identifier: MIT
// The presenter's own record: what the terminal shows, and the painting of
// the changes into the output of one sync (presenter_rows.cpp).
#pragma once
#include <stdint.h>

#include "platform/linux/output_buffer.h"
#include "platform/linux/terminal_colours.h"
#include "platform/video_memory.h"

constexpr uint8_t PendingScrollLimit = 8;

struct PendingScroll {
    uint8_t Top = 1, Bottom = 1;
    bool Up = true;
};

struct PresenterState {
    bool Active = false;
    int Descriptor = -1;
    bool TrueColour = false;
    bool BackgroundErase = true;     // erase and scroll fill with the current background
    bool ReturnMoves = false;        // CR moves the cursor to column 1 (TerminalKind)
    bool LineFeedPasses = false;     // LF moves it a row down
    uint16_t Columns = ScreenColumns, Rows = ScreenRows;  // the terminal's size

    bool RowKnown[ScreenRows] = {};  // false: the row must be painted whole
    bool FullRepaint = true;
    bool ShownBlinking = true;
    uint8_t ShownBorder = 0;         // the border colour the terminal shows around the screen

    bool CursorStateKnown = false;
    bool CursorShown = false;
    uint16_t CursorColumn = 0, CursorRow = 0;  // where the terminal's cursor is; 0: not known
    // The terminal's scroll region, kept between scrolls; 0: the whole screen.
    uint16_t RegionTop = 0, RegionBottom = 0;
    SentPen Pen;

    PendingScroll Scrolls[PendingScrollLimit];
    uint8_t ScrollCount = 0;
    bool BellPending = false;
};

extern PresenterState Presenter;
// The cells as the terminal shows them; apart from the record, so that these
// 4000 bytes take no room in the program file.
extern uint8_t PresenterShown[VideoMemorySize];
extern OutputBuffer PresenterOutput;

// The part of the screen the terminal shows, screen rows FirstVisibleRow to
// LastVisibleRow from the terminal's top left: all of it on 80 x 25 or more;
// rows 2 to 25 on 80 x 24, the title bar going into the window title; on a
// smaller terminal what fits, above a notice on its last row.
bool TerminalTooSmall();
uint8_t VisibleColumns();
uint8_t FirstVisibleRow();
uint8_t LastVisibleRow();
// The terminal row that shows a visible screen row.
uint16_t TerminalRow(uint8_t row);

// Moves the terminal's cursor to a terminal row and column (presenter_cursor.cpp).
void MovePresenterCursor(uint16_t row, uint16_t column);
// The bytes that move would take; the cursor and the output stay as they are.
uint32_t CursorMoveBytes(uint16_t row, uint16_t column);
// Paints the rows outside every pending scroll, which the scrolls leave where they are.
void PaintRowsBesideScrolls();
// Moves the terminal's rows as the pending console scrolls moved video memory.
void ApplyPendingScrolls();
// The terminal has just been erased in the border colour: the visible rows
// are known to be blank in it, where it erases in the current background.
void NoteScreenErased();
// Paints the cells of a row that differ from what the terminal shows.
void PaintRowChanges(uint8_t row);
// The characters of a row of cells (from video memory or as shown) in UTF-8,
// up to the last one that is not blank; returns the byte count, 0 for a blank row.
constexpr uint32_t RowTextRoom = ScreenColumns * 3;
uint32_t RowTextUtf8(const uint8_t* cells, uint8_t* out);
// The window title from screen row 1 when it has changed: its glyphs,
// trailing spaces left out; a blank row changes nothing.
void PaintWindowTitle();
// Paints text at the start of the terminal's row in attr, cut to its width.
void PaintTerminalText(uint16_t row, const char* text, uint8_t attr);
// The terminal cleared, and every cell around the screen in the border colour.
void PaintSurround();
// Sends the output gathered so far.
void FlushPresenterOutput();
