// SPDX-License-Identifier: MIT
#include "converter/template_store.h"

#include "converter/messages.h"
#include "converter/stop_converter.h"
#include "converter/template_block_layout.h"
#include "format/document_block.h"
#include "platform/carried_block.h"
#include "platform/console.h"

const TemplateLayout& TemplateFor(const ViewerTarget& target, uint16_t textLength) {
    for (uint32_t i = 0; i < CapacityClassCount; ++i)
        if (textLength <= CapacityOf(target.Layouts[i].CapacityClass)) return target.Layouts[i];
    // No text passes 63000 bytes (PrepareText stops first): the largest class.
    return target.Layouts[CapacityClassCount - 1];
}

uint32_t ReadTemplate(ConverterState& state, const TemplateLayout& layout) {
    CarriedBlock block;
    ShortString holder = CarriedBlockFileName();
    CarriedBlockStatus status = OpenCarriedBlock(TemplateBlockSize, block);
    if (status == CarriedBlockStatus::NoExecutable) FatalError(state, "Cannot find ", holder);
    if (status == CarriedBlockStatus::Unreadable) FatalError(state, "Error reading from data file");
    WriteNamed("Reading data from ", holder);
    ConsoleWriteLine();
    if (!ReadCarriedBlock(block, layout.Offset, layout.StoredLength, state.TemplateBuffer))
        FatalError(state, "Error reading from data file");

    // The scan must meet the marker where the build measured it; anything
    // else is a TemplateBlock that is not the one this converter was built with.
    MemoryRef buffer = state.TemplateBuffer;
    uint32_t headLength = FindHeadLengthWith([buffer](uint32_t offset) { return ReadMemoryByte(buffer, offset); },
                                             layout.StoredLength, layout.ScanStart);
    if (headLength == 0 || headLength != layout.HeadLength)
        FatalError(state, "No viewer template found in ", holder);
    return headLength;
}
