// SPDX-License-Identifier: MIT
// The string routines the portable code and the compiler call, for the web
// viewer, which links no C library: a freestanding clang brings stddef.h and
// stdint.h for wasm32, but no string.h. c_library.cpp defines them.
#pragma once
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif
void* memcpy(void* destination, const void* source, size_t count);
void* memmove(void* destination, const void* source, size_t count);
void* memset(void* destination, int value, size_t count);
int memcmp(const void* first, const void* second, size_t count);
void* memchr(const void* bytes, int value, size_t count);
size_t strlen(const char* text);
char* strchr(const char* text, int character);
#ifdef __cplusplus
}
#endif
