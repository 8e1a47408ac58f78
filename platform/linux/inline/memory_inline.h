// Working memory is ordinary memory: a MemoryRef is a pointer.
#pragma once
#include <stdint.h>

struct MemoryRef {
    uint8_t* Bytes = nullptr;
};

inline bool MemoryObtained(MemoryRef block) { return block.Bytes != nullptr; }
inline uint8_t ReadMemoryByte(MemoryRef block, uint32_t offset) { return block.Bytes[offset]; }
inline void WriteMemoryByte(MemoryRef block, uint32_t offset, uint8_t byte) { block.Bytes[offset] = byte; }
