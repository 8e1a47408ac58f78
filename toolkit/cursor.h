// SPDX-License-Identifier: MIT
// Cursor position (through the console) and the two cursor shapes.
#pragma once
#include <stdint.h>

// Fixes the normal shape's start line from the display: 12 on a monochrome
// display, 6 on any other. Runs once, right after DetectDisplay.
void StartCursor();

void MoveCursor(uint8_t column, uint8_t row);  // a position outside the window is ignored
uint8_t CursorColumn();
uint8_t CursorRow();

void SetCursorShape(uint8_t startLine, uint8_t endLine);
void CursorOn();   // the normal underline cursor: lines 12-13 or 6-7
void CursorOff();  // hidden: start line 14, end line 0
