// SPDX-License-Identifier: MIT
// The viewer's start-up for a test that runs it in process: the services its
// entry starts, apart from the process and the presenter (tests read video
// memory themselves), on a cleared screen.
#pragma once

#include "platform/linux/service_start.h"
#include "platform/video_memory.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"

// The BIOS video and the display card as CORVANE_DISPLAY names them, the
// console, a screen of spaces on 07h, and the cursor shape for the card.
inline void StartViewerServices() {
    StartBiosVideo();
    StartConsole();
    ClearVideoMemory(0x07);
    DetectDisplay();
    StartCursor();
}
