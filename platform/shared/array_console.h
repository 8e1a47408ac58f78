// SPDX-License-Identifier: MIT
// The cell console on video memory kept as one array (video_cells.h):
// cells written, rows filled, copied and scrolled in the array. Included
// after cell_console.h by the one console file of an implementation, which
// defines NoteRowsMoved: what else must know that rows moved.
#pragma once
#include <stdint.h>

#include "platform/shared/cell_console.h"
#include "platform/shared/video_cells.h"

// Rows top to bottom of the window moved by one, up or down (the window
// spans the screen's width when whole is true).
static void NoteRowsMoved(uint8_t top, uint8_t bottom, bool up, bool whole);

constexpr TextAttr StartupAttr = 0x07;

// The whole screen as the window, the start-up attribute, the cursor at the top left.
static void StartArrayConsole() {
    Window = ConsoleWindow{};
    CurrentAttr = StartupAttr;
    PlaceCursor(1, 1);
}

void ConsoleSetTextMode() {
    BiosSetTextMode();
    ClearVideoMemory(StartupAttr);
    StartArrayConsole();
}

static uint8_t* Cell(uint8_t column, uint8_t row) { return VideoMemory() + CellOffset(column, row); }

static void WriteCell(uint8_t column, uint8_t row, const uint8_t& character) {
    Cell(column, row)[0] = character;
    Cell(column, row)[1] = CurrentAttr;
}

static void FillRow(uint8_t row) {
    for (uint8_t column = Window.Left; column <= Window.Right; ++column) WriteCell(column, row, ' ');
}

static void CopyRow(uint8_t from, uint8_t to) {
    for (uint8_t column = Window.Left; column <= Window.Right; ++column) {
        Cell(column, to)[0] = Cell(column, from)[0];
        Cell(column, to)[1] = Cell(column, from)[1];
    }
}

static bool WholeWidth() { return Window.Left == 1 && Window.Right == ScreenColumns; }

static void ScrollUpFrom(uint8_t top) {
    for (uint8_t row = top; row < Window.Bottom; ++row) CopyRow(row + 1, row);
    FillRow(Window.Bottom);
    NoteRowsMoved(top, Window.Bottom, true, WholeWidth());
}

void ConsoleInsertLine() {
    uint8_t cursorRow = BiosCursorPosition().Row;
    for (uint8_t row = Window.Bottom; row > cursorRow; --row) CopyRow(row - 1, row);
    FillRow(cursorRow);
    NoteRowsMoved(cursorRow, Window.Bottom, false, WholeWidth());
}

void ConsoleClearScreen() {
    for (uint8_t row = Window.Top; row <= Window.Bottom; ++row) FillRow(row);
    PlaceCursor(Window.Left, Window.Top);
}
