// SPDX-License-Identifier: MIT
#include "converter/viewer_image.h"

#include <string.h>

#include "format/document_block.h"
#include "platform/files.h"

static bool StartsAsProgram(MemoryRef buffer, int32_t count) {
    uint8_t start[4] = {};
    CopyFromMemory(start, buffer, 0, count < 4 ? static_cast<uint32_t>(count) : 4u);
    return (count >= 4 && memcmp(start, "\x7f" "ELF", 4) == 0) || (count >= 2 && memcmp(start, "MZ", 2) == 0);
}

// Whether the file holds the block's marker. The marker's first byte is
// found nowhere else in it, so a match cut short starts again at that byte,
// and a match goes on from one read into the next.
static bool HoldsMarker(FileHandle file, MemoryRef buffer) {
    uint32_t matched = 0;
    for (;;) {
        int32_t got = ReadBlock(file, buffer, 0, TextBufferSize);
        if (got <= 0) return false;
        for (uint32_t at = 0; at < static_cast<uint32_t>(got); ++at) {
            uint8_t byte = ReadMemoryByte(buffer, at);
            matched = byte == BlockMarker[matched] ? matched + 1 : (byte == BlockMarker[0] ? 1 : 0);
            if (matched == BlockMarkerLength) return true;
        }
    }
}

bool IsViewerImage(ConverterState& state, const ShortString& name) {
    FileHandle file;
    if (!OpenFile(name, FileAccess::Read, file)) return false;
    int32_t count = ReadBlock(file, state.TextBuffer, 0, 4);
    bool viewer = StartsAsProgram(state.TextBuffer, count) && SeekFile(file, 0) && HoldsMarker(file, state.TextBuffer);
    CloseFile(file);
    return viewer;
}
