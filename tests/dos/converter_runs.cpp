// SPDX-License-Identifier: MIT
#include "dos/converter_runs.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "support/scratch_files.h"

#ifndef CVMAKE
#error "CVMAKE must name the built converter"
#endif
#ifndef CORVANE_DOS_CVMAKE
#error "CORVANE_DOS_CVMAKE must name the built CVMAKE.EXE"
#endif

// Gives the DOS converter's tests both sides of their comparison. A session puts CVMAKE.EXE on the
// emulated drive and takes its answers as keys, while RunCvmakeForDos runs the Linux converter as
// a child process with the same answers on standard input. LinuxDosViewer wraps that run in a
// scratch directory and returns the viewer's bytes. The row helpers search a captured screen.
ConverterSession::ConverterSession(const std::string& machine) : DosBoxSession(machine) {
    AddFile("CVMAKE.EXE", CORVANE_DOS_CVMAKE);
}

DosKeys AnswerKeys(const std::string& answers) {
    DosKeys keys;
    for (char answer : answers) keys.Char(static_cast<uint8_t>(answer));
    return keys;
}

// Splits arguments at blanks: the tests' arguments hold none of their own.
static std::vector<std::string> Words(const std::string& arguments) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < arguments.size()) {
        size_t end = arguments.find(' ', start);
        if (end == std::string::npos) end = arguments.size();
        // Two blanks in a row leave an empty stretch, which is no word.
        if (end > start) words.push_back(arguments.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

int RunCvmakeForDos(const std::string& directory, const std::string& arguments, const std::string& answers) {
    std::vector<std::string> words = Words(arguments);
    // The pointers lead into the strings of words, which must stay unchanged until execv has run.
    std::vector<char*> argv = {const_cast<char*>(CVMAKE)};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The answers wait in the pipe before cvmake starts: it may end before it reads them all.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    // Nothing reads the pipe yet, so the answers must fit its buffer or this write would block.
    bool written = write(pipeEnds[1], answers.data(), answers.size()) == static_cast<ssize_t>(answers.size());
    // Closed before the fork, so that the child inherits no write end and cvmake meets the end of
    // input after the last answer.
    close(pipeEnds[1]);
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[0], STDIN_FILENO);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // _exit leaves the test program's buffers and exit handlers, copied by the fork, alone.
        if (chdir(directory.c_str()) != 0) _exit(126);
        // Set in the child only; the tests' own environment keeps its value.
        setenv("CORVANE_TARGET", "dos", 1);
        execv(CVMAKE, argv.data());
        _exit(127);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return written && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string LinuxDosViewer(const std::string& sourceName, const std::string& source, const std::string& answers,
                           const std::string& colourOption) {
    ScratchDirectory directory;
    WriteFileText(directory.Path(sourceName), source);
    RunCvmakeForDos(directory.Path(), colourOption.empty() ? sourceName : sourceName + " " + colourOption, answers);
    // The name is neither capitalised nor shortened here, so sourceName must already have the form
    // cvmake gives its DOS viewers, as "NOTES.TXT" does.
    std::string output = sourceName.substr(0, sourceName.find('.')) + ".EXE";
    return ReadFileText(directory.Path(output));
}

bool ScreenHasRow(const DosScreen& screen, const std::string& line) {
    for (uint8_t row = 1; row <= 25; ++row)
        if (screen.TrimmedRow(row) == line) return true;
    return false;
}

// Compares the untrimmed row, so text may itself end in blanks. Rows count from 1, which leaves 0
// free to mean none.
uint8_t RowBeginning(const DosScreen& screen, const std::string& text) {
    for (uint8_t row = 1; row <= 25; ++row)
        if (screen.RowText(row).compare(0, text.size(), text) == 0) return row;
    return 0;
}
