// SPDX-License-Identifier: MIT
// The DocumentBlock: where a viewer image keeps its document and settings.
//
// Offsets count from the block's first byte, the left margin, three bytes
// before the marker by which an image's block is found; numbers are
// little-endian.
#pragma once
#include <stdint.h>

#include "format/colour_sets.h"

constexpr uint8_t BlockMarker[6] = {5, 'Z', 'Z', 'Z', 'Z', 'Z'};
constexpr uint32_t BlockMarkerLength = 6;

// Values a freshly built viewer holds before the converter patches it.
constexpr uint16_t TemplateStoredLength = 10000;
constexpr ColourSet TemplateColours = {0x70, 0x07, 0x0C};

constexpr uint32_t CapacityClassCount = 6;
constexpr uint16_t CapacityClasses[CapacityClassCount] = {100, 200, 300, 400, 500, 630};
constexpr uint32_t CapacityOf(uint16_t capacityClass) { return capacityClass * 100u; }
constexpr uint32_t LargestCapacity = 63000;

// Bytes from the left-margin byte to the last colour byte, for a capacity.
constexpr uint32_t DocumentBlockSize(uint32_t capacity) { return 3 + BlockMarkerLength + capacity + 3; }

// Offsets inside the block.
constexpr uint32_t BlockLeftMargin = 0;
constexpr uint32_t BlockStoredLength = 1;
constexpr uint32_t BlockMarkerStart = 3;
constexpr uint32_t BlockText = 3 + BlockMarkerLength;  // the text buffer follows the marker
constexpr uint32_t BlockColours(uint32_t capacity) { return BlockText + capacity; }

// Where a block starts in an image whose marker was found at markerOffset (3 or more).
constexpr uint32_t BlockStartOf(uint32_t markerOffset) { return markerOffset - BlockMarkerStart; }

// The settings of a block, apart from its text.
struct DocumentSettings {
    uint8_t LeftMargin = 0;
    uint16_t StoredLength = 1;
    ColourSet Colours = {};
};

// The settings of a block read byte by byte: readByte(offset) gives the byte
// at an offset from the block's left-margin byte, so the block may lie where
// a plain pointer cannot reach.
template <typename ReadByte>
DocumentSettings ReadDocumentSettingsWith(ReadByte readByte, uint32_t capacity) {
    DocumentSettings settings;
    settings.LeftMargin = readByte(BlockLeftMargin);
    settings.StoredLength = static_cast<uint16_t>(readByte(BlockStoredLength) | readByte(BlockStoredLength + 1) << 8);
    settings.Colours = {readByte(BlockColours(capacity)), readByte(BlockColours(capacity) + 1),
                        readByte(BlockColours(capacity) + 2)};
    return settings;
}

// The settings of a block written in three runs of bytes, the margin, the
// stored length and the colours: writeBytes(offset, bytes, count) puts count
// bytes at an offset from the block's left-margin byte and says whether it
// could, so the block may lie in a file. False, after the first run that
// failed, when one did.
template <typename WriteBytes>
bool WriteDocumentSettingsWith(WriteBytes writeBytes, uint32_t capacity, const DocumentSettings& settings) {
    const uint8_t margin[1] = {settings.LeftMargin};
    const uint8_t length[2] = {static_cast<uint8_t>(settings.StoredLength & 0xFF),
                               static_cast<uint8_t>(settings.StoredLength >> 8)};
    const uint8_t colours[3] = {settings.Colours.Title, settings.Colours.Main, settings.Colours.Highlight};
    return writeBytes(BlockLeftMargin, margin, 1u) && writeBytes(BlockStoredLength, length, 2u) &&
           writeBytes(BlockColours(capacity), colours, 3u);
}

// Reads and writes the settings of the block that starts at block. The text
// buffer is not touched.
DocumentSettings ReadDocumentSettings(const uint8_t* block, uint32_t capacity);
void WriteDocumentSettings(uint8_t* block, uint32_t capacity, const DocumentSettings& settings);

// The text length a viewer may read from a stored length, kept inside its
// buffer: 0 reads as an empty text and a value past the buffer as the buffer.
uint16_t SafeTextLength(uint16_t storedLength, uint32_t capacity);
