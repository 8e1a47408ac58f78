// SPDX-License-Identifier: MIT
// The viewer's console: everything it writes lands in video memory, and its
// cursor is the BIOS cursor position.
#include "platform/bios_video.h"
#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/shared/array_console.h"
#include "platform/video_memory.h"

void StartConsole() { StartArrayConsole(); }

// The presenter moves whole rows with the terminal's own scroll region.
static void NoteRowsMoved(uint8_t top, uint8_t bottom, bool up, bool whole) {
    if (whole) NotePresenterScroll(top, bottom, up);
}

void ConsoleBell() { PresenterBell(); }

void ConsoleSyncBeforeWait() { SyncPresenter(); }
