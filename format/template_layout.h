// SPDX-License-Identifier: MIT
// Where a ViewerTemplate keeps its DocumentBlock: the marker scan the
// converter makes in every template it reads, and the measuring of a viewer
// build that the template build makes with the same scan.
#pragma once
#include <stdint.h>

// One ViewerTemplate of the TemplateBlock: a viewer image without its text buffer.
struct TemplateLayout {
    uint16_t CapacityClass = 0;
    uint32_t Offset = 0;        // of the template in the TemplateBlock
    uint32_t StoredLength = 0;  // T: the template's bytes; the viewer is T + capacity
    uint32_t HeadLength = 0;    // M: the bytes up to and including the marker
    uint32_t ScanStart = 0;     // 0-based; the marker is the first run of four 'Z' from here
};

// M of a template: the offset just past the fifth 'Z' of the first run of four
// 'Z' at or after scanStart, or 0 when no such run lies within the length
// bytes (a whole marker and the three colour bytes after it included).
// byteAt(offset) reads the template's bytes wherever they are kept.
template <typename ByteAt>
uint32_t FindHeadLengthWith(ByteAt byteAt, uint32_t length, uint32_t scanStart) {
    uint32_t run = 0;
    for (uint32_t i = scanStart; i < length; ++i) {
        run = byteAt(i) == 'Z' ? run + 1 : 0;
        if (run < 4) continue;
        uint32_t headLength = i - 3 + 5;
        // The colour bytes follow the marker in the tail, so they must lie within the bytes too.
        return headLength + 3 <= length ? headLength : 0;
    }
    return 0;
}

inline uint32_t FindHeadLength(const uint8_t* bytes, uint32_t length, uint32_t scanStart) {
    return FindHeadLengthWith([bytes](uint32_t offset) { return bytes[offset]; }, length, scanStart);
}

// How far before its marker a template's scan starts.
constexpr uint32_t ScanLead = 128;

// Measures one stripped viewer build of the given capacity: finds its
// DocumentBlock with the template values in place, and checks that the scan
// from the scan start finds exactly that marker. Fills everything but Offset.
// Returns nullptr on success, else what is wrong with the image.
const char* MeasureTemplate(const uint8_t* image, uint32_t size, uint16_t capacityClass,
                            TemplateLayout& layout);
