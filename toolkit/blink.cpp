// SPDX-License-Identifier: MIT
#include "toolkit/blink.h"

#include "platform/bios_video.h"

// Chooses what attribute bit 7 does, a bright background or blinking, through the mode control
// port for kind 2 and the BIOS for kind 3.
constexpr uint8_t CgaTextBlinkOff = 0x09, CgaTextBlinkOn = 0x29;

void BlinkOff(uint16_t kind) {
    if ((kind & 0xFF) == 2) WriteModeControlPort(CgaTextBlinkOff);
    else if ((kind & 0xFF) == 3) BiosSetBlinkEnabled(false);
}

void BlinkOn(uint16_t kind) {
    if ((kind & 0xFF) == 2) WriteModeControlPort(CgaTextBlinkOn);
    else if ((kind & 0xFF) == 3) BiosSetBlinkEnabled(true);
}
