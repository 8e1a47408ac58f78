// SPDX-License-Identifier: MIT
// The converter's streaming console beyond the common console interface:
// where it writes, the break check, and what tests can see of its model of
// the current row.
#pragma once
#include <stdint.h>

#include "format/text_attr.h"

// Writes to descriptor from now on: with terminal, text with escape
// sequences and colours; without, plain lines. The row model starts blank,
// and the error lines go to the same descriptor.
void SetConsoleOutput(int descriptor, bool terminal);
// On a terminal: text without colours from now on (until the next
// SetConsoleOutput), the rest of its escape sequences kept.
void SetConsoleColours(bool colours);
// Plain text only: the error lines go to descriptor from now on.
void SetConsoleErrorOutput(int descriptor);

// A cell of the current row (column from 1): its character (the first byte
// of its UTF-8 form) and attribute. A cell never written is a space in 07h.
void ConsoleRowCell(uint8_t column, uint8_t& character, TextAttr& attr);
