// SPDX-License-Identifier: MIT
// ShortString: a length byte followed by at most 255 bytes, indexed from 1.
#pragma once
#include <stdint.h>

struct ShortString {
    // Data[0] is the length, Data[1..Length()] the bytes. The bytes past the
    // length are not kept and never read, so a new string clears only its length.
    uint8_t Data[256];
    ShortString() { Data[0] = 0; }

    uint8_t Length() const { return Data[0]; }
    uint8_t& operator[](uint8_t position) { return Data[position]; }
    uint8_t operator[](uint8_t position) const { return Data[position]; }
};

// A ShortString of a C string, cut to 255 bytes.
ShortString MakeShortString(const char* text);

// Appending and concatenation cut the result at limit bytes without a message,
// the way a value is stored into a shorter declared field.
void AppendByte(ShortString& text, uint8_t byte, uint8_t limit = 255);
void AppendText(ShortString& text, const ShortString& tail, uint8_t limit = 255);
void AppendText(ShortString& text, const char* tail, uint8_t limit = 255);
void CutTo(ShortString& text, uint8_t limit);

void InsertBytes(ShortString& text, uint8_t position, const ShortString& bytes);
void DeleteBytes(ShortString& text, uint8_t position, uint8_t count);

bool SameText(const ShortString& a, const ShortString& b);
bool SameText(const ShortString& a, const char* b);

// The letters a to z become A to Z; every other byte stays.
uint8_t UpperCaseByte(uint8_t byte);
ShortString UpperCaseCopy(const ShortString& text);

// The decimal text of value, right-aligned in width characters when it is shorter.
ShortString DecimalText(int32_t value, uint8_t width = 0);

// Number conversion: leading spaces, an optional '+' or '-', then decimal digits
// or, when hexAllowed, '$' and hexadecimal digits; the text must end there and
// the value must fit in 32 bits. Returns false when the text is not such a number.
bool ParseNumber(const ShortString& text, int32_t& value, bool hexAllowed);
