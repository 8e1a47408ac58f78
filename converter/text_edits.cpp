// SPDX-License-Identifier: MIT
#include "converter/text_edits.h"

#include <string.h>

// Both work through the length byte: trimming only lowers it, and the search stops where it says.
void RemoveTrailingSpaces(ShortString& text) {
    while (text.Length() > 0 && text[text.Length()] == ' ') text.Data[0] = text.Length() - 1;
}

bool HoldsByte(const ShortString& text, uint8_t byte) { return memchr(text.Data + 1, byte, text.Length()) != nullptr; }
