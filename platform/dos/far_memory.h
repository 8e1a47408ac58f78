// SPDX-License-Identifier: MIT
// Reads and writes outside DGROUP, by segment and offset. g++ -m16 keeps
// DS = ES = SS and knows no far pointers (the __seg_fs and __seg_gs address
// spaces are C only), so these load FS (reads) or GS (writes) for each access.
#pragma once
#include <stdint.h>

// The segments the start-up found: the far data (the document) and the PSP.
extern "C" uint16_t FarDataSegment;
extern "C" uint16_t PspSegment;

// The BIOS data area.
constexpr uint16_t BiosDataSegment = 0x40;

// The offset of a near object in DGROUP, as DOS services take it in DX or SI.
inline uint16_t NearOffset(const void* object) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(object));
}

inline uint8_t ReadFarByte(uint16_t segment, uint16_t offset) {
    uint8_t value;
    asm volatile("movw %w1, %%fs\n\tmovb %%fs:(%k2), %0"
                 : "=q"(value)
                 : "r"(segment), "r"(static_cast<uint32_t>(offset))
                 : "memory");
    return value;
}

inline uint16_t ReadFarWord(uint16_t segment, uint16_t offset) {
    uint16_t value;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%k2), %w0"
                 : "=r"(value)
                 : "r"(segment), "r"(static_cast<uint32_t>(offset))
                 : "memory");
    return value;
}

inline void WriteFarByte(uint16_t segment, uint16_t offset, uint8_t value) {
    asm volatile("movw %w0, %%gs\n\tmovb %b2, %%gs:(%k1)"
                 :
                 : "r"(segment), "r"(static_cast<uint32_t>(offset)), "q"(value)
                 : "memory");
}

inline void WriteFarWord(uint16_t segment, uint16_t offset, uint16_t value) {
    asm volatile("movw %w0, %%gs\n\tmovw %w2, %%gs:(%k1)"
                 :
                 : "r"(segment), "r"(static_cast<uint32_t>(offset)), "r"(value)
                 : "memory");
}

// Copies count bytes from segment:offset into near memory.
inline void CopyFromFar(void* destination, uint16_t segment, uint16_t offset, uint16_t count) {
    uint32_t source = offset, length = count;
    asm volatile("pushw %%ds\n\tmovw %w3, %%ds\n\trep movsb\n\tpopw %%ds"
                 : "+D"(destination), "+S"(source), "+c"(length)
                 : "r"(segment)
                 : "memory");
}

// Copies count bytes from near memory to segment:offset.
inline void CopyToFar(uint16_t segment, uint16_t offset, const void* source, uint16_t count) {
    uint32_t destination = offset, length = count;
    asm volatile("pushw %%es\n\tmovw %w3, %%es\n\trep movsb\n\tpopw %%es"
                 : "+D"(destination), "+S"(source), "+c"(length)
                 : "r"(segment)
                 : "memory");
}

// Stores count copies of value from segment:offset on.
inline void FillFar(uint16_t segment, uint16_t offset, uint8_t value, uint16_t count) {
    uint32_t destination = offset, length = count;
    asm volatile("pushw %%es\n\tmovw %w2, %%es\n\trep stosb\n\tpopw %%es"
                 : "+D"(destination), "+c"(length)
                 : "r"(segment), "a"(value)
                 : "memory");
}
