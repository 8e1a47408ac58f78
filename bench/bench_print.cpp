// SPDX-License-Identifier: MIT
// Printing and sending to a file: the time and the write calls for a
// 63000-byte document sent whole, to a file and to a printer that is a plain
// file. Write calls are the process's own count (syscw in /proc/self/io).
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "bench_clock.h"
#include "platform/console.h"
#include "platform/linux/test_hooks.h"
#include "viewer/line_index.h"
#include "viewer/print_job.h"

constexpr uint16_t DocumentSize = 63000;
constexpr int Rounds = 20;

constexpr char TitleLine[] = "fPrinting benchmark\r";

static uint8_t Document[DocumentSize];
static ViewerState State;

static long WriteCalls() {
    FILE* io = fopen("/proc/self/io", "r");
    if (io == nullptr) return -1;
    char line[128];
    long calls = -1;
    while (fgets(line, sizeof line, io) != nullptr)
        if (sscanf(line, "syscw: %ld", &calls) == 1) break;
    fclose(io);
    return calls;
}

// Lines of 64 bytes with a tab, style codes and a menu entry, after an 'f' title line.
static void MakeDocument() {
    const char line[] = "\tSome text with \x06" "bold\x05 words and a menu 1\x0f" "12 entry, aab ab aa.\r";
    memcpy(Document, TitleLine, sizeof TitleLine - 1);
    uint16_t position = sizeof TitleLine - 1;
    while (position + sizeof line - 1 <= DocumentSize) {
        memcpy(Document + position, line, sizeof line - 1);
        position += sizeof line - 1;
    }
    while (position < DocumentSize) Document[position++] = 'x';
}

struct Figures {
    double Best = 1e9, Total = 0;
    long Writes = 0;
    long Bytes = 0;
};

static bool SendWhole(bool toFile, const char* path, Figures& figures) {
    PrintJob job;
    job.First = State.TextStart;
    job.Last = State.TextLength;
    job.Stream.StyleCodes = true;
    // The printer file must exist, as a device would; the file stream empties its file itself.
    FILE* empty = fopen(path, "wb");
    if (empty == nullptr) return false;
    fclose(empty);
    long writesBefore = WriteCalls();
    double start = Seconds();
    bool opened = toFile ? CreateFileStream(job.Stream, MakeShortString(path)) : OpenPrinterStream(job.Stream);
    if (!opened) return false;
    SendDocument(State, job);
    double elapsed = Seconds() - start;
    figures.Writes = WriteCalls() - writesBefore;
    figures.Total += elapsed;
    if (elapsed < figures.Best) figures.Best = elapsed;
    FILE* written = fopen(path, "rb");
    if (written == nullptr) return false;
    fseek(written, 0, SEEK_END);
    figures.Bytes = ftell(written);
    fclose(written);
    return true;
}

static bool Report(const char* what, bool toFile, const char* path) {
    Figures figures;
    for (int round = 0; round < Rounds; ++round)
        if (!SendWhole(toFile, path, figures)) {
            printf("  %-22s could not be written: benchmark broken\n", what);
            return false;
        }
    printf("  %-22s %6ld bytes  best %7.2f ms, mean %7.2f ms, %6ld write calls\n", what, figures.Bytes,
           figures.Best * 1e3, figures.Total / Rounds * 1e3, figures.Writes);
    return true;
}

int main() {
    SkipConsoleDelays(true);
    // No key ever arrives: the keyboard reads an empty pipe that stays open.
    int keys[2];
    if (pipe(keys) != 0 || dup2(keys[0], STDIN_FILENO) < 0) return 1;
    MakeDocument();
    State.Text = TextRefOf(Document);
    State.TextLength = DocumentSize;
    State.TextStart = sizeof TitleLine;  // the first position after the title line
    BuildLineIndex(State);

    char directory[] = "/tmp/corvane-bench-print-XXXXXX";
    if (mkdtemp(directory) == nullptr) return 1;
    std::string file = std::string(directory) + "/OUTFILE", printer = std::string(directory) + "/printer";
    setenv("CORVANE_PRINTER", printer.c_str(), 1);

    printf("send %u bytes (%u lines) whole, %d rounds:\n", DocumentSize, State.LineCount, Rounds);
    bool ok = Report("to a file", true, file.c_str());
    ok = Report("to the printer (file)", false, printer.c_str()) && ok;
    unlink(file.c_str());
    unlink(printer.c_str());
    rmdir(directory);
    return ok ? 0 : 1;
}
