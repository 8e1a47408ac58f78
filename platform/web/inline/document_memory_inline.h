// SPDX-License-Identifier: MIT
// Document memory is the module's linear memory: a TextRef is a pointer.
#pragma once
#include <stdint.h>

struct TextRef {
    const uint8_t* Bytes = nullptr;
};

inline TextRef TextRefOf(const uint8_t* bytes) {
    // Hides where the pointer comes from, so that no read is folded into the
    // values the block holds at build time: the page copies the document's
    // block over them before the run.
    asm("" : "+r"(bytes));
    return TextRef{bytes};
}

inline uint8_t ReadTextByte(TextRef ref, uint16_t offset) { return ref.Bytes[offset]; }
