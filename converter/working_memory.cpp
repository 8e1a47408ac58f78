// SPDX-License-Identifier: MIT
#include "converter/working_memory.h"

#include "platform/memory.h"

// Keeps lines in blocks laid out like a ShortString, the length byte first, and gives them back
// together with the two buffers. Every reference released is emptied and the count set to 0, so a
// second call finds no old block to release again.
void ReleaseWorkingMemory(ConverterState& state) {
    ReleaseMemory(state.TemplateBuffer);
    ReleaseMemory(state.TextBuffer);
    state.TemplateBuffer = state.TextBuffer = MemoryRef{};
    SourceLines& lines = state.Lines;
    for (uint16_t i = 0; i < lines.Count; ++i) {
        ReleaseMemory(lines.Line[i]);
        ReleaseMemory(lines.UpperLine[i]);
        lines.Line[i] = lines.UpperLine[i] = MemoryRef{};
    }
    lines.Count = 0;
    lines.UpperCopiesMade = false;
}

MemoryRef StoreLineCopy(const ShortString& line) {
    uint32_t size = line.Length() + uint32_t{LineBlockExtra};
    // The largest free block is asked first, as for every buffer the converter takes.
    if (size > LargestFreeBlock()) return MemoryRef{};
    MemoryRef block = ObtainMemory(size);
    // The extra byte is the length byte: "abc" copies 4 bytes.
    if (MemoryObtained(block)) CopyToMemory(block, 0, line.Data, line.Length() + 1u);
    return block;
}

void LoadLineCopy(MemoryRef copy, ShortString& line) {
    uint8_t length = ReadMemoryByte(copy, 0);
    line.Data[0] = length;
    CopyFromMemory(line.Data + 1, copy, 1, length);
}
