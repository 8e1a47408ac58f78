// SPDX-License-Identifier: MIT
// Bit 7 of an attribute: a bright background (blink off) or blinking text (blink on).
#pragma once
#include <stdint.h>

// kind is the DisplayKind (1 monochrome, 2 CGA, 3 EGA or VGA); only its low
// byte counts, and any other value changes nothing.
void BlinkOff(uint16_t kind);
void BlinkOn(uint16_t kind);
