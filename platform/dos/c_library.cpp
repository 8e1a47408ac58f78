// SPDX-License-Identifier: MIT
// The C library routines that g++ calls or the portable code uses, for a
// DOS program that links no C library. The string instructions take ES = DS,
// which the start-up sets and nothing changes. memcmp, strlen and strchr are
// the plain loops the web viewer builds too (platform/shared/freestanding).
#include <stddef.h>
#include <stdint.h>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
    void* result = destination;
    asm volatile("rep movsb" : "+D"(destination), "+S"(source), "+c"(count) : : "memory");
    return result;
}

// Copies backwards when the destination lies above the source, so that an
// overlap is copied before it is overwritten.
void* memmove(void* destination, const void* source, size_t count) {
    if (destination <= source || count == 0) return memcpy(destination, source, count);
    uint8_t* last = static_cast<uint8_t*>(destination) + count - 1;
    const uint8_t* sourceLast = static_cast<const uint8_t*>(source) + count - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(last), "+S"(sourceLast), "+c"(count) : : "memory");
    return destination;
}

void* memset(void* destination, int value, size_t count) {
    void* result = destination;
    asm volatile("rep stosb" : "+D"(destination), "+c"(count) : "a"(value) : "memory");
    return result;
}

// REPNE SCASB stops past the byte that matched, with ZF set; a search that
// matches at its last byte ends with the count run out and ZF set as well.
void* memchr(const void* bytes, int value, size_t count) {
    if (count == 0) return nullptr;
    const uint8_t* next = static_cast<const uint8_t*>(bytes);
    bool found;
    asm volatile("repne scasb" : "=@ccz"(found), "+D"(next), "+c"(count) : "a"(value) : "memory");
    return found ? const_cast<uint8_t*>(next - 1) : nullptr;
}
}
