// SPDX-License-Identifier: MIT
// The web viewer's console: everything it writes lands in video memory, and
// its cursor is the BIOS cursor. The page is brought up to date at the sync
// points only, as a terminal is: before a key wait and before a delay.
#include "platform/bios_video.h"
#include "platform/shared/array_console.h"
#include "platform/video_memory.h"
#include "platform/web/web_platform.h"

void StartWebConsole() { StartArrayConsole(); }

// The glue draws what changed at each sync: moved rows are changed cells.
static void NoteRowsMoved(uint8_t, uint8_t, bool, bool) {}

void ConsoleBell() { GlueBell(); }
void ConsoleSyncBeforeWait() { PresentScreen(); }

// The screen is drawn first, so that the message the delay keeps up is seen.
void ConsoleDelay(uint16_t milliseconds) {
    PresentScreen();
    GluePause(milliseconds);
}
