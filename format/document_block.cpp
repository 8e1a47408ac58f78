#include "format/document_block.h"

DocumentSettings ReadDocumentSettings(const uint8_t* block, uint32_t capacity) {
    return ReadDocumentSettingsWith([block](uint32_t offset) { return block[offset]; }, capacity);
}

void WriteDocumentSettings(uint8_t* block, uint32_t capacity, const DocumentSettings& settings) {
    block[BlockLeftMargin] = settings.LeftMargin;
    block[BlockStoredLength] = static_cast<uint8_t>(settings.StoredLength & 0xFF);
    block[BlockStoredLength + 1] = static_cast<uint8_t>(settings.StoredLength >> 8);
    uint8_t* colours = block + BlockColours(capacity);
    colours[0] = settings.Colours.Title;
    colours[1] = settings.Colours.Main;
    colours[2] = settings.Colours.Highlight;
}

uint16_t SafeTextLength(uint16_t storedLength, uint32_t capacity) {
    if (storedLength == 0) return 0;
    uint32_t length = storedLength - 1u;
    return static_cast<uint16_t>(length > capacity ? capacity : length);
}
