// SPDX-License-Identifier: MIT
// The converter's one-row text editor, its prompt routine and its positioned write.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/keyboard.h"

// Keys that end the converter's editing, as lastKey gives them.
constexpr uint8_t EndedByEnter = KeyEnter, EndedByEsc = KeyEsc, EndedByUp = ScanUp,
                  EndedByDown = ScanDown;

// Moves the console cursor to x, y and writes text there in the current
// attribute; the cursor stays behind the text.
void ConsoleWriteAt(uint8_t x, uint8_t y, const ShortString& text);

// Edits initial in a field of maxLen cells from x, y, painting through the
// console in its current attribute. lastKey is the key that ended editing:
// Enter, Esc, Up or Down. insertMode lasts for the program's run.
ShortString EditLine(uint8_t x, uint8_t y, int16_t maxLen, const ShortString& initial, uint8_t& lastKey,
                     bool& insertMode);

// Writes prompt at x, y in white, lets the user edit value in a field of
// width cells behind it, then writes the row again, prompt and answer, in
// the attribute in force before. A prompt and field that would pass column
// 80 start at column 1 of the next row instead.
void PromptLine(uint8_t x, uint8_t y, int16_t width, const ShortString& prompt, ShortString& value,
                uint8_t& lastKey, bool& insertMode);
