// SPDX-License-Identifier: MIT
// Test helpers for printing: a temporary directory as the current one, a
// plain file standing in for the printer, keys for the dialogue (also keys
// that arrive while the output runs), the timed messages row 25 showed, and
// the byte streams a job is expected to send.
//
//   class Printing : public PrintTest {};
//   TEST_F(Printing, Screen) {
//       ASSERT_TRUE(Start("pT\r" + NumberedLines(10)));
//       Print("SN");                       // P, then the dialogue's keys
//       EXPECT_EQ(Printed(), PageLengthCommand(66) + PageHeader(1) + PrintedLines(1, 10) + LineEnds(50));
//   }
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/linux/test_hooks.h"
#include "platform/shared/video_cells.h"
#include "print_streams.h"
#include "support/scratch_files.h"
#include "viewer/print_document.h"
#include "viewer_fixture.h"

inline long FileSizeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

// Keys that arrive while a job runs: each group is sent once the watched
// file holds at least its number of bytes, so the output loop cannot read
// it earlier; the input ends after the last group.
class DeferredKeys {
public:
    using Group = std::pair<long, std::string>;

    DeferredKeys(const std::string& watchedFile, std::vector<Group> groups) {
        int ends[2];
        if (pipe(ends) != 0) return;
        ReadEnd = ends[0];
        SetKeyInputDescriptor(ReadEnd);
        Feeder = std::thread([watchedFile, groups, writeEnd = ends[1]] {
            // A bound for a job that never gets so far: the input then ends.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (const Group& group : groups) {
                while (FileSizeOf(watchedFile) < group.first && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (write(writeEnd, group.second.data(), group.second.size()) < 0) break;
            }
            close(writeEnd);
        });
    }

    ~DeferredKeys() {
        if (Feeder.joinable()) Feeder.join();
        if (ReadEnd >= 0) close(ReadEnd);
    }

private:
    std::thread Feeder;
    int ReadEnd = -1;
};

// Row 25 as it is shown while a job runs, for the two seconds a timed
// message stays there (the watcher turns real delays on while it runs).
class MessageWatcher {
public:
    MessageWatcher() {
        SkipConsoleDelays(false);
        Watcher = std::thread([this] {
            while (!Stop) {
                std::string row = Row25();
                std::lock_guard<std::mutex> lock(Guard);
                if (Seen.empty() || Seen.back() != row) Seen.push_back(row);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    ~MessageWatcher() {
        Stop = true;
        Watcher.join();
        SkipConsoleDelays(true);
    }

    // The timed message with its trailing space from column 1, black on white.
    bool Showed(const std::string& message) {
        std::lock_guard<std::mutex> lock(Guard);
        for (const std::string& row : Seen) {
            if (row.compare(0, message.size() + 1, message + " ") == 0 &&
                static_cast<uint8_t>(row[80]) == 0xF0)
                return true;
        }
        return false;
    }

private:
    // The 80 characters, then the attribute of column 1.
    static std::string Row25() {
        std::string row;
        for (uint8_t column = 1; column <= 80; ++column)
            row += static_cast<char>(VideoMemory()[CellOffset(column, 25)]);
        row += static_cast<char>(VideoMemory()[CellOffset(1, 25) + 1]);
        return row;
    }

    std::atomic<bool> Stop{false};
    std::mutex Guard;
    std::vector<std::string> Seen;
    std::thread Watcher;
};

class PrintTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        char* previous = getcwd(nullptr, 0);
        PreviousDirectory = previous;
        free(previous);
        // Sent-to-file output goes to the reader's current directory.
        ASSERT_EQ(chdir(Directory.Path().c_str()), 0);
        PrinterPath = Directory.Path("printer");
        WriteFileText(PrinterPath, "");
        UsePrinter(PrinterPath);
    }

    void TearDown() override {
        EXPECT_EQ(chdir(PreviousDirectory.c_str()), 0);
        unsetenv("CORVANE_PRINTER");
    }

    static void UsePrinter(const std::string& name) { setenv("CORVANE_PRINTER", name.c_str(), 1); }

    // P in the key loop, with the dialogue's keys queued; at their end the keyboard gives Esc.
    void Print(const std::string& keys) {
        QueueKeys(keys);
        Press(Key('P'));
    }

    std::string Printed() const { return ReadFileText(PrinterPath); }

    ScratchDirectory Directory{"corvane-print-"};
    std::string PrinterPath;

private:
    std::string PreviousDirectory;
};
