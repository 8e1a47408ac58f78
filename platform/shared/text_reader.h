// SPDX-License-Identifier: MIT
// The text-file line reader's rules, kept once for every implementation of
// the contract (platform/files.h): a 4096-byte buffer, lines ending at CR,
// at CR LF or at a lone LF, a Ctrl-Z ending the text, and no read past the
// size the file had when it was opened. Each implementation opens and
// closes the file and moves its bytes (ReadTextBytes, RewindTextHandle).
#pragma once
#include <stdint.h>

#include "platform/files.h"

constexpr uint32_t TextBufferBytes = 4096;

// Set by StartTextFile: a record with no constructor can be a static of a
// program whose start-up runs none.
struct TextFile {
    int32_t Handle;     // the operating system's handle
    uint8_t Buffer[TextBufferBytes];
    uint32_t Filled, Next;
    int64_t Size;       // bytes as stored when the file was opened
    int64_t Unread;     // bytes of those not read yet: no read goes past Size
    bool Failed;        // a read failed
    bool Exhausted;     // no more bytes: the end of the file, a failure or a Ctrl-Z
};

// The reader made ready for the first line of the file open as handle, of size bytes.
void StartTextFile(TextFile* file, int32_t handle, int64_t size);

// The implementation's: up to count bytes of the file into buffer, their
// count, 0 at its end or -1 on a failure; and the file back to its start.
int32_t ReadTextBytes(int32_t handle, uint8_t* buffer, uint32_t count);
bool RewindTextHandle(int32_t handle);
