// SPDX-License-Identifier: MIT
#include "format/short_string.h"

ShortString MakeShortString(const char* text) {
    ShortString result;
    AppendText(result, text);
    return result;
}

void AppendByte(ShortString& text, uint8_t byte, uint8_t limit) {
    if (text.Length() >= limit) return;
    // The length goes up first, so that Length() on the next line is already the new byte's
    // position: a text of 3 bytes gets it in Data[4].
    text.Data[0] = text.Length() + 1;
    text.Data[text.Length()] = byte;
}

void AppendText(ShortString& text, const ShortString& tail, uint8_t limit) {
    // The counter is wider than a byte: a uint8_t would wrap from 255 to 0 and never pass a tail
    // of full length.
    for (unsigned i = 1; i <= tail.Length(); ++i) AppendByte(text, tail[i], limit);
}

void AppendText(ShortString& text, const char* tail, uint8_t limit) {
    for (; *tail != '\0'; ++tail) AppendByte(text, static_cast<uint8_t>(*tail), limit);
}

void CutTo(ShortString& text, uint8_t limit) {
    if (text.Length() > limit) text.Data[0] = limit;
}

void InsertBytes(ShortString& text, uint8_t position, const ShortString& bytes) {
    // Length() + 1 is allowed and puts the bytes at the end.
    if (position < 1 || position > text.Length() + 1) return;
    // The result is built apart, so the old bytes stay readable until the last one is copied; what
    // would pass 255 bytes is lost from the end.
    ShortString result;
    for (unsigned i = 1; i < position; ++i) AppendByte(result, text[i]);
    AppendText(result, bytes);
    for (unsigned i = position; i <= text.Length(); ++i) AppendByte(result, text[i]);
    text = result;
}

void DeleteBytes(ShortString& text, uint8_t position, uint8_t count) {
    if (position < 1 || position > text.Length() || count == 0) return;
    unsigned available = text.Length() - position + 1u;
    // A count past the end removes only what is there: position 4, count 9 in a text of 5 bytes
    // removes 2 and leaves 3.
    unsigned removed = count < available ? count : available;
    for (unsigned i = position; i + removed <= text.Length(); ++i) text.Data[i] = text.Data[i + removed];
    text.Data[0] = static_cast<uint8_t>(text.Length() - removed);
}

bool SameText(const ShortString& a, const ShortString& b) {
    // Starting at 0 compares the lengths first, so texts of different length part before a byte
    // past the shorter one's end is read.
    for (unsigned i = 0; i <= a.Length(); ++i)
        if (a.Data[i] != b.Data[i]) return false;
    return true;
}

bool SameText(const ShortString& a, const char* b) { return SameText(a, MakeShortString(b)); }

uint8_t UpperCaseByte(uint8_t byte) { return byte >= 'a' && byte <= 'z' ? byte - 32 : byte; }

ShortString UpperCaseCopy(const ShortString& text) {
    ShortString result = text;
    for (unsigned i = 1; i <= result.Length(); ++i) result.Data[i] = UpperCaseByte(result.Data[i]);
    return result;
}

ShortString DecimalText(int32_t value, uint8_t width) {
    char digits[12];
    int count = 0;
    // Negating as unsigned also works for -2147483648, whose positive value does not fit in an
    // int32_t.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        // The digits come out lowest first, so the sign is stored last and the buffer is read
        // backwards; 0 still gives one digit.
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[count++] = '-';
    ShortString result;
    for (int pad = count; pad < width; ++pad) AppendByte(result, ' ');
    while (count > 0) AppendByte(result, static_cast<uint8_t>(digits[--count]));
    return result;
}

static int DigitValue(uint8_t byte, int base) {
    int value = -1;
    if (byte >= '0' && byte <= '9') value = byte - '0';
    else if (byte >= 'A' && byte <= 'F') value = byte - 'A' + 10;
    else if (byte >= 'a' && byte <= 'f') value = byte - 'a' + 10;
    // In base 10 the letters give 10 to 15 and are turned down here.
    return value < base ? value : -1;
}

bool ParseNumber(const ShortString& text, int32_t& value, bool hexAllowed) {
    unsigned i = 1;
    while (i <= text.Length() && text[i] == ' ') ++i;
    bool negative = false;
    if (i <= text.Length() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (hexAllowed && i <= text.Length() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // Refuses an empty text, and one that ends after its spaces, sign or '$'.
    if (i > text.Length()) return false;
    int64_t magnitude = 0;
    for (; i <= text.Length(); ++i) {
        int digit = DigitValue(text[i], base);
        if (digit < 0) return false;
        // The limit is checked after each digit, so the 64-bit product cannot overflow however
        // long the text is.
        magnitude = magnitude * base + digit;
        // Hexadecimal texts may name the full 32-bit pattern, as $FFFFFFFF for -1.
        if (magnitude > (base == 16 ? 0xFFFFFFFFll : 0x80000000ll)) return false;
    }
    if (base == 16) {
        uint32_t bits = static_cast<uint32_t>(magnitude);
        // A minus negates the bit pattern, so -$1 gives $FFFFFFFF, which is -1.
        value = static_cast<int32_t>(negative ? 0u - bits : bits);
        return true;
    }
    // The loop lets 2147483648 through for the sake of -2147483648; without the minus it is too
    // large.
    if (!negative && magnitude > 0x7FFFFFFFll) return false;
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}
