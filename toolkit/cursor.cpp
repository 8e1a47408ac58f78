// SPDX-License-Identifier: MIT
#include "toolkit/cursor.h"

#include "platform/bios_video.h"
#include "platform/console.h"
#include "toolkit/display.h"

// Moves the cursor through the console and shapes it through the BIOS. StartCursor picks the start
// line that CursorOn uses later, so DetectDisplay must have set the video segment before it.
static uint8_t NormalStartLine = 6;

void StartCursor() { NormalStartLine = IsColourDisplay() ? 6 : 12; }

void MoveCursor(uint8_t column, uint8_t row) { ConsoleGotoXY(column, row); }
uint8_t CursorColumn() { return ConsoleWhereX(); }
uint8_t CursorRow() { return ConsoleWhereY(); }

void SetCursorShape(uint8_t startLine, uint8_t endLine) { BiosSetCursorShape(startLine, endLine); }

void CursorOn() { SetCursorShape(NormalStartLine, IsColourDisplay() ? 7 : 13); }

void CursorOff() { SetCursorShape(14, 0); }
