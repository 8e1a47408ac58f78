// SPDX-License-Identifier: MIT
// The program runner over posix_spawn. DOS needed the parent to hand memory
// back before a child could be loaded; a POSIX child gets its own address
// space, so nothing of that has a counterpart here. The interpreter is
// /bin/sh unless COMSPEC names another, started as `interpreter -c command`
// (the counterpart of "/C command"). The terminal is handed back (normal
// modes and screen) while the child runs and taken again afterwards; Ctrl-C
// and Ctrl-\ reach only the child meanwhile, and a child that Ctrl-C ended
// ends the converter by the same signal afterwards, as it would a shell
// script. A child ended by a signal reports 128 + the signal number as its
// exit status, as a shell does.
#include "platform/program_runner.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/console.h"
#include "platform/linux/path_text.h"
#include "platform/linux/terminal_mode.h"
#include "platform/shared/command_interpreter.h"

extern char** environ;

const char SystemInterpreter[] = "/bin/sh";

// What errno a failed start leaves, as the DOS error code of EXEC.
static int16_t StartErrorCode(int error) {
    struct ErrorCode {
        int Error;
        int16_t Code;
    };
    constexpr ErrorCode Codes[] = {
        {ENOENT, ProgramNotFound},     {ENOTDIR, ProgramPathNotFound}, {ENAMETOOLONG, ProgramPathNotFound},
        {ELOOP, ProgramPathNotFound},  {EMFILE, NoHandleLeft},         {ENFILE, NoHandleLeft},
        {EACCES, ProgramAccessDenied}, {EPERM, ProgramAccessDenied},   {EISDIR, ProgramAccessDenied},
        {ETXTBSY, ProgramAccessDenied}, {ENOMEM, NoMemoryForProgram},  {EAGAIN, NoMemoryForProgram},
        {E2BIG, BadEnvironment},       {ENOEXEC, BadProgramFormat},
    };
    for (const ErrorCode& entry : Codes)
        if (entry.Error == error) return entry.Code;
    return NoMemoryForProgram;
}

// The two keyboard signals the terminal sends to the whole foreground group
// go to the child alone while it runs, as with system().
constexpr int KeyboardSignals[] = {SIGINT, SIGQUIT};

// Standard output to /dev/null and standard error after it.
static bool SilenceChild(posix_spawn_file_actions_t& actions) {
    return posix_spawn_file_actions_init(&actions) == 0 &&
           posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
           posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO) == 0;
}

int16_t RunInterpreter(const ShortString& interpreter, const ShortString& command, uint8_t& exitStatus,
                       ChildOutput output) {
    exitStatus = 0;
    PathText program(interpreter);
    PathText commandText(command);
    char dashC[] = "-c";
    char* withCommand[] = {program.Text, dashC, commandText.Text, nullptr};
    char* withoutCommand[] = {program.Text, nullptr};

    posix_spawn_file_actions_t actions;
    bool silenced = output == ChildOutput::Silenced;
    if (silenced && !SilenceChild(actions)) return NoMemoryForProgram;
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) return NoMemoryForProgram;
    struct sigaction ignore = {}, saved[2];
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigset_t toDefault, noneBlocked;
    sigemptyset(&toDefault);
    sigemptyset(&noneBlocked);
    for (int i = 0; i < 2; ++i) {
        sigaction(KeyboardSignals[i], &ignore, &saved[i]);
        // A signal the converter was started ignoring stays ignored in the child.
        if (saved[i].sa_handler != SIG_IGN) sigaddset(&toDefault, KeyboardSignals[i]);
    }
    posix_spawnattr_setsigdefault(&attributes, &toDefault);
    posix_spawnattr_setsigmask(&attributes, &noneBlocked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    ConsoleSyncBeforeWait();
    HandTerminalBack();
    pid_t child = 0;
    int error = posix_spawn(&child, program.Text, silenced ? &actions : nullptr, &attributes,
                            command.Length() > 0 ? withCommand : withoutCommand, environ);
    bool interrupted = false;
    if (error == 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        exitStatus = static_cast<uint8_t>(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status));
        interrupted = WIFSIGNALED(status) && WTERMSIG(status) == SIGINT;
    }
    TakeTerminalAgain();
    for (int i = 0; i < 2; ++i) sigaction(KeyboardSignals[i], &saved[i], nullptr);
    posix_spawnattr_destroy(&attributes);
    if (silenced) posix_spawn_file_actions_destroy(&actions);
    // The interrupt was meant for the whole run: the converter's own handler ends it now.
    if (interrupted && saved[0].sa_handler != SIG_IGN) raise(SIGINT);
    return error == 0 ? ProgramRan : StartErrorCode(error);
}
