// The viewer's console: everything it writes lands in video memory.
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/presenter.h"
#include "platform/video_memory.h"

constexpr TextAttr StartupAttr = 0x07;

struct ConsoleWindow {
    uint8_t Left = 1, Top = 1, Right = ScreenColumns, Bottom = ScreenRows;
};

static ConsoleWindow Window;
static TextAttr CurrentAttr = StartupAttr;
static uint8_t CursorColumn = 1, CursorRow = 1;  // screen positions

void StartConsole() {
    Window = ConsoleWindow{};
    CurrentAttr = StartupAttr;
    CursorColumn = CursorRow = 1;
}

void ConsoleSetTextMode() {
    BiosSetTextMode();
    ClearVideoMemory(StartupAttr);
    StartConsole();
}

TextAttr ConsoleAttr() { return CurrentAttr; }
void ConsoleSetAttr(TextAttr attr) { CurrentAttr = attr; }

void ConsoleSetWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
    if (left < 1 || top < 1 || right > ScreenColumns || bottom > ScreenRows || left > right || top > bottom)
        return;
    Window = {left, top, right, bottom};
    CursorColumn = left;
    CursorRow = top;
}

void ConsoleGotoXY(uint8_t column, uint8_t row) {
    if (column < 1 || row < 1 || column > Window.Right - Window.Left + 1 || row > Window.Bottom - Window.Top + 1)
        return;
    CursorColumn = Window.Left + column - 1;
    CursorRow = Window.Top + row - 1;
}

uint8_t ConsoleWhereX() { return CursorColumn - Window.Left + 1; }
uint8_t ConsoleWhereY() { return CursorRow - Window.Top + 1; }

void ConsoleCursorOnScreen(uint8_t& column, uint8_t& row) {
    column = CursorColumn;
    row = CursorRow;
}

static uint8_t* Cell(uint8_t column, uint8_t row) {
    return VideoMemory() + (row - 1) * ScreenColumns * 2 + (column - 1) * 2;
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

void ConsoleDeleteLine() { ScrollUpFrom(CursorRow); }

void ConsoleInsertLine() {
    for (uint8_t row = Window.Bottom; row > CursorRow; --row) CopyRow(row - 1, row);
    FillRow(CursorRow);
    if (Window.Left == 1 && Window.Right == ScreenColumns) NotePresenterScroll(CursorRow, Window.Bottom, false);
}

void ConsoleClearScreen() {
    for (uint8_t row = Window.Top; row <= Window.Bottom; ++row) FillRow(row);
    CursorColumn = Window.Left;
    CursorRow = Window.Top;
}

static void NewLine() {
    if (CursorRow < Window.Bottom) ++CursorRow;
    else ScrollUpFrom(Window.Top);
}

void ConsoleWriteChar(uint8_t character) {
    switch (character) {
    case 7: ConsoleBell(); return;
    case 8: if (CursorColumn > Window.Left) --CursorColumn; return;
    case 10: NewLine(); return;
    case 13: CursorColumn = Window.Left; return;
    default: break;
    }
    Cell(CursorColumn, CursorRow)[0] = character;
    Cell(CursorColumn, CursorRow)[1] = CurrentAttr;
    if (CursorColumn < Window.Right) {
        ++CursorColumn;
        return;
    }
    CursorColumn = Window.Left;
    NewLine();
}

void ConsoleWrite(const ShortString& text) {
    for (unsigned i = 1; i <= text.Length(); ++i) ConsoleWriteChar(text[i]);
}

void ConsoleWrite(const char* text) {
    for (; *text != '\0'; ++text) ConsoleWriteChar(static_cast<uint8_t>(*text));
}

void ConsoleBell() { PresenterBell(); }

void ConsoleSyncBeforeWait() { SyncPresenter(); }
