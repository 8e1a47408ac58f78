// SPDX-License-Identifier: MIT
// The console of a program whose text goes into the adapter's cells, as far
// as it reads the same everywhere: the window, the cursor (the BIOS cursor),
// the current attribute, line delete and the text loops. The one file of an
// implementation that includes this header defines what differs, declared
// below: how the window scrolls and how a cell is written. Everything here
// is in that file's own unit, so the compiler treats it as the file's code.
#pragma once
#include <stdint.h>

#include "platform/bios_video.h"
#include "platform/console.h"

static ConsoleWindow Window;
static TextAttr CurrentAttr = 0x07;

// Moves the window's rows top..Bottom up by one and blanks the bottom row in
// the current attribute.
static void ScrollUpFrom(uint8_t top);
// The character at a screen position, in the current attribute. It comes by
// reference: a write that takes the character's address then uses the
// caller's byte instead of a copy of its own.
static void WriteCell(uint8_t column, uint8_t row, const uint8_t& character);

static void PlaceCursor(uint8_t column, uint8_t row) { BiosSetCursorPosition(ScreenPosition{column, row}); }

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

void ConsoleDeleteLine() { ScrollUpFrom(BiosCursorPosition().Row); }

void ConsoleWriteChar(uint8_t character) {
    ScreenPosition cursor = BiosCursorPosition();
    switch (character) {
    case 7: ConsoleBell(); return;
    case 8:
        if (cursor.Column > Window.Left) --cursor.Column;
        break;
    case 10: ++cursor.Row; break;
    case 13: cursor.Column = Window.Left; break;
    default:
        WriteCell(cursor.Column, cursor.Row, character);
        if (cursor.Column < Window.Right) {
            ++cursor.Column;
        } else {
            cursor.Column = Window.Left;
            ++cursor.Row;
        }
        break;
    }
    if (cursor.Row > Window.Bottom) {
        cursor.Row = Window.Bottom;
        ScrollUpFrom(Window.Top);
    }
    BiosSetCursorPosition(cursor);
}

void ConsoleWrite(const ShortString& text) {
    for (unsigned i = 1; i <= text.Length(); ++i) ConsoleWriteChar(text[i]);
}

void ConsoleWrite(const char* text) {
    for (; *text != '\0'; ++text) ConsoleWriteChar(static_cast<uint8_t>(*text));
}
