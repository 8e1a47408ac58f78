// SPDX-License-Identifier: MIT
// Working memory in one DOS memory block, the heap. It is taken (INT 21h
// AH=48h) at the size of the largest block DOS has when a block is asked for
// and the heap holds none, and given back (AH=49h) when its last block is
// released. Blocks are carved from its bottom up, each from a paragraph of
// its own, so that a block is a segment. The converter gives back every
// block it holds at the end of each file, so a heap that does not reuse a
// block given back before the others loses nothing; and since the heap keeps
// no table of free blocks, handing its unused top back to DOS for a child
// program moves nothing.
#include "platform/memory.h"

#include "platform/dos/dos_memory_blocks.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/memory_hand_back.h"
#include "platform/program_runner.h"

constexpr uint32_t ParagraphBytes = 16;
constexpr uint32_t LargestBlock = 0xFFFF;  // a block is reached by 16-bit offsets

struct Heap {
    uint16_t Segment = 0;     // 0: no heap is held
    uint16_t Paragraphs = 0;  // its size
    uint16_t Used = 0;        // the paragraphs carved from its bottom
    uint16_t Blocks = 0;      // the blocks obtained and not released
    uint16_t HandedBack = 0;  // the paragraphs at its top that a child program may use now
};

static Heap WorkingHeap;

static bool OpenHeap() {
    uint16_t paragraphs = LargestDosBlock();
    uint16_t segment = paragraphs > 0 ? AllocateDosBlock(paragraphs) : 0;
    if (segment == 0) return false;
    WorkingHeap = Heap{segment, paragraphs, 0, 0, 0};
    return true;
}

static void CloseHeap() {
    FreeDosBlock(WorkingHeap.Segment);
    WorkingHeap = Heap{};
}

uint32_t LargestFreeBlock() {
    const Heap& heap = WorkingHeap;
    uint32_t paragraphs = heap.Segment != 0 ? heap.Paragraphs - heap.Used : LargestDosBlock();
    return paragraphs * ParagraphBytes;
}

MemoryRef ObtainMemory(uint32_t size) {
    if (size > LargestBlock) return MemoryRef{};
    uint16_t paragraphs = static_cast<uint16_t>((size + ParagraphBytes - 1) / ParagraphBytes);
    if (paragraphs == 0) paragraphs = 1;
    if (WorkingHeap.Segment == 0 && !OpenHeap()) return MemoryRef{};
    Heap& heap = WorkingHeap;
    if (paragraphs > heap.Paragraphs - heap.Used) {
        if (heap.Blocks == 0) CloseHeap();
        return MemoryRef{};
    }
    MemoryRef block{static_cast<uint16_t>(heap.Segment + heap.Used)};
    heap.Used += paragraphs;
    ++heap.Blocks;
    return block;
}

void ReleaseMemory(MemoryRef block) {
    if (!MemoryObtained(block) || WorkingHeap.Blocks == 0) return;
    if (--WorkingHeap.Blocks == 0) CloseHeap();
}

void CopyToMemory(MemoryRef block, uint32_t offset, const void* bytes, uint32_t count) {
    CopyToFar(block.Segment, static_cast<uint16_t>(offset), bytes, static_cast<uint16_t>(count));
}

void CopyFromMemory(void* bytes, MemoryRef block, uint32_t offset, uint32_t count) {
    CopyFromFar(bytes, block.Segment, static_cast<uint16_t>(offset), static_cast<uint16_t>(count));
}

void FillMemory(MemoryRef block, uint32_t offset, uint8_t byte, uint32_t count) {
    FillFar(block.Segment, static_cast<uint16_t>(offset), byte, static_cast<uint16_t>(count));
}

// One paragraph below the heap's top stays its own, and less than 1250
// paragraphs (20000 bytes) is too little for a child program to be worth
// starting.
constexpr uint16_t LeastHandedBack = 1250;

int16_t HandBackFreeMemory() {
    Heap& heap = WorkingHeap;
    uint16_t unused = heap.Segment != 0 ? heap.Paragraphs - heap.Used : 0;
    uint16_t release = unused > 0 ? unused - 1 : 0;
    if (release == 0) return 0;
    if (release < LeastHandedBack) return TooLittleMemoryToHandBack;
    if (!ResizeDosBlock(heap.Segment, heap.Paragraphs - release)) return MemoryNotShrunk;
    heap.HandedBack = release;
    return 0;
}

int16_t TakeFreeMemoryBack() {
    Heap& heap = WorkingHeap;
    if (heap.HandedBack == 0) return 0;
    bool regrown = ResizeDosBlock(heap.Segment, heap.Paragraphs);
    if (!regrown) heap.Paragraphs -= heap.HandedBack;
    heap.HandedBack = 0;
    return regrown ? 0 : MemoryNotRegrown;
}
