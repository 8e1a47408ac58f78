// SPDX-License-Identifier: MIT
// Document memory where the text lies in the program's own flat memory: a
// TextRef is a pointer. Each implementation's document_memory_inline.h that
// keeps the text so includes this and says why the read must not be folded.
#pragma once
#include <stdint.h>

struct TextRef {
    const uint8_t* Bytes = nullptr;
};

inline TextRef TextRefOf(const uint8_t* bytes) {
    // Hides where the pointer comes from, so that no read is folded into the
    // values the block holds at build time.
    asm("" : "+r"(bytes));
    return TextRef{bytes};
}

inline uint8_t ReadTextByte(TextRef ref, uint16_t offset) { return ref.Bytes[offset]; }
