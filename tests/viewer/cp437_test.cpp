// Code page 437 glyphs both ways: bytes shown as UTF-8, code points read back as bytes.
#include <gtest/gtest.h>

#include <string>

#include "platform/linux/cp437.h"

static std::string Utf8Of(uint8_t byte) {
    uint8_t bytes[4];
    return std::string(reinterpret_cast<char*>(bytes), Cp437Utf8(byte, bytes));
}

TEST(Cp437, GlyphsInUtf8) {
    struct Case { uint8_t byte; const char* utf8; };
    const Case cases[] = {
        {0, " "}, {1, "\u263A"}, {9, "\u25CB"}, {10, "\u25D9"}, {13, "\u266A"}, {31, "\u25BC"}, {32, " "},
        {'~', "~"}, {127, "\u2302"}, {0x80, "\u00C7"}, {0x9E, "\u20A7"}, {0xB3, "\u2502"}, {0xC9, "\u2554"},
        {0xE3, "\u03C0"}, {0xF9, "\u2219"}, {0xFA, "\u00B7"}, {0xFE, "\u25A0"}, {0xFF, "\u00A0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8Of(c.byte), c.utf8) << int(c.byte);
}

TEST(Cp437, EveryGlyphReadsBackAsItsByte) {
    for (unsigned byte = 1; byte < 256; ++byte) {
        uint8_t found = 0;
        ASSERT_TRUE(Cp437FromCodePoint(Cp437Glyph(static_cast<uint8_t>(byte)), found)) << byte;
        EXPECT_EQ(found, byte);
    }
}

TEST(Cp437, AsciiControlsAndMissingCharacters) {
    struct Case { uint32_t codePoint; bool found; uint8_t byte; };
    const Case cases[] = {
        {0x00, true, 0}, {0x09, true, 9}, {0x0A, true, 10}, {0x0D, true, 13}, {0x1B, true, 27}, {0x7F, true, 127},
        {0x263A, true, 1}, {0x2302, true, 127}, {0x00A0, true, 255}, {0x00E9, true, 0x82},
        {0x20AC, false, 0}, {0x00C0, false, 0}, {0x1F600, false, 0}, {0x80, false, 0},
    };
    for (const Case& c : cases) {
        uint8_t byte = 0;
        EXPECT_EQ(Cp437FromCodePoint(c.codePoint, byte), c.found) << std::hex << c.codePoint;
        if (c.found) {
            EXPECT_EQ(byte, c.byte) << std::hex << c.codePoint;
        }
    }
}
