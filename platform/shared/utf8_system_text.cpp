// SPDX-License-Identifier: MIT
// The system text of Linux and of the web page's downloads, which Linux
// readers save: LF line ends and UTF-8.
#include "platform/system_text.h"

#include "platform/shared/cp437.h"

uint8_t SystemLineEnd(uint8_t* out) {
    out[0] = '\n';
    return 1;
}

uint8_t SystemCharacter(uint8_t byte, uint8_t* out) { return Cp437Utf8(byte, out); }
