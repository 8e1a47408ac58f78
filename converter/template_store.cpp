#include "converter/template_store.h"

#include "converter/stop_converter.h"
#include "converter/template_block_layout.h"
#include "format/document_block.h"
#include "platform/console.h"
#include "platform/files.h"

const TemplateLayout& TemplateFor(const ViewerTarget& target, uint16_t textLength) {
    for (uint32_t i = 0; i < CapacityClassCount; ++i)
        if (textLength <= CapacityOf(target.Layouts[i].CapacityClass)) return target.Layouts[i];
    // No text passes 63000 bytes (PrepareText stops first): the largest class.
    return target.Layouts[CapacityClassCount - 1];
}

[[noreturn]] static void FailReading(ConverterState& state, FileHandle& file) {
    CloseFile(file);
    FatalError(state, "Error reading from data file");
}

uint32_t ReadTemplate(ConverterState& state, const TemplateLayout& layout) {
    // "CVMAKE.EXE" is the converter's own executable, whatever it is called.
    FileHandle file;
    if (!OpenOwnExecutable(file)) FatalError(state, "Cannot find CVMAKE.EXE");
    int64_t size = FileSize(file);
    if (size < TemplateBlockSize) FailReading(state, file);
    uint32_t blockStart = static_cast<uint32_t>(size - TemplateBlockSize);
    if (!SeekFile(file, blockStart + layout.Offset)) FailReading(state, file);
    ConsoleWrite("Reading data from CVMAKE.EXE");
    ConsoleWriteLine();
    if (ReadBlock(file, state.TemplateBuffer, 0, layout.StoredLength) != static_cast<int32_t>(layout.StoredLength))
        FailReading(state, file);
    if (!CloseFile(file)) FatalError(state, "Error reading from data file");

    // The scan must meet the marker where the build measured it; anything
    // else is a TemplateBlock that is not the one this converter was built with.
    MemoryRef buffer = state.TemplateBuffer;
    uint32_t headLength = FindHeadLengthWith([buffer](uint32_t offset) { return ReadMemoryByte(buffer, offset); },
                                             layout.StoredLength, layout.ScanStart);
    if (headLength == 0 || headLength != layout.HeadLength)
        FatalError(state, "No viewer template found in CVMAKE.EXE");
    return headLength;
}
