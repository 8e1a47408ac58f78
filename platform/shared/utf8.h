// SPDX-License-Identifier: MIT
// UTF-8 sequences: how long one is, and its code point when it is valid.
#pragma once
#include <stdint.h>

// The length of the sequence a lead byte starts: 1 for a byte below 128,
// 2 to 4, or 0 for a byte that starts none (a continuation byte, C0, C1, F5-FF).
uint8_t Utf8SequenceLength(uint8_t lead);

inline bool IsUtf8Continuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The code point of bytes[0..length), or -1 when they are no valid sequence:
// a continuation byte missing, an overlong form, a surrogate, past U+10FFFF.
int32_t DecodeUtf8(const uint8_t* bytes, uint8_t length);
