// SPDX-License-Identifier: MIT
// Working memory where blocks lie in the program's own flat memory: a
// MemoryRef is a pointer, and a read or a write is a plain one.
#pragma once
#include <stdint.h>

struct MemoryRef {
    uint8_t* Bytes = nullptr;
};

inline bool MemoryObtained(MemoryRef block) { return block.Bytes != nullptr; }
inline uint8_t ReadMemoryByte(MemoryRef block, uint32_t offset) { return block.Bytes[offset]; }
inline void WriteMemoryByte(MemoryRef block, uint32_t offset, uint8_t byte) { block.Bytes[offset] = byte; }
