// SPDX-License-Identifier: MIT
// The BIOS video state of the web viewer, what a colour VGA keeps: mode 3,
// every probe answered, the blink / intensity switch, the border colour and
// the cursor; and the sync that hands them to the glue with the cells of
// video memory (platform/shared/video_cells.cpp).
#include "platform/bios_video.h"
#include "platform/shared/video_cells.h"
#include "platform/web/web_platform.h"

static bool Blinking = true;
static bool CursorShown = true;
static ScreenPosition Cursor;
static uint8_t Border = 0;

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

void PresentScreen() { GluePresent(VideoMemory(), Cursor.Column, Cursor.Row, CursorShown, Blinking, Border); }
