// SPDX-License-Identifier: MIT
// The converter's working memory: blocks from the operating system, reached
// through a MemoryRef and never through a plain pointer, so that an
// implementation can keep each block in a memory segment of its own; and the
// largest block it could give now, for the "Not enough memory" checks. The
// byte reads and writes are inline: each implementation defines MemoryRef and
// them in its memory_inline.h, which the build finds in the implementation's
// inline/ folder.
#pragma once
#include <stdint.h>

struct MemoryRef;

// The largest free run of memory at this moment, in bytes: ObtainMemory can
// give a block of any size up to it (up to 65535 bytes where the machine
// addresses its memory in 64 KB segments).
uint32_t LargestFreeBlock();

// A block of size bytes, or a ref to no block (MemoryObtained false) when
// there is no room.
MemoryRef ObtainMemory(uint32_t size);
// Gives the block back; a ref to no block is let pass.
void ReleaseMemory(MemoryRef block);
inline bool MemoryObtained(MemoryRef block);

inline uint8_t ReadMemoryByte(MemoryRef block, uint32_t offset);
inline void WriteMemoryByte(MemoryRef block, uint32_t offset, uint8_t byte);
void CopyToMemory(MemoryRef block, uint32_t offset, const void* bytes, uint32_t count);
void CopyFromMemory(void* bytes, MemoryRef block, uint32_t offset, uint32_t count);
void FillMemory(MemoryRef block, uint32_t offset, uint8_t byte, uint32_t count);

#include "memory_inline.h"
