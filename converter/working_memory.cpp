#include "converter/working_memory.h"

#include <string.h>

#include "platform/memory.h"

void ReleaseWorkingMemory(ConverterState& state) {
    ReleaseMemory(state.TemplateBuffer);
    ReleaseMemory(state.TextBuffer);
    state.TemplateBuffer = state.TextBuffer = nullptr;
    SourceLines& lines = state.Lines;
    for (uint16_t i = 0; i < lines.Count; ++i) {
        ReleaseMemory(lines.Line[i]);
        ReleaseMemory(lines.UpperLine[i]);
        lines.Line[i] = lines.UpperLine[i] = nullptr;
    }
    lines.Count = 0;
    lines.UpperCopiesMade = false;
}

uint8_t* StoreLineCopy(const ShortString& line) {
    uint32_t size = line.Length() + uint32_t{LineBlockExtra};
    // The largest free block is asked first, as for every buffer the converter takes.
    if (size > LargestFreeBlock()) return nullptr;
    uint8_t* block = static_cast<uint8_t*>(ObtainMemory(size));
    if (block != nullptr) memcpy(block, line.Data, line.Length() + 1u);
    return block;
}
