// SPDX-License-Identifier: MIT
// The unused part of the working memory, handed back to DOS while another
// program runs and taken again afterwards, so that the child can be loaded
// into it (INT 21h AH=4Ah on the converter's heap).
#pragma once
#include <stdint.h>

// 0 when the memory was handed back or there was nothing to hand back, else
// the program runner's result (TooLittleMemoryToHandBack, MemoryNotShrunk)
// with nothing changed.
int16_t HandBackFreeMemory();
// 0 when the memory handed back is the heap's again, else MemoryNotRegrown:
// the heap then stays as small as it was made.
int16_t TakeFreeMemoryBack();
