// Memory over malloc, with the free amount taken from the system's figures
// and an optional cap, so that a full machine gives the converter's own
// messages instead of a crash.
#include "platform/memory.h"

#include <stdlib.h>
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

void* ObtainMemory(uint32_t size) {
    if (Limit != 0 && HeldBytes + size + sizeof(BlockHeader) > Limit) return nullptr;
    BlockHeader* header = static_cast<BlockHeader*>(malloc(sizeof(BlockHeader) + size));
    if (header == nullptr) return nullptr;
    header->Size = size + sizeof(BlockHeader);
    HeldBytes += header->Size;
    return header + 1;
}

void ReleaseMemory(void* block) {
    if (block == nullptr) return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    HeldBytes -= header->Size;
    free(header);
}

void LimitMemory(uint32_t bytes) { Limit = bytes; }
