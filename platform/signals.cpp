#include "platform/signals.h"

#include <errno.h>
#include <signal.h>
#include <unistd.h>

#include "platform/process.h"
#include "platform/terminal_mode.h"

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

static volatile sig_atomic_t ResizeNoticed = 0;
static volatile sig_atomic_t Ending = 0;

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

static void StopBySignal(int number) {
    int savedErrno = errno;
    HandTerminalBack();
    signal(number, SIG_DFL);
    UnblockAndRaise(number);
    // Here the process has been continued; SIGCONT's handler has taken the terminal again.
    InstallHandler(number, StopBySignal, SA_RESTART);
    errno = savedErrno;
}

static void ContinueAfterStop(int) {
    int savedErrno = errno;
    // Only a foreground process may set the terminal's modes without being stopped again.
    pid_t group = getpgrp();
    if (tcgetpgrp(STDOUT_FILENO) == group || tcgetpgrp(STDIN_FILENO) == group) TakeTerminalAgain();
    errno = savedErrno;
}

static void NoteResize(int) { ResizeNoticed = 1; }

void StartSignalHandling() {
    for (int ending : EndingSignals) InstallHandler(ending, EndBySignal, SA_RESETHAND | SA_NODEFER);
    InstallHandler(SIGTSTP, StopBySignal, SA_RESTART);
    InstallHandler(SIGCONT, ContinueAfterStop, SA_RESTART);
    InstallHandler(SIGWINCH, NoteResize, SA_RESTART);
}

bool TakeResizeNotice() {
    if (ResizeNoticed == 0) return false;
    ResizeNoticed = 0;
    return true;
}

bool EndingSignalArrived() { return Ending != 0; }
