// SPDX-License-Identifier: MIT
// The CRT-style console on the PC: text goes straight into the adapter's
// cells, the cursor is the BIOS cursor, and the window scrolls through the
// BIOS (INT 10h AH=06h and 07h), as the CRT unit of the time did it.
#include "platform/bios_video.h"
#include "platform/dos/service_start.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"
#include "platform/shared/cell_console.h"
#include "platform/video_memory.h"

static TextAttr StartupAttr = 0x07;

// The attribute of the cell under the cursor (INT 10h AH=08h), without its
// blink bit, is the one the program found and hands back at its end.
void StartConsole() { StartupAttr = CurrentAttr = (CallVideo(0x0800).AX >> 8) & 0x7F; }

void ConsoleSetTextMode() {
    BiosSetTextMode();
    Window = ConsoleWindow{};
    CurrentAttr = StartupAttr;
}

// Scrolls the window's rows from top down to its bottom by one line, up
// (AH=06h) or down (AH=07h); the row that comes free is blank in the
// current attribute. AL=0 blanks them all.
static void ScrollWindow(uint8_t function, uint8_t lines, uint8_t top) {
    CallVideo(static_cast<uint16_t>(function << 8 | lines), static_cast<uint16_t>(CurrentAttr << 8),
              static_cast<uint16_t>((top - 1) << 8 | (Window.Left - 1)),
              static_cast<uint16_t>((Window.Bottom - 1) << 8 | (Window.Right - 1)));
}

constexpr uint8_t ScrollUp = 0x06, ScrollDown = 0x07;

static void ScrollUpFrom(uint8_t top) { ScrollWindow(ScrollUp, 1, top); }
void ConsoleInsertLine() { ScrollWindow(ScrollDown, 1, BiosCursorPosition().Row); }

void ConsoleClearScreen() {
    ScrollWindow(ScrollUp, 0, Window.Top);
    PlaceCursor(Window.Left, Window.Top);
}

static void WriteCell(uint8_t column, uint8_t row, const uint8_t& character) {
    WriteVideoCells(CellOffset(column, row), &character, 1, CurrentAttr);
}

// The BIOS teletype sounds BEL without writing a cell or moving the cursor.
void ConsoleBell() { CallVideo(0x0E07); }

// The screen is the adapter's own: there is nothing to bring up to date.
void ConsoleSyncBeforeWait() {}

// The BIOS timer tick (0040:006Ch) counts 18.2 times a second; the processor
// halts until each interrupt. No idle call: the DOS idle interrupt says that
// the program waits for a key, and a delay is not that.
void ConsoleDelay(uint16_t milliseconds) {
    constexpr uint16_t TickCounter = 0x6C;
    uint16_t ticks = static_cast<uint16_t>((static_cast<uint32_t>(milliseconds) * 182 + 9999) / 10000);
    uint16_t start = ReadFarWord(BiosDataSegment, TickCounter);
    while (static_cast<uint16_t>(ReadFarWord(BiosDataSegment, TickCounter) - start) < ticks) WaitForInterrupt();
}
