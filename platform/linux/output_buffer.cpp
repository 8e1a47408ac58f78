// SPDX-License-Identifier: MIT
#include "platform/linux/output_buffer.h"

#include <errno.h>
#include <poll.h>
#include <string.h>
#include <unistd.h>

#include "platform/linux/escape_sequences.h"

// Output is gathered in a buffer of fixed capacity, and a separate loop writes bytes whole to a
// descriptor. Text, numbers and control sequences all pass through AppendOutputBytes, so its cut
// at the remaining room bounds them all; what does not fit is lost without a report.
void AppendOutputBytes(OutputBuffer& output, const uint8_t* bytes, uint32_t count) {
    if (count > OutputRoom(output)) count = OutputRoom(output);
    memcpy(output.Bytes + output.Length, bytes, count);
    output.Length += count;
}

void AppendOutput(OutputBuffer& output, const char* text) {
    AppendOutputBytes(output, reinterpret_cast<const uint8_t*>(text), static_cast<uint32_t>(strlen(text)));
}

void AppendOutputByte(OutputBuffer& output, uint8_t byte) { AppendOutputBytes(output, &byte, 1); }

void AppendOutputNumber(OutputBuffer& output, uint32_t value) {
    // Ten digits hold the largest value, 4294967295. Division gives the lowest digit first, so
    // they are filled from the end: 305 lands in digits[7] to digits[9].
    uint8_t digits[10];
    uint8_t count = 0;
    do {
        digits[sizeof(digits) - 1 - count++] = static_cast<uint8_t>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    AppendOutputBytes(output, digits + sizeof(digits) - count, count);
}

// Parameters 2 and 5 give the introducer, 2, a separator, 5 and the final byte.
void AppendControlSequence(OutputBuffer& output, const uint32_t* parameters, uint8_t count, char final) {
    AppendOutput(output, ControlSequenceIntroducer);
    for (uint8_t i = 0; i < count; ++i) {
        if (i > 0) AppendOutputByte(output, ParameterSeparator);
        AppendOutputNumber(output, parameters[i]);
    }
    AppendOutputByte(output, static_cast<uint8_t>(final));
}

uint32_t OutputRoom(const OutputBuffer& output) { return output.Capacity - output.Length; }

bool WriteFully(int descriptor, const uint8_t* bytes, uint32_t count) {
    while (count > 0) {
        ssize_t put = write(descriptor, bytes, count);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && errno == EAGAIN) {
            // Someone made the descriptor non-blocking: wait for room instead of spinning.
            pollfd room = {descriptor, POLLOUT, 0};
            poll(&room, 1, -1);
            continue;
        }
        // Zero counts as failure too, since a write that takes nothing could repeat forever.
        if (put <= 0) return false;
        bytes += put;
        count -= static_cast<uint32_t>(put);
    }
    return true;
}
