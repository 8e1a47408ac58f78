// SPDX-License-Identifier: MIT
// Memory over malloc, with the free amount taken from the system's figures
// and an optional cap, so that a full machine gives the converter's own
// messages instead of a crash.
#include "platform/memory.h"

#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>

#include "platform/linux/test_hooks.h"

// Every block starts with its size, so that releasing it keeps the count right.
struct BlockHeader {
    uint64_t Size;
    uint64_t Padding;  // keeps the block itself 16-byte aligned
};

static uint64_t HeldBytes = 0;
static uint64_t Limit = 0;

// Reading the system's figures costs a system call that a check for every
// line copy should not pay: they are read again once a megabyte more is
// held, or after memory went back, and counted down in between.
constexpr uint64_t RereadAfter = 1u << 20;
static uint64_t FreeAtReading = 0, HeldAtReading = 0;
static bool Read = false;

static uint64_t ReadSystemFreeBytes() {
    struct sysinfo info;
    uint64_t free = UINT64_MAX;
    if (sysinfo(&info) == 0)
        free = (static_cast<uint64_t>(info.freeram) + info.bufferram + info.freeswap) * info.mem_unit;
    struct rlimit space;
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
        uint64_t room = space.rlim_cur > HeldBytes ? space.rlim_cur - HeldBytes : 0;
        if (room < free) free = room;
    }
    return free;
}

static uint64_t SystemFreeBytes() {
    if (!Read || HeldBytes < HeldAtReading || HeldBytes - HeldAtReading > RereadAfter) {
        FreeAtReading = ReadSystemFreeBytes();
        HeldAtReading = HeldBytes;
        Read = true;
    }
    uint64_t taken = HeldBytes - HeldAtReading;
    return FreeAtReading > taken ? FreeAtReading - taken : 0;
}

uint32_t LargestFreeBlock() {
    uint64_t free = SystemFreeBytes();
    if (Limit != 0) {
        uint64_t room = Limit > HeldBytes ? Limit - HeldBytes : 0;
        if (room < free) free = room;
    }
    uint64_t overhead = sizeof(BlockHeader);
    free = free > overhead ? free - overhead : 0;
    return free > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(free);
}

MemoryRef ObtainMemory(uint32_t size) {
    if (Limit != 0 && HeldBytes + size + sizeof(BlockHeader) > Limit) return MemoryRef{};
    BlockHeader* header = static_cast<BlockHeader*>(malloc(sizeof(BlockHeader) + size));
    if (header == nullptr) return MemoryRef{};
    header->Size = size + sizeof(BlockHeader);
    HeldBytes += header->Size;
    return MemoryRef{reinterpret_cast<uint8_t*>(header + 1)};
}

void ReleaseMemory(MemoryRef block) {
    if (!MemoryObtained(block)) return;
    BlockHeader* header = reinterpret_cast<BlockHeader*>(block.Bytes) - 1;
    HeldBytes -= header->Size;
    free(header);
}

void CopyToMemory(MemoryRef block, uint32_t offset, const void* bytes, uint32_t count) {
    memcpy(block.Bytes + offset, bytes, count);
}

void CopyFromMemory(void* bytes, MemoryRef block, uint32_t offset, uint32_t count) {
    memcpy(bytes, block.Bytes + offset, count);
}

void FillMemory(MemoryRef block, uint32_t offset, uint8_t byte, uint32_t count) {
    memset(block.Bytes + offset, byte, count);
}

void LimitMemory(uint32_t bytes) { Limit = bytes; }
