// SPDX-License-Identifier: MIT
#include "platform/system_text.h"

#include "platform/linux/cp437.h"

// Ends lines with a single newline byte and turns CP437 bytes into UTF-8.
uint8_t SystemLineEnd(uint8_t* out) {
    out[0] = '\n';
    return 1;
}

uint8_t SystemCharacter(uint8_t byte, uint8_t* out) { return Cp437Utf8(byte, out); }
