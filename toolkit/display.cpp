// SPDX-License-Identifier: MIT
#include "toolkit/display.h"

#include "platform/bios_video.h"
#include "platform/video_memory.h"

// Holds the display facts and writes text cells straight into video memory. DetectDisplay and
// ProbeConverterDisplay fill the shared Facts from the video mode and the adapter probes.
// IsColourDisplay goes by the segment, which DetectDisplay sets and ProbeConverterDisplay leaves
// alone.
static DisplayFacts Facts;

const DisplayFacts& Display() { return Facts; }

static bool AnyProbeAnswers(bool stopAtFirst) {
    bool answered = BiosAnswersStateBufferQuery();
    if (answered && stopAtFirst) return true;
    // The call stands left of ||, so with stopAtFirst false each probe runs even after an earlier
    // one has answered.
    answered = BiosAnswersAddressingControl() || answered;
    if (answered && stopAtFirst) return true;
    return BiosAnswersEgaInformation() || answered;
}

bool HasEgaOrVga() { return AnyProbeAnswers(true); }

void DetectDisplay() {
    if (BiosVideoMode() == 7) {
        Facts.VideoSegment = MonoSegment;
        Facts.SnowCheck = false;
    } else {
        Facts.VideoSegment = ColourSegment;
        Facts.SnowCheck = !HasEgaOrVga();
    }
    SelectVideoMemory(Facts.VideoSegment, Facts.SnowCheck);
}

void ProbeConverterDisplay() {
    Facts.MonoDisplay = BiosVideoMode() == 7;
    bool egaOrVga = AnyProbeAnswers(false);
    Facts.SnowCheck = !Facts.MonoDisplay && !egaOrVga;
}

bool IsColourDisplay() { return Facts.VideoSegment == ColourSegment; }

uint8_t DisplayKindNow() {
    if (!IsColourDisplay()) return 1;
    return HasEgaOrVga() ? 3 : 2;
}

// The retrace wait, where the adapter needs one, is the video memory's. The
// bound is kept here, so that it holds for every platform's video memory.
void WriteAt(uint8_t column, uint8_t row, TextAttr attr, const ShortString& text) {
    uint16_t offset = CellOffset(column, row);
    if (offset >= VideoMemorySize) return;
    // A cell takes two bytes: 6 bytes before the end leave 3 cells, so a text of 10 is cut to 3.
    uint16_t cellsLeft = (VideoMemorySize - offset) / 2;
    uint8_t count = text.Length() < cellsLeft ? text.Length() : static_cast<uint8_t>(cellsLeft);
    WriteVideoCells(offset, &text.Data[1], count, attr);
}

ShortString FillString(uint8_t fill, uint8_t count) {
    ShortString result;
    result.Data[0] = count;
    // The counter is wider than count, since a byte could never pass 255 and the loop would not
    // end.
    for (unsigned i = 1; i <= count; ++i) result.Data[i] = fill;
    return result;
}
