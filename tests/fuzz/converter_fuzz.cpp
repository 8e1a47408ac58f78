// SPDX-License-Identifier: MIT
// The whole converter in process, as main_converter.cpp runs it, on an
// argument vector, the dialogue's key bytes and one to three source files,
// each input in a scratch directory of its own. The input: one byte of
// settings (bits 0-1 the command interpreter, 2-3 the display, 4-5 the
// target, 6-7 a memory limit), then parts split at NUL bytes: the
// arguments, one a line; the keys; each file as its name, LF and its bytes
// (the last file may hold NUL bytes). A name may have one directory above
// it; no name or argument leaves the scratch directory. The command
// interpreter is a stub that runs nothing, so no compression or test run
// starts a program the input named. The rules: every run ends through the
// exit hook with code 0 or 1; no file but a viewer (a name ending .EXE, or
// .html for a page) is made, changed or lost; every viewer the run wrote is
// whole (viewer_file_check.h); and no viewer is written twice in one run
// (inotify counts the writes).
#include <dirent.h>
#include <fcntl.h>
#include <setjmp.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "converter/command_line.h"
#include "converter/converter_state.h"
#include "converter/run_converter.h"
#include "converter/stop_converter.h"
#include "fuzz_check.h"
#include "platform/console.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/program_end.h"
#include "platform/linux/service_start.h"
#include "platform/linux/test_hooks.h"
#include "platform/process.h"
#include "support/scratch_files.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"
#include "viewer_file_check.h"

struct FuzzInput {
    uint8_t Settings = 0;
    std::vector<std::string> Arguments;
    std::string Keys;
    std::map<std::string, std::string> Files;
};

// Interpreters that run nothing, and two that cannot be started. Never a
// shell: the input chooses the commands.
const char* const Interpreters[] = {"/bin/true", "/bin/false", "/nonexistent/interpreter", "/"};
const char* const Displays[] = {"vga", "ega", "cga", "mono"};
const char* const Targets[] = {nullptr, "dos", "web", "linux"};
// The most bytes the converter may hold (0: no limit).
const uint32_t MemoryLimits[] = {0, 16384, 98304, 262144};
constexpr size_t MostFiles = 3, MostArguments = 8, MostNameLength = 100;

static jmp_buf Stopped;
static int StopCode = -1;

static void ComeBack(int code) {
    StopCode = code;
    longjmp(Stopped, 1);
}

// text cut at each separator into at most most pieces; the last takes the rest.
static std::vector<std::string> Split(const std::string& text, char separator, size_t most) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; pieces.size() + 1 < most && (end = text.find(separator, start)) != std::string::npos;
         start = end + 1)
        pieces.push_back(text.substr(start, end - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

static bool StaysInside(const std::string& path) {
    return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos;
}

// A file name, or a directory and a name, with neither empty nor ".".
static bool IsPlainName(const std::string& name) {
    if (!StaysInside(name) || name.size() > MostNameLength) return false;
    std::vector<std::string> parts = Split(name, '/', 3);
    if (parts.size() > 2) return false;
    for (const std::string& part : parts)
        if (part.empty() || part == ".") return false;
    return true;
}

static bool ReadInput(const uint8_t* data, size_t size, FuzzInput& input) {
    if (size == 0) return false;
    input.Settings = data[0];
    std::vector<std::string> parts = Split(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), '\0',
                                           2 + MostFiles);
    if (!parts[0].empty()) input.Arguments = Split(parts[0], '\n', MostArguments);
    for (const std::string& argument : input.Arguments)
        if (argument[0] == '/' || argument.find("..") != std::string::npos) return false;
    if (parts.size() > 1) input.Keys = parts[1];
    for (size_t i = 2; i < parts.size(); ++i) {
        std::vector<std::string> file = Split(parts[i], '\n', 2);
        if (file.size() == 2 && IsPlainName(file[0])) input.Files[file[0]] = file[1];
    }
    return true;
}

// Every regular file below directory (one level of directories), by its path inside it.
static std::map<std::string, std::string> FilesIn(const std::string& directory, const std::string& prefix = "") {
    std::map<std::string, std::string> files;
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) return files;
    while (dirent* entry = readdir(listing)) {
        std::string name = entry->d_name, path = directory + "/" + name;
        struct stat info;
        if (name == "." || name == ".." || lstat(path.c_str(), &info) != 0) continue;
        if (S_ISREG(info.st_mode)) files[prefix + name] = ReadFileText(path);
        else if (S_ISDIR(info.st_mode) && prefix.empty())
            for (auto& [inner, bytes] : FilesIn(path, name + "/")) files[inner] = bytes;
    }
    closedir(listing);
    return files;
}

static void CheckFiles(const ViewerTarget& target, const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after) {
    for (const auto& [name, bytes] : before) {
        if (IsViewerName(target, name)) continue;
        auto found = after.find(name);
        FUZZ_CHECK(found != after.end(), "a file that is no viewer was removed");
        FUZZ_CHECK(found->second == bytes, "a file that is no viewer was changed");
    }
    for (const auto& [name, bytes] : after) {
        auto found = before.find(name);
        if (found != before.end() && found->second == bytes) continue;
        FUZZ_CHECK(IsViewerName(target, name), "a file that is no viewer was made");
        CheckViewerFile(target, name, bytes);
    }
}

