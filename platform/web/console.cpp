// SPDX-License-Identifier: MIT
// The web viewer's console: everything it writes lands in video memory, and
// its cursor is the BIOS cursor. The page is brought up to date at the sync
// points only, as a terminal is: before a key wait and before a delay.
#include "platform/bios_video.h"
#include "platform/shared/cell_console.h"
#include "platform/video_memory.h"
#include "platform/web/web_platform.h"

constexpr TextAttr StartupAttr = 0x07;

void StartWebConsole() {
    Window = ConsoleWindow{};
    CurrentAttr = StartupAttr;
    PlaceCursor(1, 1);
}

void ConsoleSetTextMode() {
    BiosSetTextMode();
    ClearVideoMemory(StartupAttr);
    StartWebConsole();
}

static uint8_t* Cell(uint8_t column, uint8_t row) { return VideoCells() + CellOffset(column, row); }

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

static void ScrollUpFrom(uint8_t top) {
    for (uint8_t row = top; row < Window.Bottom; ++row) CopyRow(row + 1, row);
    FillRow(Window.Bottom);
}

void ConsoleInsertLine() {
    uint8_t cursorRow = BiosCursorPosition().Row;
    for (uint8_t row = Window.Bottom; row > cursorRow; --row) CopyRow(row - 1, row);
    FillRow(cursorRow);
}

void ConsoleClearScreen() {
    for (uint8_t row = Window.Top; row <= Window.Bottom; ++row) FillRow(row);
    PlaceCursor(Window.Left, Window.Top);
}

void ConsoleBell() { GlueBell(); }
void ConsoleSyncBeforeWait() { PresentScreen(); }

// The screen is drawn first, so that the message the delay keeps up is seen.
void ConsoleDelay(uint16_t milliseconds) {
    PresentScreen();
    GluePause(milliseconds);
}
