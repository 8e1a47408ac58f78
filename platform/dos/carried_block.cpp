// SPDX-License-Identifier: MIT
// The TemplateBlock appended to CVMAKE.EXE: its last bytes, read by file.
#include "platform/carried_block.h"

#include "platform/dos/environment.h"

CarriedBlockStatus OpenCarriedBlock(uint32_t size, CarriedBlock& block) {
    ShortString path;
    if (!OwnProgramPath(path) || !OpenFile(path, FileAccess::Read, block.File))
        return CarriedBlockStatus::NoExecutable;
    int64_t fileSize = FileSize(block.File);
    if (fileSize < size) {
        CloseFile(block.File);
        return CarriedBlockStatus::Unreadable;
    }
    block.Size = size;
    block.Start = static_cast<uint32_t>(fileSize - size);
    return CarriedBlockStatus::Ready;
}

bool ReadCarriedBlock(CarriedBlock& block, uint32_t offset, uint32_t count, MemoryRef buffer) {
    bool read = offset + count <= block.Size && SeekFile(block.File, block.Start + offset) &&
                ReadBlock(block.File, buffer, 0, count) == static_cast<int32_t>(count);
    return CloseFile(block.File) && read;
}

// The name DOS users know the converter by, whatever its file is called.
ShortString CarriedBlockFileName() { return MakeShortString("CVMAKE.EXE"); }
