// SPDX-License-Identifier: MIT
// Working memory is DOS memory outside DGROUP, in blocks that start at a
// paragraph: a MemoryRef is the block's segment, an offset within it at most
// 65535, and a read goes through FS, a write through GS.
#pragma once
#include <stdint.h>

#include "platform/dos/far_memory.h"

struct MemoryRef {
    uint16_t Segment = 0;
};

inline bool MemoryObtained(MemoryRef block) { return block.Segment != 0; }

inline uint8_t ReadMemoryByte(MemoryRef block, uint32_t offset) {
    return ReadFarByte(block.Segment, static_cast<uint16_t>(offset));
}

inline void WriteMemoryByte(MemoryRef block, uint32_t offset, uint8_t byte) {
    WriteFarByte(block.Segment, static_cast<uint16_t>(offset), byte);
}
