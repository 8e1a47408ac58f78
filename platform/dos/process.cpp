// SPDX-License-Identifier: MIT
// The command line from the PSP's command tail, and the way back to DOS.
#include "platform/process.h"

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

constexpr uint16_t TailLength = 0x80, TailStart = 0x81;

// Words of the tail are separated by blanks and control characters; the
// tail ends at its length or at the CR after it.
static bool IsSeparator(uint8_t character) { return character <= ' '; }

// The start offset and length of word number position (from 1) of the
// tail; false when it has fewer words.
static bool FindArgument(int position, uint16_t& start, uint8_t& length) {
    uint16_t end = TailStart + ReadFarByte(PspSegment, TailLength);
    uint16_t at = TailStart;
    for (int word = 1;; ++word) {
        while (at < end && IsSeparator(ReadFarByte(PspSegment, at))) ++at;
        if (at >= end) return false;
        start = at;
        while (at < end && !IsSeparator(ReadFarByte(PspSegment, at))) ++at;
        length = static_cast<uint8_t>(at - start);
        if (word == position) return true;
    }
}

int ArgumentCount() {
    int count = 0;
    uint16_t start;
    uint8_t length;
    while (FindArgument(count + 1, start, length)) ++count;
    return count;
}

ShortString Argument(int position) {
    ShortString argument;
    uint16_t start;
    uint8_t length;
    if (position < 1 || !FindArgument(position, start, length)) return argument;
    CopyFromFar(&argument.Data[1], PspSegment, start, length);
    argument.Data[0] = length;
    return argument;
}

uint32_t ArgumentLength(int position) {
    uint16_t start;
    uint8_t length;
    return position >= 1 && FindArgument(position, start, length) ? length : 0;
}

// The screen is the adapter's own and stays as the program left it.
void ExitProgram(int code) { ExitToDos(static_cast<uint8_t>(code)); }
