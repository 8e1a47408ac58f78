// SPDX-License-Identifier: MIT
// The TemplateBlock the converter carries in its own executable
// ("CVMAKE.EXE"): where the build put it is the implementation's affair.
#pragma once
#include <stdint.h>

#include "platform/files.h"
#include "platform/memory.h"

struct CarriedBlock {
    uint32_t Size = 0;   // the block's length, as the build measured it
    uint32_t Start = 0;  // where it begins in a file that holds it
    FileHandle File;     // that file, where an implementation reads it from one
};

enum class CarriedBlockStatus : uint8_t { Ready, NoExecutable, Unreadable };

// Makes the block of size bytes ready for reading: NoExecutable when the
// converter's executable cannot be opened, Unreadable when it holds no
// block of that size.
CarriedBlockStatus OpenCarriedBlock(uint32_t size, CarriedBlock& block);
// Reads count bytes from offset in the block into buffer, then closes the
// block; false when they cannot all be read.
bool ReadCarriedBlock(CarriedBlock& block, uint32_t offset, uint32_t count, MemoryRef buffer);

// The file the block is read from, as the messages name it: the
// converter's own executable file (cvmake, or whatever it is called), or
// CVMAKE.EXE where the system keeps no name for it.
ShortString CarriedBlockFileName();
