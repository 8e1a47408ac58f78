// SPDX-License-Identifier: MIT
#include "converter/base64_stream.h"

// Bytes gather in Group by threes, become four digits in Pending, and go to the file when Pending
// lacks room for four more or at FinishBase64, which must therefore come last.
constexpr char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

static void WritePending(Base64Stream& stream) {
    if (stream.PendingLength > 0 &&
        WriteBlock(stream.File, stream.Pending, stream.PendingLength) != static_cast<int32_t>(stream.PendingLength))
        stream.Failed = true;
    // Emptied even after a failed write, so that encoding stays within Pending; Failed carries the
    // error to FinishBase64.
    stream.PendingLength = 0;
}

// The four digits of the group; a group of fewer than three bytes ends in '='.
static void EncodeGroup(Base64Stream& stream) {
    if (stream.PendingLength + 4u > sizeof stream.Pending) WritePending(stream);
    const uint8_t* group = stream.Group;
    uint32_t bits = group[0] << 16 | group[1] << 8 | group[2];
    char* digits = stream.Pending + stream.PendingLength;
    // GroupLength + 1 digits carry data: the single byte 4Dh gives bits 4D0000h, digits 19 and 16,
    // hence "TQ==".
    for (uint8_t i = 0; i < 4; ++i)
        digits[i] = i <= stream.GroupLength ? Base64Digits[bits >> (18 - 6 * i) & 63] : '=';
    stream.PendingLength += 4;
    // A short last group is encoded from all three bytes, so the unused ones must be zero.
    stream.Group[0] = stream.Group[1] = stream.Group[2] = 0;
    stream.GroupLength = 0;
}

static void WriteByte(Base64Stream& stream, uint8_t byte) {
    stream.Group[stream.GroupLength++] = byte;
    if (stream.GroupLength == 3) EncodeGroup(stream);
}

void WriteBase64(Base64Stream& stream, const uint8_t* bytes, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) WriteByte(stream, bytes[i]);
}

void WriteBase64(Base64Stream& stream, MemoryRef block, uint32_t offset, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) WriteByte(stream, ReadMemoryByte(block, offset + i));
}

bool FinishBase64(Base64Stream& stream) {
    if (stream.GroupLength > 0) EncodeGroup(stream);
    WritePending(stream);
    return !stream.Failed;
}
