// SPDX-License-Identifier: MIT
// Document memory is the far data segment, where the linker script puts the
// DocumentBlock: a TextRef is a segment and an offset, and a read goes
// through FS.
#pragma once
#include <stdint.h>

#include "platform/dos/far_memory.h"

struct TextRef {
    uint16_t Segment = 0;
    uint16_t Offset = 0;
};

// bytes lies in the far data segment: its value is its offset there.
inline TextRef TextRefOf(const uint8_t* bytes) { return TextRef{FarDataSegment, NearOffset(bytes)}; }

// The text does not change while the program runs, so the read need not be
// volatile: repeated reads of a byte may be merged.
inline uint8_t ReadTextByte(TextRef ref, uint16_t offset) {
    uint8_t value;
    asm("movw %w1, %%fs\n\tmovb %%fs:(%k2), %0"
        : "=q"(value)
        : "r"(ref.Segment), "r"(static_cast<uint32_t>(static_cast<uint16_t>(ref.Offset + offset))));
    return value;
}
