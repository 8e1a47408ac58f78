// SPDX-License-Identifier: MIT
// BLKCOPY FROM TO: copies a file in blocks of 32 KB through INT 21h, as
// COPY does on a PC. DOSBox's own COPY is no DOS program: it runs in the
// emulator's code, outside the emulated time. The DOS converter benchmark
// times this copy beside the conversion.
#include <stdint.h>

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

static uint8_t Block[32768];

// The next word of the command tail from at, made ASCIIZ in place.
static char* NextWord(char*& at) {
    while (*at == ' ' || *at == '\t') ++at;
    if (*at == '\0') return nullptr;
    char* word = at;
    while (*at != '\0' && *at != ' ' && *at != '\t') ++at;
    if (*at != '\0') *at++ = '\0';
    return word;
}

int main(int, char**) {
    static char tail[129];
    uint8_t length = ReadFarByte(PspSegment, 0x80);
    for (uint8_t i = 0; i < length && i < 127; ++i) tail[i] = static_cast<char>(ReadFarByte(PspSegment, 0x81 + i));
    char* at = tail;
    char* from = NextWord(at);
    char* to = NextWord(at);
    if (from == nullptr || to == nullptr) return 2;
    Registers source = CallDos(0x3D00, 0, 0, NearOffset(from));
    Registers target = CallDos(0x3C00, 0, 0, NearOffset(to));
    if (source.Carry || target.Carry) return 1;
    for (;;) {
        Registers read = CallDos(0x3F00, source.AX, sizeof Block, NearOffset(Block));
        if (read.Carry) return 1;
        if (read.AX == 0) break;
        if (CallDos(0x4000, target.AX, read.AX, NearOffset(Block)).AX != read.AX) return 1;
    }
    CallDos(0x3E00, source.AX);
    CallDos(0x3E00, target.AX);
    return 0;
}
