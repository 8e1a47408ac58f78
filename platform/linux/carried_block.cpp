// SPDX-License-Identifier: MIT
// The TemplateBlock linked into cvmake's image, where strip keeps it
// (templates/carried_template_block.cpp): read from memory, no file opened.
#include "platform/carried_block.h"

#include <limits.h>
#include <string.h>
#include <unistd.h>

extern "C" const uint8_t CarriedTemplateBlock[], CarriedTemplateBlockEnd[];

CarriedBlockStatus OpenCarriedBlock(uint32_t size, CarriedBlock& block) {
    if (static_cast<uint32_t>(CarriedTemplateBlockEnd - CarriedTemplateBlock) != size)
        return CarriedBlockStatus::Unreadable;
    block.Size = size;
    return CarriedBlockStatus::Ready;
}

bool ReadCarriedBlock(CarriedBlock& block, uint32_t offset, uint32_t count, MemoryRef buffer) {
    if (offset > block.Size || count > block.Size - offset) return false;
    CopyToMemory(buffer, 0, CarriedTemplateBlock + offset, count);
    return true;
}

// The image was loaded from /proc/self/exe's file: its name without the
// directory, as ls shows it.
ShortString CarriedBlockFileName() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return MakeShortString("CVMAKE.EXE");
    path[length] = '\0';
    const char* slash = strrchr(path, '/');
    return MakeShortString(slash != nullptr ? slash + 1 : path);
}
