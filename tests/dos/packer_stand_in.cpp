// SPDX-License-Identifier: MIT
// PACKER: stands in for an executable compression program in the DOS tests.
// It appends the command tail it got, as one line, to C:\PACKED.TXT and ends
// with exit code 7, as a packer that failed would, so that a test sees both
// the name that reached it and what becomes of its exit code.
#include <stdint.h>

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

constexpr uint8_t FailedExitCode = 7;

int main(int, char**) {
    static const char Record[] = "C:\\PACKED.TXT";
    uint8_t line[130];
    uint8_t length = ReadFarByte(PspSegment, 0x80);
    if (length > 127) length = 127;
    for (uint8_t i = 0; i < length; ++i) line[i] = ReadFarByte(PspSegment, 0x81 + i);
    line[length] = 13;
    line[length + 1] = 10;
    Registers opened = CallDos(0x3D01, 0, 0, NearOffset(Record));
    if (opened.Carry) opened = CallDos(0x3C00, 0, 0, NearOffset(Record));
    if (opened.Carry) return 1;
    CallDos(0x4202, opened.AX);  // to the end
    CallDos(0x4000, opened.AX, length + 2u, NearOffset(line));
    CallDos(0x3E00, opened.AX);
    return FailedExitCode;
}
