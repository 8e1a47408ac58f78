// SPDX-License-Identifier: MIT
#include "converter_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/linux/console_stream.h"
#include "platform/linux/test_hooks.h"

// A temporary file, already unlinked, for a descriptor that is read back.
static int TemporaryFile() {
    // mkstemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/converter_output.XXXXXX";
    int descriptor = mkstemp(pattern);
    unlink(pattern);
    return descriptor;
}

static std::string ReadBack(int descriptor) {
    std::string text;
    char buffer[4096];
    off_t offset = 0;
    ssize_t got;
    // pread uses the offset given here and leaves the file position alone, which the writer
    // depends on. Text can so be read in the middle of a test, and later writes still land at the
    // end.
    while ((got = pread(descriptor, buffer, sizeof buffer, offset)) > 0) {
        text.append(buffer, static_cast<size_t>(got));
        offset += got;
    }
    return text;
}

// The order after the fork matters: the input is written and closed, the output is read to its
// end, and the child is waited for last. Waiting first could hang, with cvmake blocked on a full
// output pipe. If a pipe or the error file cannot be made, the result keeps its ExitCode of -1.
RunResult RunCvmake(const std::string& directory, const std::vector<std::string>& arguments,
                    const std::string& input, const std::vector<std::pair<std::string, std::string>>& environment,
                    Input inputKind, const std::string& program) {
    RunResult result;
    // cvmake may end before it has read every key.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    // Standard error goes to a file, so that neither pipe can fill while the other is read.
    int errors = TemporaryFile();
    if (errors < 0 || pipe(in) != 0 || pipe(out) != 0) return result;
    pid_t child = fork();
    if (child == 0) {
        if (inputKind == Input::Piped) dup2(in[0], STDIN_FILENO);
        else close(STDIN_FILENO);
        // open takes the lowest free number, which is 0 once standard input is closed. 126 marks a
        // failed setup, 127 a failed execv.
        if (inputKind == Input::Empty && open("/dev/null", O_RDONLY) != STDIN_FILENO) _exit(126);
        dup2(out[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        // A copy of in[1] left open here would keep cvmake's own input from ever ending.
        close(in[0]), close(in[1]), close(out[0]), close(out[1]), close(errors);
        if (chdir(directory.c_str()) != 0) _exit(126);
        unsetenv("COLORTERM");
        unsetenv("CORVANE_DISPLAY");
        // Applied after the two removals, so a test can still set COLORTERM for its run.
        for (const auto& [name, value] : environment) {
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
        std::vector<char*> argv = {const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(in[0]);
    // The read loop below ends only when no write end is left open, this process's copy included.
    close(out[1]);
    // The keys fit the pipe; cvmake reads them as it asks.
    if (!input.empty()) (void)!write(in[1], input.data(), input.size());
    close(in[1]);
    char buffer[4096];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) result.Output.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A run ended by SIGTERM, signal 15, gives 143.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Errors = ReadBack(errors);
    close(errors);
    return result;
}

int RunCvmakeArranged(const std::string& directory, const std::vector<std::string>& arguments,
                      const std::function<void()>& arrange) {
    pid_t child = fork();
    if (child == 0) {
        // This comes after the fork, so the test process keeps its own descriptors, and before
        // chdir, so relative paths still start from the test's directory.
        arrange();
        if (chdir(directory.c_str()) != 0) _exit(126);
        std::vector<char*> argv = {const_cast<char*>(CVMAKE)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(CVMAKE, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final newline adds no empty line: "a\n" gives one line, "a\n\n" two, and empty text none.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::string& text, const std::string& wanted) {
    for (const std::string& line : SplitLines(text))
        if (line == wanted) return true;
    return false;
}

bool HasErrorLine(const std::string& text, const std::string& line) { return HasLine(text, "cvmake: " + line); }

ConsoleCapture::ConsoleCapture(bool terminal, bool separateErrors) {
    Descriptor = TemporaryFile();
    ErrorDescriptor = separateErrors ? TemporaryFile() : -1;
    SetConsoleOutput(Descriptor, terminal);
    if (separateErrors) SetConsoleErrorOutput(ErrorDescriptor);
    ConsoleSetAttr(0x07);
    SkipConsoleDelays(true);
}

ConsoleCapture::~ConsoleCapture() {
    // The console is pointed elsewhere before the descriptor is closed, since a later file may be
    // given the same number.
    SetConsoleOutput(STDOUT_FILENO, false);
    close(Descriptor);
    if (ErrorDescriptor >= 0) close(ErrorDescriptor);
}

std::string ConsoleCapture::Text() const {
    // Text the console still holds back has to go out first, or the file would lack it.
    ConsoleSyncBeforeWait();
    return ReadBack(Descriptor);
}

std::string ConsoleCapture::ErrorText() const {
    ConsoleSyncBeforeWait();
    return ErrorDescriptor >= 0 ? ReadBack(ErrorDescriptor) : "";
}

KeyScript::KeyScript(const std::string& bytes, bool piped) {
    TakeKeysAsTyped(!piped);
    int ends[2];
    Descriptor = pipe(ends) == 0 ? ends[0] : -1;
    if (Descriptor < 0) return;
    (void)!write(ends[1], bytes.data(), bytes.size());
    // With the write end closed, a read past the last key finds the end of the input instead of
    // waiting.
    close(ends[1]);
    SetKeyInputDescriptor(Descriptor);
}

KeyScript::~KeyScript() {
    TakeKeysAsTyped(false);
    SetKeyInputDescriptor(STDIN_FILENO);
    if (Descriptor >= 0) close(Descriptor);
}

std::unique_ptr<ConverterState> MakeState() { return std::make_unique<ConverterState>(); }

ShortString Short(const std::string& text) {
    ShortString result;
    for (char c : text) AppendByte(result, static_cast<uint8_t>(c));
    return result;
}

std::string Text(const ShortString& text) {
    // The text starts at the second byte of Data; the explicit length keeps any zero bytes in it.
    return std::string(reinterpret_cast<const char*>(text.Data + 1), text.Length());
}
