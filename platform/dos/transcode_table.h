// SPDX-License-Identifier: MIT
// The table CVMAKE.EXE transcodes UTF-8 characters with, made by the build
// from cvmake's own transcoding on Linux (make_transcode_table), so that both
// converters give the same bytes. It lies in the far data segment and is read
// only by far reads: every character that becomes something other than '?',
// ascending, and where its bytes start.
#pragma once
#include <stdint.h>

#define CORVANE_FAR_DATA __attribute__((section(".fardata.transcode")))

extern const uint16_t TranscodedCount;
extern const uint32_t TranscodedCharacters[];  // TranscodedCount code points, ascending
extern const uint16_t TranscodedStarts[];      // TranscodedCount + 1 starts in TranscodedBytes
extern const uint8_t TranscodedBytes[];
