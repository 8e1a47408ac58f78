// SPDX-License-Identifier: MIT
// The C library routines of the web viewer, as plain loops: the module keeps
// to the instruction set every browser has (no bulk memory), and the viewer
// copies little. memcmp, strlen and strchr are the loops the DOS programs
// build too (platform/shared/freestanding).
#include <string.h>

#include <stdint.h>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
    uint8_t* to = static_cast<uint8_t*>(destination);
    const uint8_t* from = static_cast<const uint8_t*>(source);
    while (count-- > 0) *to++ = *from++;
    return destination;
}

// Copies backwards when the destination lies above the source, so that an
// overlap is copied before it is overwritten.
void* memmove(void* destination, const void* source, size_t count) {
    uint8_t* to = static_cast<uint8_t*>(destination);
    const uint8_t* from = static_cast<const uint8_t*>(source);
    if (to <= from) return memcpy(destination, source, count);
    while (count-- > 0) to[count] = from[count];
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    uint8_t* to = static_cast<uint8_t*>(destination);
    while (count-- > 0) *to++ = static_cast<uint8_t>(value);
    return destination;
}

void* memchr(const void* bytes, int value, size_t count) {
    const uint8_t* next = static_cast<const uint8_t*>(bytes);
    for (; count > 0; --count, ++next)
        if (*next == static_cast<uint8_t>(value)) return const_cast<uint8_t*>(next);
    return nullptr;
}
}
