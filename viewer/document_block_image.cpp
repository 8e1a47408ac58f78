// The DocumentBlock of one viewer build; CORVANE_CAPACITY is its text capacity.
#include "format/document_block.h"
#include "viewer/document_source.h"

#ifndef CORVANE_CAPACITY
#error "CORVANE_CAPACITY must name the build's text capacity"
#endif

struct DocumentBlockImage {
    uint8_t Bytes[DocumentBlockSize(CORVANE_CAPACITY)];

    // The template values: margin 0, the template length word, the marker, a
    // buffer of spaces and the template colours. Spaces keep the buffer in
    // initialised data, where the converter can patch it in the file.
    constexpr DocumentBlockImage() : Bytes{} {
        Bytes[BlockLeftMargin] = 0;
        Bytes[BlockStoredLength] = TemplateStoredLength & 0xFF;
        Bytes[BlockStoredLength + 1] = TemplateStoredLength >> 8;
        for (uint32_t i = 0; i < BlockMarkerLength; ++i) Bytes[BlockMarkerStart + i] = BlockMarker[i];
        for (uint32_t i = 0; i < CORVANE_CAPACITY; ++i) Bytes[BlockText + i] = ' ';
        Bytes[BlockColours(CORVANE_CAPACITY)] = TemplateColours.Title;
        Bytes[BlockColours(CORVANE_CAPACITY) + 1] = TemplateColours.Main;
        Bytes[BlockColours(CORVANE_CAPACITY) + 2] = TemplateColours.Highlight;
    }
};

extern constinit DocumentBlockImage DocumentBlock;
constinit DocumentBlockImage DocumentBlock;

DocumentSource OwnDocument() {
    const uint8_t* bytes = DocumentBlock.Bytes;
    // Hides where the pointer comes from, so no read of the block is folded
    // into the template values at compile time.
    asm("" : "+r"(bytes));
    DocumentSource source;
    source.Text = bytes + BlockText;
    source.Capacity = CORVANE_CAPACITY;
    source.Settings = ReadDocumentSettings(bytes, BlockMarkerStart, CORVANE_CAPACITY);
    return source;
}
