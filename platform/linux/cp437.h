// Code page 437: the glyph of every byte as a Unicode code point and as UTF-8,
// and the byte of a code point for text that arrives in UTF-8.
#pragma once
#include <stdint.h>

// The glyph a PC shows for byte; byte 0 shows as a space.
uint32_t Cp437Glyph(uint8_t byte);

// The glyph of byte in UTF-8, stored at out (room for 3 bytes); returns the count.
uint8_t Cp437Utf8(uint8_t byte, uint8_t* out);

// The byte for codePoint. Code points below 128 are their own bytes, controls
// included, as a text file holds them; the glyphs of the bytes 1-31 and 127
// (U+263A, U+2302, ...) give those bytes too, and every glyph of 128-255 its
// byte. False when code page 437 has no such character.
bool Cp437FromCodePoint(uint32_t codePoint, uint8_t& byte);
