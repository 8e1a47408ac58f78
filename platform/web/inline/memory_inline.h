// SPDX-License-Identifier: MIT
// Working memory would be linear memory: a MemoryRef is a pointer. The
// viewer obtains none; the file services name the type.
#pragma once
#include <stdint.h>

struct MemoryRef {
    uint8_t* Bytes = nullptr;
};

inline bool MemoryObtained(MemoryRef block) { return block.Bytes != nullptr; }
inline uint8_t ReadMemoryByte(MemoryRef block, uint32_t offset) { return block.Bytes[offset]; }
inline void WriteMemoryByte(MemoryRef block, uint32_t offset, uint8_t byte) { block.Bytes[offset] = byte; }
