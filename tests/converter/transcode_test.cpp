// SPDX-License-Identifier: MIT
// Transcoding of source lines into the PC character set: what UTF-8
// characters become, and that none of them becomes a byte that steers a
// document (a line end, a style code, a TAB, a menu marker, a target bracket).
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "converter_fixture.h"
#include "platform/shared/cp437.h"
#include "platform/transcode.h"

static RawLine MakeRawLine(const std::string& bytes) {
    RawLine raw;
    raw.Length = static_cast<uint16_t>(bytes.size() < MaxRawLineLength ? bytes.size() : MaxRawLineLength);
    memcpy(raw.Data, bytes.data(), raw.Length);
    return raw;
}

// The line as a one-line source: its encoding decided from itself.
static std::string Transcode(const std::string& bytes) {
    RawLine raw = MakeRawLine(bytes);
    SourceEncoding encoding;
    NoteSourceLine(encoding, raw);
    ShortString line;
    TranscodeNotes notes;
    TranscodeLine(encoding, raw, line, notes);
    return Text(line);
}

static bool HoldsSteeringByte(const std::string& text) {
    for (unsigned char byte : text)
        if (byte < 32 || byte == 127 || byte == '<' || byte == '>') return true;
    return false;
}

static std::string GlyphOf(uint8_t byte) {
    uint8_t utf8[4];
    return std::string(reinterpret_cast<char*>(utf8), Cp437Utf8(byte, utf8));
}

TEST(Transcode, CharactersAndTheirStandIns) {
    struct Case { const char* utf8; std::string expected; };
    const Case cases[] = {
        // Kept: letters, box drawing, the glyphs of 128-255.
        {"caf\u00e9 \u00fc", "caf\x82 \x81"}, {"\u2500\u2502\u250c", "\xc4\xb3\xda"}, {"\u00bd\u03c0", "\xab\xe3"},
        // Plain-text stand-ins for what code page 437 lacks.
        {"\u201cso\u201d", "\"so\""}, {"it\u2019s", "it's"}, {"a\u2013b", "a-b"}, {"wait\u2026", "wait..."},
        {"5 \u20ac", "5 EUR"}, {"\u00c0", "A"},
        // Stand-ins that would add target brackets: '?'.
        {"\u2190 back \u2192", "? back ?"}, {"\u27e8Intro\u27e9", "?Intro?"},
        // Neither: '?'. A byte order mark stands for nothing.
        {"\u4e2d\U0001f600", "??"}, {"\ufeffab", "ab"},
        // ASCII stays as it is, the document's own codes included.
        {"\x0f" "12 \x10" "b\x11\t\u00e9", "\x0f" "12 \x10" "b\x11\t\x82"},
    };
    for (const Case& c : cases) EXPECT_EQ(Transcode(c.utf8), c.expected) << c.utf8;
}

// The PC shows glyphs at the control positions (a note at CR, card suits at
// the style codes, a sun at the menu marker); as characters of a text they
// must not become those bytes.
TEST(Transcode, GlyphsOfControlBytesDoNotSteer) {
    for (unsigned byte = 1; byte < 32; ++byte) {
        std::string text = Transcode(GlyphOf(static_cast<uint8_t>(byte)));
        EXPECT_FALSE(HoldsSteeringByte(text)) << byte;
    }
    EXPECT_FALSE(HoldsSteeringByte(Transcode(GlyphOf(127))));
    // The note, the suits, the circle, the section sign and the sun.
    EXPECT_EQ(Transcode("\u266a\u2665\u2666\u2663\u2660\u25cb\u00a7\u263c"), "????????");
}

// Every character that shows as a byte of 128-255 is read back as that byte.
TEST(Transcode, GlyphsOfTheUpperHalfAreTheirBytes) {
    for (unsigned byte = 128; byte < 256; ++byte)
        EXPECT_EQ(Transcode(GlyphOf(static_cast<uint8_t>(byte))), std::string(1, static_cast<char>(byte))) << byte;
}

// A code point of U+0080 or above in UTF-8.
static std::string Utf8Of(uint32_t point) {
    char bytes[4];
    uint8_t count = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    for (uint8_t i = count - 1; i > 0; --i, point >>= 6) bytes[i] = static_cast<char>(0x80 | (point & 0x3F));
    constexpr uint8_t Lead[5] = {0, 0, 0xC0, 0xE0, 0xF0};
    bytes[0] = static_cast<char>(Lead[count] | point);
    return std::string(bytes, count);
}

TEST(Transcode, NoMultiByteCharacterBecomesASteeringByte) {
    // The sweep's own encoding, on a character of each length.
    EXPECT_EQ(Transcode(Utf8Of(0xE9) + Utf8Of(0x2500) + Utf8Of(0x1F600)), "\x82\xc4?");
    for (uint32_t point = 0x80; point <= 0x10FFFF; ++point) {
        if (point >= 0xD800 && point <= 0xDFFF) continue;
        if (HoldsSteeringByte(Transcode(Utf8Of(point)))) ADD_FAILURE() << std::hex << "U+" << point;
    }
}

// The 255-byte line limit counts transcoded bytes.
TEST(Transcode, LineLimitAfterTranscoding) {
    std::string e, euro;
    for (int i = 0; i < 300; ++i) e += "\u00e9", euro += "\u20ac";
    EXPECT_EQ(Transcode(e.substr(0, 400)), std::string(200, '\x82'));
    EXPECT_EQ(Transcode(e), std::string(255, '\x82'));
    std::string eur;
    for (int i = 0; i < 85; ++i) eur += "EUR";
    EXPECT_EQ(Transcode(euro), eur);
}

TEST(Transcode, WhatDecidesTheEncoding) {
    struct Case { const char* bytes; bool invalid, multiByte; };
    const Case cases[] = {
        {"plain", false, false}, {"caf\xc3\xa9", false, true},
        // An overlong form, a surrogate, a lone continuation byte, a sequence cut short.
        {"\xc0\xaf", true, false}, {"\xed\xa0\x80", true, false}, {"\x82", true, false}, {"\xc3\xa9\xe2\x82", true, true},
    };
    for (const Case& c : cases) {
        SourceEncoding encoding;
        // No UTF-8 decides it: the lines after it need not be looked at.
        EXPECT_EQ(NoteSourceLine(encoding, MakeRawLine(c.bytes)), c.invalid) << c.bytes;
        EXPECT_EQ(encoding.Invalid, c.invalid) << c.bytes;
        EXPECT_EQ(encoding.MultiByte, c.multiByte) << c.bytes;
    }
    // A sequence at the end of a raw line that filled its room was cut by the
    // reader, not by the text.
    SourceEncoding encoding;
    NoteSourceLine(encoding, MakeRawLine(std::string(MaxRawLineLength - 2, 'a') + "\xe2\x82\xac"));
    EXPECT_FALSE(encoding.Invalid);
}

// A source that is not UTF-8 is taken byte for byte, up to 255 bytes.
TEST(Transcode, BytesOfOtherSources) {
    SourceEncoding bytes, plain;
    bytes.Invalid = bytes.MultiByte = true;
    for (const SourceEncoding& encoding : {bytes, plain}) {
        std::string source = "\x82\xc3\xa9\x0d" + std::string(300, 'x');
        ShortString line;
        TranscodeNotes notes;
        TranscodeLine(encoding, MakeRawLine(source), line, notes);
        EXPECT_EQ(Text(line), source.substr(0, 255));
    }
}
