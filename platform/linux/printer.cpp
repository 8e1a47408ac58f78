// SPDX-License-Identifier: MIT
// The printer "LPT1": the device, file or spooler command that
// CORVANE_PRINTER names.
//
// CORVANE_PRINTER holds a path (/dev/lp0 when it is unset or empty), or
// "|command": the job's bytes are piped into the command, run as
// /bin/sh -c command in a session of its own, with its output and errors
// sent to /dev/null so that it never writes on the viewer's screen. A
// parallel-port device answers the status through the Linux printer driver;
// a plain file gives 90h when it can be opened for writing, a command 90h
// when its program (its first word) is found along PATH or as a path;
// a missing file in a directory that takes new files counts as a plain file
// and is made by the job, as a printer-to-file makes its file; anything else,
// a missing path under /dev among it, gives an I/O error. A plain file is
// written at its end, so that it collects job after job as paper would.
#include <errno.h>
#include <fcntl.h>
#include <linux/lp.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/linux/output_buffer.h"
#include "platform/linux/printer_port.h"
#include "platform/printer.h"

constexpr char DefaultPrinter[] = "/dev/lp0";
constexpr char CommandMark = '|';
constexpr uint8_t ReadyStatus = PrinterNotBusy | PrinterSelected;
constexpr uint8_t NotReadyStatus = PrinterIoError;
// The port's status register has acknowledge and error active low, where the
// BIOS reports them active high; its low three bits are no printer status.
constexpr uint8_t RegisterInvertedBits = PrinterAcknowledge | PrinterIoError;
constexpr uint8_t RegisterStatusBits = 0xF8;
constexpr size_t PathLimit = 4096;

// The open job: where its bytes go, and the spooler command's process, if any.
static int JobOutput = -1;
static pid_t Spooler = -1;

static const char* PrinterName() {
    const char* name = getenv("CORVANE_PRINTER");
    return name != nullptr && name[0] != '\0' ? name : DefaultPrinter;
}

// A regular file the spooler's shell could run; paths may be longer than a ShortString.
static bool IsRunnableProgram(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode) && access(path, X_OK) == 0;
}

// The command's first word, as a path when it holds a '/', else along PATH.
static bool ProgramFound(const char* command) {
    command += strspn(command, " \t");
    size_t length = strcspn(command, " \t");
    if (length == 0 || length >= PathLimit) return false;
    char program[PathLimit];
    memcpy(program, command, length);
    program[length] = '\0';
    if (memchr(program, '/', length) != nullptr) return IsRunnableProgram(program);

    const char* entry = getenv("PATH");
    if (entry == nullptr) entry = "/usr/bin:/bin";
    for (;;) {
        size_t directoryLength = strcspn(entry, ":");
        // An empty entry is the current directory.
        const char* directory = directoryLength == 0 ? "." : entry;
        size_t shownLength = directoryLength == 0 ? 1 : directoryLength;
        char candidate[PathLimit * 2];
        if (shownLength + 1 + length < sizeof candidate) {
            memcpy(candidate, directory, shownLength);
            candidate[shownLength] = '/';
            memcpy(candidate + shownLength + 1, program, length + 1);
            if (IsRunnableProgram(candidate)) return true;
        }
        if (entry[directoryLength] == '\0') return false;
        entry += directoryLength + 1;
    }
}

// Paths under /dev name devices: a missing one is a printer not plugged in,
// never a file to make.
static bool NamesDevice(const char* path) { return strncmp(path, "/dev/", 5) == 0; }

// A missing file that the job may make: its directory exists and takes new files.
static bool MayMakeFile(const char* path) {
    if (NamesDevice(path)) return false;
    const char* slash = strrchr(path, '/');
    size_t length = slash == nullptr ? 0 : slash == path ? 1 : static_cast<size_t>(slash - path);
    if (length >= PathLimit) return false;
    char directory[PathLimit] = ".";
    if (length > 0) {
        memcpy(directory, path, length);
        directory[length] = '\0';
    }
    struct stat info;
    return stat(directory, &info) == 0 && S_ISDIR(info.st_mode) && access(directory, W_OK | X_OK) == 0;
}

