// SPDX-License-Identifier: MIT
// The BIOS video services and adapter ports.
#pragma once
#include <stdint.h>

// INT 10h AH=0Fh: 7 for the monochrome card, else 3.
uint8_t BiosVideoMode();
// INT 10h AH=00h with mode 3 (or 7 on the monochrome card); the cursor goes
// to the top left.
void BiosSetTextMode();
// Whether the screen is a text mode of 80 columns and 25 rows, the layout of
// the cells: not after a switch to 40 columns, 43 or 50 lines, or graphics.
bool BiosScreenIs80By25();

// The cursor position on the screen, (column, row) from 1: set with INT 10h
// AH=02h, read with AH=03h. The console moves it; what shows the screen reads it.
struct ScreenPosition {
    uint8_t Column = 1, Row = 1;
};
void BiosSetCursorPosition(ScreenPosition position);
ScreenPosition BiosCursorPosition();

// The three EGA/VGA probes: the VGA state-buffer query (AX=1C00h), VGA
// addressing control (AX=1200h BL=32h) and EGA information (AH=12h BL=10h).
bool BiosAnswersStateBufferQuery();
bool BiosAnswersAddressingControl();
bool BiosAnswersEgaInformation();

// INT 10h AX=1003h: BL=0 bright backgrounds, BL=1 blinking. Ignored by cards
// without the service.
void BiosSetBlinkEnabled(bool enabled);
// Port 3D8h, the CGA mode control register (bit 5: blinking).
void WriteModeControlPort(uint8_t value);
// Whether attribute bit 7 blinks (true) or selects a bright background.
bool BlinkEnabled();

// INT 10h AH=0Bh BH=00h: the border colour (0-15), what shows around the
// 80 x 25 cells; a mode switch sets it back to black.
void BiosSetBorderColour(uint8_t colour);
uint8_t BorderColour();

// INT 10h AH=01h. A start line above the end line, or start line bit 5, hides the cursor.
void BiosSetCursorShape(uint8_t startLine, uint8_t endLine);
bool CursorVisible();
