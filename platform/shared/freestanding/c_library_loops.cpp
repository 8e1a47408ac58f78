// SPDX-License-Identifier: MIT
// The C library routines that the DOS and web programs, which link no C
// library, both build as plain loops; each keeps its own forms of the rest
// (string instructions on DOS). A folder of its own, so that the Linux
// programs, which take platform/shared's rules, do not take these beside
// their system's C library.
#include <stddef.h>
#include <stdint.h>

extern "C" {

int memcmp(const void* first, const void* second, size_t count) {
    const uint8_t* a = static_cast<const uint8_t*>(first);
    const uint8_t* b = static_cast<const uint8_t*>(second);
    for (; count > 0; --count, ++a, ++b)
        if (*a != *b) return *a - *b;
    return 0;
}

size_t strlen(const char* text) {
    size_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

char* strchr(const char* text, int character) {
    for (;; ++text) {
        if (*text == static_cast<char>(character)) return const_cast<char*>(text);
        if (*text == '\0') return nullptr;
    }
}
}
