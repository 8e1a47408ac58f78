// SPDX-License-Identifier: MIT
// The adapter's own cells: B800h, or B000h on a monochrome card. A CGA shows
// snow when the processor and the display reach its memory at once, so there
// each cell is stored during a retrace.
#include "platform/video_memory.h"

#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"

constexpr uint16_t CgaStatusPort = 0x3DA;
constexpr uint8_t HorizontalRetrace = 0x01, VerticalRetrace = 0x08;

static uint16_t VideoSegment = 0xB800;
static bool RetraceWait = false;

void SelectVideoMemory(uint16_t segment, bool retraceWait) {
    VideoSegment = segment;
    RetraceWait = retraceWait;
}

// Stores one cell while the display is not reading memory: at once during a
// vertical retrace, else at the start of a fresh horizontal retrace (one
// already under way is let pass). Interrupts stay off for this cell only.
static void StoreCellInRetrace(uint16_t offset, uint16_t cell) {
    DisableInterrupts();
    for (;;) {
        uint8_t status = ReadPort(CgaStatusPort);
        if (status & VerticalRetrace) break;
        if (status & HorizontalRetrace) continue;
        while (!(ReadPort(CgaStatusPort) & HorizontalRetrace)) {
        }
        break;
    }
    WriteFarWord(VideoSegment, offset, cell);
    EnableInterrupts();
}

void WriteVideoCells(uint16_t offset, const uint8_t* characters, uint8_t count, uint8_t attr) {
    for (; count > 0; --count, offset += 2) {
        uint16_t cell = static_cast<uint16_t>(attr << 8 | *characters++);
        if (RetraceWait) StoreCellInRetrace(offset, cell);
        else WriteFarWord(VideoSegment, offset, cell);
    }
}
