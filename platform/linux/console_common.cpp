// SPDX-License-Identifier: MIT
// The console services that read the same in both Linux consoles: the delay
// and the break check.
#include <time.h>

#include "platform/console.h"
#include "platform/linux/test_hooks.h"

static bool DelaysSkipped = false;

void ConsoleDelay(uint16_t milliseconds) {
    ConsoleSyncBeforeWait();
    if (DelaysSkipped) return;
    timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

void SkipConsoleDelays(bool skip) { DelaysSkipped = skip; }

// On Linux an interrupt is how a user, a script or make stops a program:
// it keeps ending the converter as every ending signal does (signals.h), the
// file being written removed and the terminal put back.
void ConsoleBreakCheckOff() {}
