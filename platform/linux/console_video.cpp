// The viewer's console: everything it writes lands in video memory, and its
// cursor is the BIOS cursor position.
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/linux/video_cells.h"
#include "platform/video_memory.h"

constexpr TextAttr StartupAttr = 0x07;

static ConsoleWindow Window;
static TextAttr CurrentAttr = StartupAttr;

static void PlaceCursor(uint8_t column, uint8_t row) { BiosSetCursorPosition(ScreenPosition{column, row}); }

void StartConsole() {
    Window = ConsoleWindow{};
    CurrentAttr = StartupAttr;
    PlaceCursor(1, 1);
}

void ConsoleSetTextMode() {
    BiosSetTextMode();
    ClearVideoMemory(StartupAttr);
    StartConsole();
}

TextAttr ConsoleAttr() { return CurrentAttr; }
void ConsoleSetAttr(TextAttr attr) { CurrentAttr = attr; }

void ConsoleSetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    if (!ConsoleWindow::Fits(left, top, right, bottom)) return;
    Window = {left, top, right, bottom};
    PlaceCursor(left, top);
}

void ConsoleGotoXY(uint8_t column, uint8_t row) {
    if (!Window.Holds(column, row)) return;
    PlaceCursor(Window.Left + column - 1, Window.Top + row - 1);
}

uint8_t ConsoleWhereX() { return BiosCursorPosition().Column - Window.Left + 1; }
uint8_t ConsoleWhereY() { return BiosCursorPosition().Row - Window.Top + 1; }

static uint8_t* Cell(uint8_t column, uint8_t row) {
    return VideoMemory() + CellOffset(column, row);
}

static void FillRow(uint8_t row) {
    for (uint8_t column = Window.Left; column <= Window.Right; ++column) {
        Cell(column, row)[0] = ' ';
        Cell(column, row)[1] = CurrentAttr;
    }
}

static void CopyRow(uint8_t from, uint8_t to) {
    for (uint8_t column = Window.Left; column <= Window.Right; ++column) {
        Cell(column, to)[0] = Cell(column, from)[0];
        Cell(column, to)[1] = Cell(column, from)[1];
    }
}

// Moves the window's rows first..Bottom up by one, blanking the bottom row.
static void ScrollUpFrom(uint8_t first) {
    for (uint8_t row = first; row < Window.Bottom; ++row) CopyRow(row + 1, row);
    FillRow(Window.Bottom);
    if (Window.Left == 1 && Window.Right == ScreenColumns) NotePresenterScroll(first, Window.Bottom, true);
}

void ConsoleDeleteLine() { ScrollUpFrom(BiosCursorPosition().Row); }

void ConsoleInsertLine() {
    uint8_t cursorRow = BiosCursorPosition().Row;
    for (uint8_t row = Window.Bottom; row > cursorRow; --row) CopyRow(row - 1, row);
    FillRow(cursorRow);
    if (Window.Left == 1 && Window.Right == ScreenColumns) NotePresenterScroll(cursorRow, Window.Bottom, false);
}

void ConsoleClearScreen() {
    for (uint8_t row = Window.Top; row <= Window.Bottom; ++row) FillRow(row);
    PlaceCursor(Window.Left, Window.Top);
}

// The cursor to the start of the next row; at the window's bottom the window scrolls.
static void NewLine(uint8_t column, uint8_t row) {
    if (row < Window.Bottom) ++row;
    else ScrollUpFrom(Window.Top);
    PlaceCursor(column, row);
}

void ConsoleWriteChar(uint8_t character) {
    ScreenPosition cursor = BiosCursorPosition();
    switch (character) {
    case 7: ConsoleBell(); return;
    case 8: if (cursor.Column > Window.Left) PlaceCursor(cursor.Column - 1, cursor.Row); return;
    case 10: NewLine(cursor.Column, cursor.Row); return;
    case 13: PlaceCursor(Window.Left, cursor.Row); return;
    default: break;
    }
    Cell(cursor.Column, cursor.Row)[0] = character;
    Cell(cursor.Column, cursor.Row)[1] = CurrentAttr;
    if (cursor.Column < Window.Right) PlaceCursor(cursor.Column + 1, cursor.Row);
    else NewLine(Window.Left, cursor.Row);
}

void ConsoleWrite(const ShortString& text) {
    for (unsigned i = 1; i <= text.Length(); ++i) ConsoleWriteChar(text[i]);
}

void ConsoleWrite(const char* text) {
    for (; *text != '\0'; ++text) ConsoleWriteChar(static_cast<uint8_t>(*text));
}

void ConsoleBell() { PresenterBell(); }

void ConsoleSyncBeforeWait() { SyncPresenter(); }
