// The console services that read the same in both Linux consoles: the delay
// and the break check.
#include <signal.h>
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

static void IgnoreBreak(int) {}

void ConsoleBreakCheckOff() {
    struct sigaction action = {};
    action.sa_handler = IgnoreBreak;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}
