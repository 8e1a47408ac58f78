// SPDX-License-Identifier: MIT
// Code page 437: the glyph of every byte in UTF-8, for showing bytes on a
// terminal and for text saved in UTF-8. (Text that arrives in UTF-8 goes the other way through
// platform/transcode.h.)
#pragma once
#include <stdint.h>

// The glyph a PC shows for byte (byte 0 shows as a space) in UTF-8, stored
// at out (room for 3 bytes); returns the count.
uint8_t Cp437Utf8(uint8_t byte, uint8_t* out);