// The files written in the scratch directory since the watch began, each
// with the number of times it was changed and closed: a close after an open
// for writing with no change between counts for nothing. The watch takes
// the opens too, since inotify joins two events in a row that are the
// same, and between two writes of a file lies its open.
static std::map<std::string, int> WrittenFiles(int watch) {
    std::map<std::string, int> written;
    std::set<std::string> changed;
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t got;
    while ((got = read(watch, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + got;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(p);
            p += sizeof(inotify_event) + event->len;
            FUZZ_CHECK(!(event->mask & IN_Q_OVERFLOW), "more events than the watch holds");
            if (event->len == 0) continue;
            if (event->mask & IN_MODIFY) changed.insert(event->name);
            if ((event->mask & IN_CLOSE_WRITE) && changed.erase(event->name) > 0) ++written[event->name];
        }
    }
    return written;
}

// A second source of a viewer already written in the run is skipped.
static void CheckEachViewerWrittenOnce(const std::map<std::string, int>& written) {
    for (const auto& [name, times] : written) {
        if (times > 1) fprintf(stderr, "%s: written %d times\n", name.c_str(), times);
        FUZZ_CHECK(times == 1, "one viewer written twice in a run");
    }
}

static std::set<int> OpenDescriptors() {
    std::set<int> open;
    for (int descriptor = 0; descriptor < 1024; ++descriptor)
        if (fcntl(descriptor, F_GETFD) != -1) open.insert(descriptor);
    return open;
}

// A run that ends by the exit hook leaves the files it had open: closed here,
// as the end of its process would.
static void CloseDescriptorsBut(const std::set<int>& kept) {
    for (int descriptor : OpenDescriptors())
        if (kept.count(descriptor) == 0) close(descriptor);
}

static std::string WorkingDirectory() {
    char* path = getcwd(nullptr, 0);
    std::string directory = path != nullptr ? path : ".";
    free(path);
    return directory;
}

static void QueueKeys(const std::string& keys) {
    int ends[2];
    FUZZ_CHECK(pipe(ends) == 0, "no pipe for the keys");
    FUZZ_CHECK(write(ends[1], keys.data(), keys.size()) == static_cast<ssize_t>(keys.size()),
               "the keys did not fit the pipe");
    close(ends[1]);
    SetKeyInputDescriptor(ends[0]);
}

static void SetEnvironment(uint8_t settings, const std::string& directory) {
    setenv("COMSPEC", Interpreters[settings & 3], 1);
    setenv("CORVANE_DISPLAY", Displays[settings >> 2 & 3], 1);
    if (const char* target = Targets[settings >> 4 & 3]) setenv("CORVANE_TARGET", target, 1);
    else unsetenv("CORVANE_TARGET");
    setenv("PATH", directory.c_str(), 1);
    LimitMemory(MemoryLimits[settings >> 6]);
}

static void RunConverterOn(ConverterState& state, std::vector<char*>& arguments) {
    StartProcess(static_cast<int>(arguments.size()) - 1, arguments.data());
    StartBiosVideo();
    ConsoleSetAttr(0x07);
    DetectDisplay();
    ProbeConverterDisplay();
    StartCursor();
    state = ConverterState();
    ReadCommandLine(state);
    WriteBanner();
    RunConverter(state);
    StopConverter(state, state.FailedFiles == 0 ? ExitNormal : ExitFailure);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int quiet = open("/dev/null", O_WRONLY);
    static const std::set<int> keptOpen = OpenDescriptors();
    static const std::string home = WorkingDirectory();
    // Large: the line tables alone are 112 KB.
    static ConverterState* const state = new ConverterState;
    FuzzInput input;
    if (!ReadInput(data, size, input)) return 0;

    ScratchDirectory directory("corvane-fuzz-");
    for (const auto& [name, bytes] : input.Files) {
        size_t slash = name.find('/');
        if (slash != std::string::npos) directory.MakeDirectory(name.substr(0, slash));
        WriteFileText(directory.Path(name), bytes);
    }
    std::map<std::string, std::string> before = FilesIn(directory.Path());
    std::vector<char*> arguments = {const_cast<char*>("cvmake")};
    for (std::string& argument : input.Arguments) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    uint32_t events = IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE;
    FUZZ_CHECK(watch >= 0 && inotify_add_watch(watch, directory.Path().c_str(), events) >= 0,
               "no watch on the scratch directory");
    FUZZ_CHECK(chdir(directory.Path().c_str()) == 0, "no way into the scratch directory");
    SetEnvironment(input.Settings, directory.Path());
    SetConsoleOutput(quiet, false);
    SkipConsoleDelays(true);
    QueueKeys(input.Keys);
    // --help and --version write to standard output.
    int output = dup(STDOUT_FILENO);
    dup2(quiet, STDOUT_FILENO);
    SetExitHook(ComeBack);
    StopCode = -1;
    if (setjmp(Stopped) == 0) RunConverterOn(*state, arguments);
    dup2(output, STDOUT_FILENO);
    close(output);
    std::map<std::string, int> written = WrittenFiles(watch);
    CloseDescriptorsBut(keptOpen);
    LimitMemory(0);
    FUZZ_CHECK(chdir(home.c_str()) == 0, "no way back from the scratch directory");

    FUZZ_CHECK(StopCode >= 0 && StopCode <= 2, "a run that did not end with exit code 0, 1 or 2 (a usage error)");
    CheckFiles(*state->Target, before, FilesIn(directory.Path()));
    CheckEachViewerWrittenOnce(written);
    return 0;
}
