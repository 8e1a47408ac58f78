// SPDX-License-Identifier: MIT
// EATMEM PARAGRAPHS: takes DOS memory and stays resident with it, so that
// the largest free block is PARAGRAPHS paragraphs (of 16 bytes) from then on
// (or what there was, when there was less). The DOS tests use it to run the
// converter short of memory.
#include <stdint.h>

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

static uint16_t ReadNumber() {
    uint16_t value = 0;
    uint8_t length = ReadFarByte(PspSegment, 0x80);
    for (uint8_t i = 0; i < length; ++i) {
        uint8_t byte = ReadFarByte(PspSegment, 0x81 + i);
        if (byte >= '0' && byte <= '9') value = static_cast<uint16_t>(value * 10 + (byte - '0'));
    }
    return value;
}

int main(int, char**) {
    uint16_t left = ReadNumber();
    // AH=48h with BX=FFFFh fails and tells the largest block there is.
    uint16_t largest = CallDos(0x4800, 0xFFFF).BX;
    // A block taken whole before its MCB's paragraph would leave one too many.
    if (largest > left + 1u) CallDos(0x4800, static_cast<uint16_t>(largest - left - 1));
    // AH=31h keeps the program's own block as large as it is (its MCB, the
    // paragraph below the PSP, holds the size) and every block it took.
    uint16_t ownSize = ReadFarWord(static_cast<uint16_t>(PspSegment - 1), 3);
    CallDos(0x3100, 0, 0, ownSize);
    return 1;
}
