// SPDX-License-Identifier: MIT
#include "converter/obtain_working_memory.h"

#include "converter/stop_converter.h"
#include "converter/working_memory.h"
#include "platform/memory.h"

// Each buffer is only taken with 5000 bytes to spare beyond it.
constexpr uint32_t SpareMemory = 5000;
constexpr uint32_t LeastBeforeTemplate = TemplateBufferSize + SpareMemory;
// Compared with the largest single free block, not with the sum of free memory, because a buffer
// has to lie in one piece.
constexpr uint32_t LeastBeforeText = TextBufferSize + SpareMemory;

void ObtainWorkingMemory(ConverterState& state) {
    if (LargestFreeBlock() <= LeastBeforeTemplate) FatalError(state, "Not enough memory");
    state.TemplateBuffer = ObtainMemory(TemplateBufferSize);
    // The room for the text buffer is measured only now, since taking the template buffer may have
    // used up the largest block.
    if (!MemoryObtained(state.TemplateBuffer) || LargestFreeBlock() < LeastBeforeText) {
        ReleaseWorkingMemory(state);
        FatalError(state, "Not enough memory");
    }
    state.TextBuffer = ObtainMemory(TextBufferSize);
    if (!MemoryObtained(state.TextBuffer)) {
        // The template buffer is given back before FatalError, which ends the run.
        ReleaseWorkingMemory(state);
        FatalError(state, "Not enough memory");
    }
    state.TextLength = 0;
}
