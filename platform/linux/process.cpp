// SPDX-License-Identifier: MIT
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "platform/linux/descriptor_control.h"
#include "platform/linux/environment.h"
#include "platform/linux/program_end.h"
#include "platform/linux/program_name.h"
#include "platform/linux/service_start.h"
#include "platform/partial_file.h"

static int Count = 0;
static char** Arguments = nullptr;
static ExitHook Hook = nullptr;

extern char** environ;

// A standard descriptor that was closed when the program started gets
// /dev/null, before anything else is opened: otherwise the next file or pipe
// opened would take its number, so that the keys would be read from the
// signal pipe (a wait without end) or the console written into a viewer.
// open takes the lowest free number, which is the closed one, since the
// ones below it are open by then.
static void OpenClosedStandardDescriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor)
        if (DescriptorControl(descriptor, F_GETFD) == -1) open("/dev/null", O_RDWR);
}

void StartProcess(int argumentCount, char** arguments) {
    OpenClosedStandardDescriptors();
    Count = argumentCount;
    Arguments = arguments;
    // A closed pipe (a print spooler that has gone) shows as a failed write
    // with EPIPE, which the caller reports, instead of ending the program.
    // Likewise a write past a file size limit fails with EFBIG, which the
    // viewer reports as "Out of disk space".
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

uint32_t CopyProgramPrefix(uint8_t* out) {
    if (Count == 0 || Arguments[0] == nullptr) return 0;
    const char* slash = strrchr(Arguments[0], '/');
    const char* name = slash == nullptr ? Arguments[0] : slash + 1;
    size_t length = strnlen(name, ProgramPrefixRoom - 2);
    if (length == 0) return 0;
    memcpy(out, name, length);
    out[length] = ':';
    out[length + 1] = ' ';
    return static_cast<uint32_t>(length + 2);
}

int ArgumentCount() { return Count > 0 ? Count - 1 : 0; }

ShortString Argument(int position) {
    if (position < 1 || position >= Count) return ShortString();
    return MakeShortString(Arguments[position]);
}

uint32_t ArgumentLength(int position) {
    if (position < 1 || position >= Count) return 0;
    return static_cast<uint32_t>(strlen(Arguments[position]));
}

static bool SameNameIgnoringCase(const char* entry, const char* name, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (UpperCaseByte(static_cast<uint8_t>(entry[i])) != UpperCaseByte(static_cast<uint8_t>(name[i])))
            return false;
    }
    return entry[length] == '=';
}

const char* EnvironmentValue(const char* name) {
    size_t length = strlen(name);
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        if (strlen(*entry) > length && SameNameIgnoringCase(*entry, name, length)) return *entry + length + 1;
    return nullptr;
}

bool GetEnvironment(const char* name, ShortString& value) {
    const char* text = EnvironmentValue(name);
    if (text == nullptr) return false;
    value = MakeShortString(text);
    return true;
}

void SetExitHook(ExitHook hook) { Hook = hook; }

void RunExitHook(int code) {
    // A file caught half-written goes first: the program is ending.
    DeletePartialFile();
    if (Hook != nullptr) Hook(code);
}

static volatile sig_atomic_t OutputFailed = 0;

void NoteOutputFailure() { OutputFailed = 1; }

bool OutputFailureNoted() { return OutputFailed != 0; }

// The hook writes the last of the text, so its failure counts too.
void ExitProgram(int code) {
    RunExitHook(code);
    exit(code == 0 && OutputFailed != 0 ? 1 : code);
}
