// SPDX-License-Identifier: MIT
// Conversion tests: a scratch directory with source texts, cvmake run in it
// with piped answers (or in a pseudo-terminal), and the viewers it wrote
// read back byte for byte against the stripped builds they came from.
#pragma once
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "format/document_block.h"
#include "pty_screen.h"
#include "support/scratch_files.h"

inline bool FileThere(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// A source whose DocumentText is exactly length bytes: lines of 79
// characters, each ending in CR once prepared, the first naming the text.
inline std::string SourceOfLength(uint32_t length, const std::string& name) {
    std::string source;
    uint32_t done = 0, line = 1;
    while (done < length) {
        uint32_t width = length - done >= 80 ? 79 : length - done - 1;
        std::string text = line == 1 ? "Document " + name : "Line " + std::to_string(line);
        while (text.size() < width) text += static_cast<char>('a' + text.size() % 26);
        text.resize(width);
        source += text + "\n";
        done += width + 1;
        ++line;
    }
    return source;
}

// Where the DocumentBlock of a viewer image starts: the offset of its marker.
inline size_t MarkerOffset(const std::string& image) {
    return image.find(std::string(reinterpret_cast<const char*>(BlockMarker), BlockMarkerLength));
}

// The stripped viewer build of a capacity class, as the TemplateBlock holds it (with its text buffer).
inline std::string StrippedBuild(uint16_t capacityClass) {
    return ReadFileText(std::string(CORVANE_TEMPLATE_DIR) + "/cvview" + std::to_string(capacityClass));
}

// A written viewer is its build with the text in the buffer and the three
// patches: every other byte equals the build's.
inline void ExpectViewerLayout(const std::string& viewer, const std::string& build, uint16_t capacityClass,
                               const std::string& text, uint8_t indent, const uint8_t (&colours)[3]) {
    uint32_t capacity = CapacityOf(capacityClass);
    ASSERT_EQ(viewer.size(), build.size()) << "class " << capacityClass;
    size_t marker = MarkerOffset(build);
    ASSERT_EQ(MarkerOffset(viewer), marker);
    size_t head = marker + BlockMarkerLength, tail = head + capacity;
    uint16_t stored = static_cast<uint16_t>(text.size() + 1);
    EXPECT_EQ(static_cast<uint8_t>(viewer[marker - 3]), indent);
    EXPECT_EQ(static_cast<uint8_t>(viewer[marker - 2]), stored & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(viewer[marker - 1]), stored >> 8);
    EXPECT_TRUE(viewer.compare(0, marker - 3, build, 0, marker - 3) == 0) << "head";
    EXPECT_TRUE(viewer.compare(marker, BlockMarkerLength, build, marker, BlockMarkerLength) == 0) << "marker";
    EXPECT_TRUE(viewer.compare(head, text.size(), text) == 0) << "text";
    EXPECT_EQ(viewer.find_first_not_of(' ', head + text.size()), tail) << "padding";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(static_cast<uint8_t>(viewer[tail + i]), colours[i]) << "colour " << i;
    EXPECT_TRUE(viewer.compare(tail + 3, std::string::npos, build, tail + 3, std::string::npos) == 0) << "tail";
}

struct ConverterRun {
    int ExitCode = -1;
    std::string Output;
};

class ConversionTest : public ::testing::Test {
protected:
    void TearDown() override {
        chmod(Directory.Path().c_str(), 0755);
        EXPECT_TRUE(Directory.Remove());
    }

    void WriteSource(const std::string& name, const std::string& bytes) const {
        WriteFileText(Directory.Path(name), bytes);
    }

    // cvmake with its arguments in the scratch directory, answers piped into
    // it; fileSizeLimit > 0 sets RLIMIT_FSIZE for it.
    ConverterRun RunConverter(const std::vector<std::string>& arguments, const std::string& answers,
                              rlim_t fileSizeLimit = 0) {
        ConverterRun run;
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0) return run;
        pid_t child = fork();
        if (child == 0) {
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            close(input[1]);
            close(output[0]);
            if (chdir(Directory.Path().c_str()) != 0) _exit(126);
            for (const auto& [name, value] : Environment) setenv(name.c_str(), value.c_str(), 1);
            if (fileSizeLimit > 0) {
                // Past the limit a write fails with EFBIG, once SIGXFSZ no longer ends the process.
                signal(SIGXFSZ, SIG_IGN);
                rlimit limit = {fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char*> pointers;
            std::string program = Program;
            pointers.push_back(program.data());
            std::vector<std::string> copies = arguments;
            for (std::string& argument : copies) pointers.push_back(argument.data());
            pointers.push_back(nullptr);
            execv(pointers[0], pointers.data());
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        if (write(input[1], answers.data(), answers.size()) != static_cast<ssize_t>(answers.size())) {
        }
        close(input[1]);
        char buffer[4096];
        ssize_t got;
        while ((got = read(output[0], buffer, sizeof buffer)) > 0) run.Output.append(buffer, got);
        close(output[0]);
        int status = 0;
        waitpid(child, &status, 0);
        run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return run;
    }

    // cvmake with its arguments in a pseudo-terminal in the scratch directory,
    // each answer typed once its prompt (a text anywhere on the screen) shows.
    void StartConverterInScreen(PtyScreen& screen, const std::vector<std::string>& arguments,
                                const std::vector<std::pair<std::string, std::string>>& answers) {
        screen.SetWorkingDirectory(Directory.Path());
        std::vector<std::string> command = {CVMAKE};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ASSERT_TRUE(screen.Start(command));
        for (const auto& [prompt, keys] : answers) {
            ASSERT_TRUE(screen.WaitForText(prompt)) << prompt;
            screen.Send(keys);
        }
    }

    // Starts a written viewer in a pseudo-terminal and waits for text on row 2.
    void ExpectViewerShows(const std::string& viewer, const std::string& text) {
        PtyScreen screen;
        screen.SetWorkingDirectory(Directory.Path());
        ASSERT_TRUE(screen.Start({Directory.Path(viewer)})) << viewer;
        EXPECT_TRUE(screen.WaitForRow(2, text)) << viewer << "\n" << screen.ScreenText();
        screen.Send("\x1b");
        EXPECT_EQ(screen.WaitForExit(), 0) << viewer;
    }

    ScratchDirectory Directory{"corvane-conversion-"};
    std::string Program = CVMAKE;
    std::vector<std::pair<std::string, std::string>> Environment;
};
