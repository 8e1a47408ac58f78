// SPDX-License-Identifier: MIT
// Bytes written to a file in base64, as a web page carries its
// DocumentBlock: one stream over several runs of bytes (a group of three
// may span two runs), gathered and written a block at a time.
#pragma once
#include <stdint.h>

#include "platform/files.h"
#include "platform/memory.h"

struct Base64Stream {
    FileHandle File;
    bool Failed = false;      // a write did not go through whole; stays set
    uint8_t Group[3] = {};    // the bytes of the group under way
    uint8_t GroupLength = 0;
    uint16_t PendingLength = 0;
    char Pending[512];        // base64 text gathered for the next write
};

void WriteBase64(Base64Stream& stream, const uint8_t* bytes, uint32_t count);
void WriteBase64(Base64Stream& stream, MemoryRef block, uint32_t offset, uint32_t count);
// Ends the stream with its last group, padded with '=', and writes what is
// gathered. False when any write failed.
bool FinishBase64(Base64Stream& stream);
