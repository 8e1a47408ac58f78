// SPDX-License-Identifier: MIT
// DOS memory blocks (INT 21h AH=48h, 49h, 4Ah), which take the block's
// segment in ES.
#pragma once
#include <stdint.h>

#include "platform/dos/interrupts.h"

// INT 21h with AX, BX and ES as given; the registers as DOS left them.
inline Registers CallDosWithEs(uint16_t ax, uint16_t bx, uint16_t es) {
    Registers registers;
    registers.AX = ax, registers.BX = bx;
    asm volatile("pushw %%es\n\tmovw %w[es], %%es\n\tint $0x21\n\tpopw %%es"
                 : "+a"(registers.AX), "+b"(registers.BX), "=@ccc"(registers.Carry)
                 : [es] "d"(es)
                 : "cx", "si", "di", "memory");
    return registers;
}

// AH=48h with BX=FFFFh asks for more than a PC has: it fails and tells the
// paragraphs of the largest block DOS could give.
inline uint16_t LargestDosBlock() { return CallDos(0x4800, 0xFFFF).BX; }

// AH=48h: a block of paragraphs, its segment; 0 when DOS has none so large.
inline uint16_t AllocateDosBlock(uint16_t paragraphs) {
    Registers registers = CallDos(0x4800, paragraphs);
    return registers.Carry ? 0 : registers.AX;
}

inline void FreeDosBlock(uint16_t segment) { CallDosWithEs(0x4900, 0, segment); }

// AH=4Ah: the block at segment made paragraphs long; false when DOS refuses.
inline bool ResizeDosBlock(uint16_t segment, uint16_t paragraphs) {
    return !CallDosWithEs(0x4A00, paragraphs, segment).Carry;
}
