// SPDX-License-Identifier: MIT
// Video memory and the BIOS video state of the web viewer: one array of
// cells that the glue reads at each sync, and what a colour VGA keeps: mode
// 3, every probe answered, the blink / intensity switch, the border colour
// and the cursor.
#include "platform/bios_video.h"
#include "platform/video_memory.h"
#include "platform/web/web_platform.h"

static uint8_t Cells[VideoMemorySize];
static bool Blinking = true;
static bool CursorShown = true;
static ScreenPosition Cursor;
static uint8_t Border = 0;

uint8_t* VideoCells() { return Cells; }
uint8_t VideoMemoryByte(uint16_t offset) { return Cells[offset]; }

// One array stands for the cells of every adapter; a page shows no snow.
void SelectVideoMemory(uint16_t, bool) {}

void WriteVideoCells(uint16_t offset, const uint8_t* characters, uint8_t count, uint8_t attr) {
    for (uint8_t* cell = Cells + offset; count > 0; --count, cell += 2) {
        cell[0] = *characters++;
        cell[1] = attr;
    }
}

void ClearVideoMemory(uint8_t attr) {
    for (uint16_t offset = 0; offset < VideoMemorySize; offset += 2) {
        Cells[offset] = ' ';
        Cells[offset + 1] = attr;
    }
}

uint8_t BiosVideoMode() { return 3; }

void BiosSetTextMode() {
    Blinking = true;
    CursorShown = true;
    Cursor = ScreenPosition{};
    Border = 0;
}

void BiosSetCursorPosition(ScreenPosition position) { Cursor = position; }
ScreenPosition BiosCursorPosition() { return Cursor; }
bool BiosAnswersStateBufferQuery() { return true; }
bool BiosAnswersAddressingControl() { return true; }
bool BiosAnswersEgaInformation() { return true; }
void BiosSetBlinkEnabled(bool enabled) { Blinking = enabled; }
// A VGA has no CGA mode port.
void WriteModeControlPort(uint8_t) {}
bool BlinkEnabled() { return Blinking; }
void BiosSetBorderColour(uint8_t colour) { Border = colour & 0x0F; }
uint8_t BorderColour() { return Border; }

// As on the card: bit 5 of the start line, or a start below the end, hides it.
void BiosSetCursorShape(uint8_t startLine, uint8_t endLine) {
    CursorShown = (startLine & 0x20) == 0 && startLine <= endLine;
}
bool CursorVisible() { return CursorShown; }

void PresentScreen() { GluePresent(Cells, Cursor.Column, Cursor.Row, CursorShown, Blinking, Border); }
