// SPDX-License-Identifier: MIT
#include "format/document_block.h"

DocumentSettings ReadDocumentSettings(const uint8_t* block, uint32_t capacity) {
    return ReadDocumentSettingsWith([block](uint32_t offset) { return block[offset]; }, capacity);
}

void WriteDocumentSettings(uint8_t* block, uint32_t capacity, const DocumentSettings& settings) {
    WriteDocumentSettingsWith(
        [block](uint32_t offset, const uint8_t* bytes, uint32_t count) {
            for (uint32_t i = 0; i < count; ++i) block[offset + i] = bytes[i];
            return true;
        },
        capacity, settings);
}

uint16_t SafeTextLength(uint16_t storedLength, uint32_t capacity) {
    // Without this case, subtracting 1 from 0 would wrap round and read as a full buffer.
    if (storedLength == 0) return 0;
    // The stored number is the text length plus one: 1 means an empty text, and 10002 over 10000
    // bytes is cut to 10000.
    uint32_t length = storedLength - 1u;
    return static_cast<uint16_t>(length > capacity ? capacity : length);
}
