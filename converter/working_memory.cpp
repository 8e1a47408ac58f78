#include "converter/working_memory.h"

#include <string.h>

#include "converter/stop_converter.h"
#include "platform/memory.h"

// Each buffer is only taken with 5000 bytes to spare beyond it.
constexpr uint32_t SpareMemory = 5000;
constexpr uint32_t LeastBeforeTemplate = TemplateBufferSize + SpareMemory;
constexpr uint32_t LeastBeforeText = TextBufferSize + SpareMemory;

void ObtainWorkingMemory(ConverterState& state) {
    if (LargestFreeBlock() <= LeastBeforeTemplate) FatalError(state, "Not enough memory");
    state.TemplateBuffer = static_cast<uint8_t*>(ObtainMemory(TemplateBufferSize));
    if (state.TemplateBuffer == nullptr || LargestFreeBlock() < LeastBeforeText) {
        ReleaseWorkingMemory(state);
        FatalError(state, "Not enough memory");
    }
    state.TextBuffer = static_cast<uint8_t*>(ObtainMemory(TextBufferSize));
    if (state.TextBuffer == nullptr) {
        ReleaseWorkingMemory(state);
        FatalError(state, "Not enough memory");
    }
    state.TextLength = 0;
}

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
