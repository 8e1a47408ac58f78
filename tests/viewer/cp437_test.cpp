// SPDX-License-Identifier: MIT
// Code page 437 glyphs: bytes shown as UTF-8. (UTF-8 read back as bytes: tests/converter/transcode_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "platform/shared/cp437.h"

// Turns single bytes into UTF-8 strings through Cp437Utf8, which fills a small buffer and returns
// the length used, and compares them with a table of expected glyphs.
static std::string Utf8Of(uint8_t byte) {
    uint8_t bytes[4];
    return std::string(reinterpret_cast<char*>(bytes), Cp437Utf8(byte, bytes));
}

TEST(Cp437, GlyphsInUtf8) {
    struct Case { uint8_t byte; const char* utf8; };
    // Bytes 0 and 32 both show as a plain space, but 0xFF is a no-break space, two bytes in UTF-8.
    const Case cases[] = {
        {0, " "}, {1, "\u263A"}, {9, "\u25CB"}, {10, "\u25D9"}, {13, "\u266A"}, {31, "\u25BC"}, {32, " "},
        {'~', "~"}, {127, "\u2302"}, {0x80, "\u00C7"}, {0x9E, "\u20A7"}, {0xB3, "\u2502"}, {0xC9, "\u2554"},
        {0xE3, "\u03C0"}, {0xF9, "\u2219"}, {0xFA, "\u00B7"}, {0xFE, "\u25A0"}, {0xFF, "\u00A0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8Of(c.byte), c.utf8) << int(c.byte);
}