static uint8_t DeviceStatus(const char* path) {
    int device = open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (device < 0) return NotReadyStatus;
    int status = 0;
    bool answered = ioctl(device, LPGETSTATUS, &status) == 0;
    close(device);
    return answered ? PrinterStatusFromPort(status) : NotReadyStatus;
}

uint8_t PrinterStatusFromPort(int portStatus) {
    return static_cast<uint8_t>((portStatus ^ RegisterInvertedBits) & RegisterStatusBits);
}

bool PrinterMakesPages() { return false; }

uint8_t PrinterStatus() {
    const char* name = PrinterName();
    if (name[0] == CommandMark) return ProgramFound(name + 1) ? ReadyStatus : NotReadyStatus;
    struct stat info;
    if (stat(name, &info) != 0) return errno == ENOENT && MayMakeFile(name) ? ReadyStatus : NotReadyStatus;
    if (S_ISCHR(info.st_mode)) return DeviceStatus(name);
    if (!S_ISREG(info.st_mode)) return NotReadyStatus;
    int file = open(name, O_WRONLY | O_CLOEXEC);
    if (file < 0) return NotReadyStatus;
    close(file);
    return ReadyStatus;
}

// The child's side of the spooler, between vfork and exec: its standard
// input the pipe, no terminal at all, and the signal dispositions and mask
// a program expects (the viewer ignores SIGPIPE, which an exec would pass
// on). It shares the viewer's memory until the exec: when the shell cannot
// be started, its errno goes back through failure.
[[noreturn]] static void StartSpoolerShell(int input, const char* command, volatile int& failure) {
    dup2(input, STDIN_FILENO);
    int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    setsid();
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    for (int number = 1; number < NSIG; ++number) sigaction(number, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    char shell[] = "/bin/sh", option[] = "-c";
    char* arguments[] = {shell, option, const_cast<char*>(command), nullptr};
    execve(shell, arguments, environ);
    failure = errno;
    _exit(127);
}

// Started by vfork rather than posix_spawn, whose descriptor actions would
// bring a memory allocator into the viewer. Every signal waits while the
// child runs the viewer's code, so that no handler of the viewer's runs in it.
static bool StartCommand(const char* command) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    sigset_t all, kept;
    sigfillset(&all);
    sigprocmask(SIG_SETMASK, &all, &kept);
    volatile int failure = 0;
    pid_t child = vfork();
    if (child == 0) StartSpoolerShell(ends[0], command, failure);
    sigprocmask(SIG_SETMASK, &kept, nullptr);
    close(ends[0]);
    if (child < 0 || failure != 0) {
        close(ends[1]);
        if (child > 0) waitpid(child, nullptr, 0);
        return false;
    }
    JobOutput = ends[1];
    Spooler = child;
    return true;
}

bool OpenPrinter(PrinterOutput& printer) {
    printer = PrinterOutput{};
    Spooler = -1;
    const char* name = PrinterName();
    if (name[0] == CommandMark) return StartCommand(name + 1);
    JobOutput = open(name, O_WRONLY | O_APPEND | O_CLOEXEC | (NamesDevice(name) ? 0 : O_CREAT), 0666);
    return JobOutput >= 0;
}

bool WritePrinter(PrinterOutput& printer, const void* bytes, uint32_t count) {
    if (printer.Broken || JobOutput < 0) return false;
    errno = 0;  // only a write that fails with EPIPE tells of a closed pipe
    if (WriteFully(JobOutput, static_cast<const uint8_t*>(bytes), count)) return true;
    if (errno == EPIPE) printer.Broken = true;
    return false;
}

bool ClosePrinter(PrinterOutput& printer) {
    if (JobOutput >= 0) close(JobOutput);
    JobOutput = -1;
    bool taken = !printer.Broken;
    if (Spooler > 0) {
        int status = 0;
        pid_t ended;
        do ended = waitpid(Spooler, &status, 0);
        while (ended < 0 && errno == EINTR);
        // Without the child's status (SIGCHLD ignored) only a broken pipe tells.
        if (ended == Spooler) taken = taken && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        Spooler = -1;
    }
    return taken;
}
