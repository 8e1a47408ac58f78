// SPDX-License-Identifier: MIT
#include "format/byte_search.h"

#include <string.h>

uint32_t FirstOfBytes(const uint8_t* bytes, uint32_t count, const uint8_t* wanted, uint32_t wantedCount) {
    uint32_t first = count;
    for (uint32_t i = 0; i < wantedCount && first > 0; ++i) {
        // Only the bytes before the nearest hit are searched, so a later hit is nearer still; 0
        // cannot be bettered.
        const void* found = memchr(bytes, wanted[i], first);
        if (found != nullptr) first = static_cast<uint32_t>(static_cast<const uint8_t*>(found) - bytes);
    }
    return first;
}
