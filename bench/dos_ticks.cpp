// SPDX-License-Identifier: MIT
// TICKS: appends the time to C:\TICKS.TXT as a line of two decimal
// numbers: the BIOS tick count (0040:006Ch, 18.2 a second) and what the
// PC's timer has counted of the tick under way (port 40h, 65536 counts a
// tick). The DOS converter benchmark times what runs between two TICKS in
// one DOSBox start.
#include <stdint.h>

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

static uint32_t BiosTicks() {
    return ReadFarWord(BiosDataSegment, 0x6C) | uint32_t{ReadFarWord(BiosDataSegment, 0x6E)} << 16;
}

// What channel 0 of the timer has counted of the tick under way, from 0 to
// 65535. The BIOS runs it in mode 3: the count falls by 2 from 65536 to 0
// twice a tick, its output high in the first half. The read-back command
// (port 43h, C2h) latches the status, with the output in bit 7, and the count.
static uint16_t CountedInTick() {
    WritePort(0x43, 0xC2);
    bool firstHalf = (ReadPort(0x40) & 0x80) != 0;
    uint8_t low = ReadPort(0x40);
    uint32_t count = low | ReadPort(0x40) << 8;
    if (count == 0) count = 65536;
    uint32_t counted = (65536 - count) / 2 + (firstHalf ? 0 : 32768);
    return static_cast<uint16_t>(counted);
}

static void AppendDecimal(char* line, int& length, uint32_t value) {
    char digits[10];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    while (count > 0) line[length++] = digits[--count];
}

int main(int, char**) {
    static const char Record[] = "C:\\TICKS.TXT";
    uint32_t ticks, count;
    // A tick that passes between the two reads would pair the new count with the old tick.
    do {
        ticks = BiosTicks();
        count = CountedInTick();
    } while (BiosTicks() != ticks);
    char line[24];
    int length = 0;
    AppendDecimal(line, length, ticks);
    line[length++] = ' ';
    AppendDecimal(line, length, count);
    line[length++] = '\r';
    line[length++] = '\n';
    Registers opened = CallDos(0x3D01, 0, 0, NearOffset(Record));
    if (opened.Carry) opened = CallDos(0x3C00, 0, 0, NearOffset(Record));
    if (opened.Carry) return 1;
    CallDos(0x4202, opened.AX);
    CallDos(0x4000, opened.AX, static_cast<uint16_t>(length), NearOffset(line));
    CallDos(0x3E00, opened.AX);
    return 0;
}
