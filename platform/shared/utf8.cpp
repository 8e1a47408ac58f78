// SPDX-License-Identifier: MIT
#include "platform/shared/utf8.h"

uint8_t Utf8SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

int32_t DecodeUtf8(const uint8_t* bytes, uint8_t length) {
    constexpr int32_t Lowest[5] = {0, 0, 0x80, 0x800, 0x10000};
    constexpr uint8_t LeadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // Length is tested before bytes[0] is read, and it keeps both table indexes within 1 to 4.
    if (length == 0 || length > 4 || Utf8SequenceLength(bytes[0]) != length) return -1;
    int32_t point = bytes[0] & LeadBits[length];
    for (uint8_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(bytes[i])) return -1;
        // E2 82 AC gives 2, then 0x82, then 0x20AC.
        point = point << 6 | (bytes[i] & 0x3F);
    }
    // Lead and continuation bytes can pass and still fail here: E0 80 80 gives 0, F4 90 80 80
    // gives 0x110000.
    if (point < Lowest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return -1;
    return point;
}
