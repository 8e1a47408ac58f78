// SPDX-License-Identifier: MIT
// The bytes of one terminal update, gathered so that they go out in one write.
#pragma once
#include <stdint.h>

struct OutputBuffer {
    uint8_t* Bytes = nullptr;
    uint32_t Capacity = 0;
    uint32_t Length = 0;
};

// Appends stop at the capacity; callers keep room (OutputRoom) for what they append.
void AppendOutput(OutputBuffer& output, const char* text);
void AppendOutputBytes(OutputBuffer& output, const uint8_t* bytes, uint32_t count);
void AppendOutputByte(OutputBuffer& output, uint8_t byte);
void AppendOutputNumber(OutputBuffer& output, uint32_t value);
// CSI, the parameters separated by ';', the final byte.
void AppendControlSequence(OutputBuffer& output, const uint32_t* parameters, uint8_t count, char final);
uint32_t OutputRoom(const OutputBuffer& output);

// Writes all of bytes to descriptor, going on after partial writes and
// interruptions. False on an error (EPIPE for a closed pipe, EIO for a
// terminal that has gone). Safe in a signal handler.
bool WriteFully(int descriptor, const uint8_t* bytes, uint32_t count);
