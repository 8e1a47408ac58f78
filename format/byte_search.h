// SPDX-License-Identifier: MIT
// Where the first of a few bytes stands in a run of bytes. Each byte is
// looked for with memchr, up to the nearest found so far: where memchr is a
// string instruction (DOS), a pass costs a step a byte, fewer than a loop
// that tests every byte against each of them.
#pragma once
#include <stdint.h>

// The offset of the first of the wanted bytes in bytes[0, count), or count
// when none of them is there.
uint32_t FirstOfBytes(const uint8_t* bytes, uint32_t count, const uint8_t* wanted, uint32_t wantedCount);
