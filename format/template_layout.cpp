// SPDX-License-Identifier: MIT
#include "format/template_layout.h"

#include <string.h>

#include "format/document_block.h"

// Whether the DocumentBlock with the template values has its marker at markerAt.
static bool HoldsTemplateBlock(const uint8_t* image, uint32_t size, uint32_t capacity, uint32_t markerAt) {
    // The marker offset is tested first because BlockStartOf subtracts 3 and would wrap below
    // that. The size test then covers every later read: a capacity of 10000 needs 10012 bytes from
    // the block's start.
    if (markerAt < BlockMarkerStart || BlockStartOf(markerAt) + DocumentBlockSize(capacity) > size) return false;
    if (memcmp(image + markerAt, BlockMarker, BlockMarkerLength) != 0) return false;
    const uint8_t* block = image + BlockStartOf(markerAt);
    DocumentSettings settings = ReadDocumentSettings(block, capacity);
    if (settings.LeftMargin != 0 || settings.StoredLength != TemplateStoredLength) return false;
    if (settings.Colours.Title != TemplateColours.Title || settings.Colours.Main != TemplateColours.Main ||
        settings.Colours.Highlight != TemplateColours.Highlight)
        return false;
    const uint8_t* text = block + BlockText;
    for (uint32_t i = 0; i < capacity; ++i)
        if (text[i] != ' ') return false;
    return true;
}

const char* MeasureTemplate(const uint8_t* image, uint32_t size, uint16_t capacityClass,
                            TemplateLayout& layout) {
    uint32_t capacity = CapacityOf(capacityClass);
    uint32_t markerAt = 0, found = 0;
    for (uint32_t at = 0; at + BlockMarkerLength <= size; ++at) {
        if (!HoldsTemplateBlock(image, size, capacity, at)) continue;
        // The search goes on after a match, so that a second block is counted; markerAt keeps the
        // first.
        if (found++ == 0) markerAt = at;
    }
    if (found == 0) return "no DocumentBlock with the template values";
    if (found > 1) return "more than one DocumentBlock";

    // The layout is filled before the last check, so its values count only when nullptr is
    // returned.
    layout.CapacityClass = capacityClass;
    layout.HeadLength = BlockStartOf(markerAt) + BlockText;
    // The text buffer is left out of the stored template, and the head ends where that buffer
    // began.
    layout.StoredLength = size - capacity;
    // A marker at 5000 gives a scan start of 4872; one within the first 128 bytes gives 0 instead
    // of wrapping.
    layout.ScanStart = markerAt > ScanLead ? markerAt - ScanLead : 0;
    // The converter finds M by scanning from the scan start; the scan must
    // meet the marker and nothing before it.
    if (FindHeadLength(image, size, layout.ScanStart) != layout.HeadLength)
        return "another run of four 'Z' lies between the scan start and the marker";
    return nullptr;
}
