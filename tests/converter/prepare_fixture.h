// SPDX-License-Identifier: MIT
// PrepareText in process on a small file written by a test, with the
// console and the reports captured, and the lines that tests build sources from.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "converter/obtain_working_memory.h"
#include "converter/prepare_text.h"
#include "converter/working_memory.h"
#include "converter_fixture.h"
#include "platform/linux/console_stream.h"

class PrepareTextTest : public ::testing::Test {
protected:
    // The DocumentText of a file holding bytes; Prepared tells whether it has no errors.
    std::string Prepare(const std::string& bytes) {
        WriteFileText(Directory.Path("text.txt"), bytes);
        State->SourcePath = Short(Directory.Path("text.txt"));
        ObtainWorkingMemory(*State);
        Prepared = PrepareText(*State);
        std::string text(reinterpret_cast<const char*>(State->TextBuffer.Bytes), State->TextLength);
        ReleaseWorkingMemory(*State);
        return text;
    }

    // What preparing a file that is refused writes; the file counts as failed.
    std::string Refusal(const std::string& path) {
        size_t before = Capture.Text().size();
        uint16_t failed = State->FailedFiles;
        State->SourcePath = Short(path);
        ObtainWorkingMemory(*State);
        EXPECT_FALSE(PrepareText(*State)) << path;
        ReleaseWorkingMemory(*State);
        EXPECT_EQ(State->FailedFiles, failed + 1) << path;
        return Capture.Text().substr(before);
    }
    std::string RefusalOf(const std::string& bytes) {
        WriteFileText(Directory.Path("text.txt"), bytes);
        return Refusal(Directory.Path("text.txt"));
    }

    // For runs that end the process: the console goes to standard error,
    // where the death test reads it.
    void PrepareToTheEnd(const std::string& bytes) {
        SetConsoleOutput(2, false);
        Prepare(bytes);
    }

    ScratchDirectory Directory;
    ConsoleCapture Capture;
    std::unique_ptr<ConverterState> State = MakeState();
    bool Prepared = false;
};

// Lines L1 to Lcount, with some lines replaced.
inline std::string Numbered(int count, const std::map<int, std::string>& replaced) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        auto found = replaced.find(line);
        if (found != replaced.end()) text += found->second;
        else text.append(1, 'L').append(std::to_string(line));
        text += "\r\n";
    }
    return text;
}

// The DocumentText line of a line number of the source (each line one CR).
inline std::string LineOf(const std::string& text, int line) {
    size_t start = 0;
    for (int i = 1; i < line; ++i) start = text.find('\r', start) + 1;
    return text.substr(start, text.find('\r', start) - start);
}

