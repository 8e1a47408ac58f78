// Document memory is ordinary memory: a TextRef is a pointer.
#pragma once
#include <stdint.h>

struct TextRef {
    const uint8_t* Bytes = nullptr;
};

inline TextRef TextRefOf(const uint8_t* bytes) {
    // Hides where the pointer comes from, so no read is folded at compile time.
    asm("" : "+r"(bytes));
    return TextRef{bytes};
}

inline uint8_t ReadTextByte(TextRef ref, uint16_t offset) { return ref.Bytes[offset]; }
