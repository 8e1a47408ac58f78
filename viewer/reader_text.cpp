// SPDX-License-Identifier: MIT
#include "viewer/reader_text.h"

#include "format/document_text.h"
#include "platform/system_text.h"

uint8_t ReaderText(uint8_t byte, uint8_t* out) {
    if (byte == LineEnd) return SystemLineEnd(out);
    if (byte != Tab) return SystemCharacter(byte, out);
    // The loop writes TabWidth bytes with no terminator, so TabWidth must stay within
    // ReaderTextRoom, the caller's buffer size.
    for (uint8_t i = 0; i < TabWidth; ++i) out[i] = ' ';
    return TabWidth;
}
