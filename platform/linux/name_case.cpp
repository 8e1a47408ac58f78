// SPDX-License-Identifier: MIT
// File names upper-cased as Linux keeps them: in UTF-8, every letter by its
// capital, so that résumé gives RÉSUMÉ.
#include <locale.h>
#include <wctype.h>

#include "platform/files.h"
#include "platform/shared/utf8.h"

// The code point in UTF-8 into out; its length.
static uint8_t EncodeUtf8(uint32_t point, uint8_t* out) {
    if (point < 0x80) {
        out[0] = static_cast<uint8_t>(point);
        return 1;
    }
    uint8_t length = point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    constexpr uint8_t Leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (uint8_t i = length - 1; i > 0; --i, point >>= 6) out[i] = static_cast<uint8_t>(0x80 | (point & 0x3F));
    out[0] = static_cast<uint8_t>(Leads[length] | point);
    return length;
}

// The code point of the sequence at position, with its length; -1 when
// none starts there.
static int32_t PointAt(const ShortString& name, uint8_t position, uint8_t& length) {
    length = Utf8SequenceLength(name[position]);
    if (length == 0 || position + length - 1 > name.Length()) return -1;
    return DecodeUtf8(&name.Data[position], length);
}

static bool IsUtf8(const ShortString& name) {
    uint8_t length = 0;
    for (uint16_t i = 1; i <= name.Length(); i += length)
        if (PointAt(name, static_cast<uint8_t>(i), length) < 0) return false;
    return true;
}

bool UpperCaseName(const ShortString& name, ShortString& upperCase) {
    // The capitals come from the C library's UTF-8 locale, whatever the
    // user's own, so a name gives the same viewer name for everyone.
    static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (utf8 == locale_t{} || !IsUtf8(name)) {
        upperCase = UpperCaseCopy(name);
        return true;
    }
    ShortString result;
    uint8_t length = 0;
    for (uint16_t i = 1; i <= name.Length(); i += length) {
        int32_t point = PointAt(name, static_cast<uint8_t>(i), length);
        uint8_t bytes[4];
        uint8_t count = EncodeUtf8(static_cast<uint32_t>(towupper_l(static_cast<wint_t>(point), utf8)), bytes);
        if (result.Length() + count > 255) return false;
        for (uint8_t j = 0; j < count; ++j) AppendByte(result, bytes[j]);
    }
    upperCase = result;
    return true;
}
