// SPDX-License-Identifier: MIT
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

// Every read goes through the document memory, which never folds a read into
// the template values.
DocumentSource OwnDocument() {
    TextRef block = TextRefOf(DocumentBlock.Bytes);
    DocumentSource source;
    source.Text = TextRefOf(DocumentBlock.Bytes + BlockText);
    source.Capacity = CORVANE_CAPACITY;
    source.Settings = ReadDocumentSettingsWith(
        [block](uint32_t offset) { return ReadTextByte(block, static_cast<uint16_t>(offset)); }, CORVANE_CAPACITY);
    return source;
}
