// SPDX-License-Identifier: MIT
#include "platform/system_text.h"

// Writes a line end as CR LF and a character unchanged, returning the byte count.
uint8_t SystemLineEnd(uint8_t* out) {
    out[0] = 13;
    out[1] = 10;
    return 2;
}

uint8_t SystemCharacter(uint8_t byte, uint8_t* out) {
    out[0] = byte;
    return 1;
}
