// SPDX-License-Identifier: MIT
// What one character becomes in code page 437, looked up in the table the
// build made from cvmake's iconv answers (transcode_table.h).
#include "platform/dos/far_memory.h"
#include "platform/dos/transcode_table.h"
#include "platform/shared/character_transcoding.h"

// Binary-searches the far table for a code point and copies its bytes to out; near addresses serve
// only as offsets into FarDataSegment.
static uint32_t FarCharacter(uint16_t index) {
    uint16_t offset = NearOffset(&TranscodedCharacters[index]);
    return ReadFarWord(FarDataSegment, offset) | static_cast<uint32_t>(ReadFarWord(FarDataSegment, offset + 2)) << 16;
}

static uint16_t FarStart(uint16_t index) { return ReadFarWord(FarDataSegment, NearOffset(&TranscodedStarts[index])); }

int TranscodeCharacter(const uint8_t*, uint8_t, int32_t codePoint, uint8_t* out) {
    uint16_t low = 0, high = TranscodedCount;
    while (low < high) {
        uint16_t middle = static_cast<uint16_t>(low + (high - low) / 2);
        // Leaves low at the first entry not below the code point, or at TranscodedCount when there
        // is none.
        if (FarCharacter(middle) < static_cast<uint32_t>(codePoint)) low = static_cast<uint16_t>(middle + 1);
        else high = middle;
    }
    // The count is tested first, since no character is stored at that index.
    if (low == TranscodedCount || FarCharacter(low) != static_cast<uint32_t>(codePoint)) return -1;
    // The extra last start makes low + 1 valid for the last character too; starts 5 and 7 give two
    // bytes.
    uint16_t start = FarStart(low), end = FarStart(static_cast<uint16_t>(low + 1));
    for (uint16_t i = start; i < end; ++i) out[i - start] = ReadFarByte(FarDataSegment, NearOffset(&TranscodedBytes[i]));
    return end - start;
}
