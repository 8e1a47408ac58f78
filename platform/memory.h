// The converter's working memory: blocks from the operating system, and the
// largest block it could give now, for the "Not enough memory" checks.
#pragma once
#include <stdint.h>

// The largest block ObtainMemory could give at this moment, in bytes.
uint32_t LargestFreeBlock();

// A block of size bytes, or nullptr when there is none.
void* ObtainMemory(uint32_t size);
void ReleaseMemory(void* block);

