// SPDX-License-Identifier: MIT
// What one UTF-8 character becomes in code page 437, the one step of the
// source transcoding (platform/transcode.h) that each implementation makes
// its own way: Linux asks iconv's CP437//TRANSLIT, DOS looks in the table
// the build made from the Linux answers.
#pragma once
#include <stdint.h>

constexpr uint8_t CharacterRoom = 16;

// The bytes the valid sequence bytes[0..length) of codePoint becomes, stored
// at out (room for CharacterRoom); their count, 0 for a character that
// stands for nothing (a byte order mark), -1 when it becomes nothing at all.
int TranscodeCharacter(const uint8_t* bytes, uint8_t length, int32_t codePoint, uint8_t* out);
