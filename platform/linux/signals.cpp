// SPDX-License-Identifier: MIT
#include "platform/linux/signals.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <unistd.h>

#include "platform/linux/program_end.h"
#include "platform/linux/terminal_mode.h"
#include "platform/process.h"

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

static volatile sig_atomic_t ResizeNoticed = 0;
static volatile sig_atomic_t Ending = 0;
static int WakeEnds[2] = {-1, -1};

static void WakeKeyWait() {
    if (WakeEnds[1] < 0) return;
    uint8_t byte = 0;
    // A full pipe already wakes the wait.
    if (write(WakeEnds[1], &byte, 1) < 0) return;
}

static void InstallHandler(int number, void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    // One ending signal at a time: a second one waits until the first has ended the process.
    for (int ending : EndingSignals) sigaddset(&action.sa_mask, ending);
    sigaction(number, &action, nullptr);
}

static void UnblockAndRaise(int number) {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(number);
}

static void EndBySignal(int number) {
    Ending = 1;
    RunExitHook(128 + number);
    // The handler was reset on entry: raising the signal again ends the
    // process as killed by it, core dump included where one is due.
    UnblockAndRaise(number);
    _exit(128 + number);
}

static volatile sig_atomic_t HandedBack = 0;

static void TakeTerminalIfForeground() {
    HandedBack = 0;
    // Only a foreground process may set the terminal's modes without being stopped again.
    pid_t group = getpgrp();
    if (tcgetpgrp(STDOUT_FILENO) == group || tcgetpgrp(STDIN_FILENO) == group) TakeTerminalAgain();
    WakeKeyWait();
}

static void StopBySignal(int number) {
    int savedErrno = errno;
    HandTerminalBack();
    HandedBack = 1;
    InstallHandler(number, SIG_DFL, 0);
    UnblockAndRaise(number);
    // Continued, or never stopped: the kernel discards a stop for a process
    // group without a parent in its session. Then no SIGCONT takes the terminal again.
    if (HandedBack != 0) TakeTerminalIfForeground();
    InstallHandler(number, StopBySignal, SA_RESTART);
    errno = savedErrno;
}

// Also after a SIGSTOP, which cannot be caught: the shell may have changed
// the modes meanwhile, and the screen is repainted.
static void ContinueAfterStop(int) {
    int savedErrno = errno;
    TakeTerminalIfForeground();
    errno = savedErrno;
}

static void NoteResize(int) {
    int savedErrno = errno;
    ResizeNoticed = 1;
    WakeKeyWait();
    errno = savedErrno;
}

// A signal the parent set to be ignored (trap "" INT, nohup's SIGHUP)
// stays ignored, as a shell leaves it for the programs it starts.
static bool Ignored(int number) {
    struct sigaction current;
    return sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void StartSignalHandling() {
    if (WakeEnds[0] < 0 && pipe2(WakeEnds, O_NONBLOCK | O_CLOEXEC) != 0) WakeEnds[0] = WakeEnds[1] = -1;
    for (int ending : EndingSignals)
        if (!Ignored(ending)) InstallHandler(ending, EndBySignal, SA_RESETHAND | SA_NODEFER);
    if (!Ignored(SIGTSTP)) InstallHandler(SIGTSTP, StopBySignal, SA_RESTART);
    InstallHandler(SIGCONT, ContinueAfterStop, SA_RESTART);
    InstallHandler(SIGWINCH, NoteResize, SA_RESTART);
}

bool TakeResizeNotice() {
    if (ResizeNoticed == 0) return false;
    ResizeNoticed = 0;
    return true;
}

bool EndingSignalArrived() { return Ending != 0; }

int SignalWakeDescriptor() { return WakeEnds[0]; }

void DrainSignalWake() {
    uint8_t bytes[64];
    while (WakeEnds[0] >= 0 && read(WakeEnds[0], bytes, sizeof(bytes)) > 0) {
    }
}
