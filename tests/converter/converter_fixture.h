// SPDX-License-Identifier: MIT
// Fixtures for the converter's tests: scratch directories of small files,
// whole cvmake runs in plain mode, and console output and keys in-process.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converter/converter_state.h"
#include "support/scratch_files.h"

struct RunResult {
    int ExitCode = -1;
    std::string Output;  // standard output: plain text, since it is a pipe
    std::string Errors;  // standard error
};

// What cvmake's standard input is: a pipe that holds the input and is then
// closed, no open descriptor at all, or /dev/null, where a read finds the end.
enum class Input { Piped, Closed, Empty };

// Runs the built cvmake (or a copy of it, program) in directory, its
// standard input fed with input and then closed. environment entries are
// set (or, with an empty value, removed).
RunResult RunCvmake(const std::string& directory, const std::vector<std::string>& arguments,
                    const std::string& input = "",
                    const std::vector<std::pair<std::string, std::string>>& environment = {},
                    Input inputKind = Input::Piped, const std::string& program = CVMAKE);

// Runs the built cvmake in directory once arrange() has set up the child's
// descriptors (run in the child, before the program starts); its exit code,
// or 128 + the number of the signal that ended it.
int RunCvmakeArranged(const std::string& directory, const std::vector<std::string>& arguments,
                      const std::function<void()>& arrange);

std::vector<std::string> SplitLines(const std::string& text);
// Whether lines holds wanted as a whole line.
bool HasLine(const std::string& text, const std::string& wanted);
// Whether text holds the line that cvmake writes on standard error for
// line: after its name, "cvmake: ".
bool HasErrorLine(const std::string& text, const std::string& line);

// Sends the console's output to a temporary file for the life of the
// capture; with separateErrors its error lines go to a second one.
class ConsoleCapture {
public:
    explicit ConsoleCapture(bool terminal = false, bool separateErrors = false);
    ~ConsoleCapture();
    std::string Text() const;       // everything written so far
    std::string ErrorText() const;  // the error lines, when kept apart

private:
    int Descriptor, ErrorDescriptor;
};

// Keys for the program: bytes in a pipe, with the end of the input after them.
// After Esc comes a byte without an Alt form (not a letter or a digit), or
// the two would read as one Alt key.
// Unless piped is true, the keys count as typed by a person at a terminal.
class KeyScript {
public:
    explicit KeyScript(const std::string& bytes, bool piped = false);
    ~KeyScript();

private:
    int Descriptor;
};

// A state record on the heap (it is large), for in-process runs.
std::unique_ptr<ConverterState> MakeState();

// Bytes of a C++ string as a ShortString, and back.
ShortString Short(const std::string& text);
std::string Text(const ShortString& text);
