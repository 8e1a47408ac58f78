// SPDX-License-Identifier: MIT
// The DOS converter: CVMAKE.EXE's size without its TemplateBlock; the time
// it takes in DOSBox to convert a 63000-byte text, beside COPY of the viewer
// it writes, in the same DOSBox start (aim: under 3 times); and the deepest
// use of its stack, measured by a build whose start-up paints the stack and
// reads the paint back at the end (STACKUSE.BIN), run through the deepest
// paths: the dialogue with a compression program found along PATH, menu
// labels to resolve, the compression and the test run, the usage text and
// the colour chart, the long options. Fails when the linker's stack is not at least 25 %
// above the deepest use.
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dos/dosbox_session.h"
#include "support/scratch_files.h"

constexpr int Rounds = 5, CopiesARound = 10;
// Cycles a millisecond of DOSBox's fixed-speed processor.
constexpr int FixedSpeed = 50000;

static long FileSize(const char* path) {
    struct stat info;
    return stat(path, &info) == 0 ? static_cast<long>(info.st_size) : -1;
}

static DosKeys Keys(const std::string& answers) {
    DosKeys keys;
    for (char answer : answers) keys.Char(static_cast<uint8_t>(answer));
    return keys;
}

// A text of 63000 bytes in lines of 60 to 70 characters.
static std::string LargeText() {
    std::string text;
    for (int line = 1; text.size() < 63000 - 80; ++line)
        text += "Line " + std::to_string(line) + " of the text to convert, with words" + std::string(line % 11, '.') +
                "\r\n";
    return text + std::string(63000 - text.size() - 2, '-') + "\r\n";
}

// Menu entries whose targets are labels, to be resolved.
static std::string LabelText() {
    std::string text = "#Labels\r\n";
    for (int entry = 1; entry <= 20; ++entry) text += "\x0f Entry " + std::to_string(entry) + ".\r\n";
    for (int entry = 1; entry <= 20; ++entry) text += "<Entry " + std::to_string(entry) + ">\r\nText\r\n";
    return text;
}

// The times TICKS wrote, in seconds.
static std::vector<double> Times(const std::string& text) {
    std::vector<double> times;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        long ticks = 0, count = 0;
        if (sscanf(text.substr(start, end - start).c_str(), "%ld %ld", &ticks, &count) == 2)
            times.push_back((ticks * 65536.0 + count) / 1193182.0);
    }
    return times;
}

// The times, in milliseconds, of what ran between each two TICKS, in order.
static std::vector<double> Spans(const std::vector<double>& times) {
    std::vector<double> spans;
    for (size_t i = 1; i < times.size(); ++i) spans.push_back((times[i] - times[i - 1]) * 1000);
    return spans;
}

static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The time of each conversion and copy, in milliseconds.
struct RunTimes {
    std::vector<double> Convert, Copy, Blocks;
};

// Conversions and copies of the written viewer, each between two TICKS, on
// targets that exist already (the first of each kind, which makes its
// target, is not timed); COPY in rounds of CopiesARound. False when the
// session failed.
static bool TimeRuns(const std::string& cycles, RunTimes& spans) {
    DosBoxSession session;
    session.SetCycles(cycles);
    session.AddFile("CVMAKE.EXE", DOS_CVMAKE);
    session.AddFile("TICKS.EXE", DOS_TICKS);
    session.AddFile("BLKCOPY.EXE", DOS_BLOCK_COPY);
    session.AddFileBytes("LARGE.TXT", LargeText());
    session.AddRun("CVMAKE LARGE.TXT", Keys("\r\r\r"));
    session.AddBatchLine("COPY LARGE.EXE COPIED.EXE >NUL");
    session.AddRun("BLKCOPY LARGE.EXE BLOCKS.EXE", DosKeys());
    auto timed = [&](int rounds, const std::function<void()>& add) {
        session.AddRun("TICKS", DosKeys());
        for (int i = 0; i < rounds; ++i) {
            add();
            session.AddRun("TICKS", DosKeys());
        }
    };
    timed(Rounds, [&] { session.AddRun("CVMAKE LARGE.TXT", Keys("\r\r\rY")); });
    timed(Rounds, [&] {
        for (int i = 0; i < CopiesARound; ++i) session.AddBatchLine("COPY LARGE.EXE COPIED.EXE >NUL");
    });
    timed(Rounds, [&] { session.AddRun("BLKCOPY LARGE.EXE BLOCKS.EXE", DosKeys()); });
    if (!session.Run(120)) {
        printf("  DOSBox: %s: benchmark broken\n", session.Failure().c_str());
        return false;
    }
    std::vector<double> all = Spans(Times(session.DriveFile("TICKS.TXT")));
    size_t viewer = session.DriveFile("LARGE.EXE").size();
    if (all.size() != 3 * Rounds + 2 || viewer == 0 || session.DriveFile("COPIED.EXE").size() != viewer ||
        session.DriveFile("BLOCKS.EXE").size() != viewer) {
        printf("  the runs left no times or no copy: benchmark broken\n");
        return false;
    }
    // The spans between the kinds are those of a single TICKS.
    spans.Convert.assign(all.begin(), all.begin() + Rounds);
    spans.Copy.assign(all.begin() + Rounds + 1, all.begin() + 2 * Rounds + 1);
    for (double& copy : spans.Copy) copy /= CopiesARound;
    spans.Blocks.assign(all.begin() + 2 * Rounds + 2, all.end());
    return true;
}

static int TimeConversion() {
    RunTimes spans;
    if (!TimeRuns("max", spans)) return 1;
    double convert = Median(spans.Convert), copy = Median(spans.Copy), blocks = Median(spans.Blocks);
    printf("In DOSBox at full speed (cycles=max), medians of %d:\n", Rounds);
    printf("  CVMAKE.EXE converting a 63000-byte text:                     %6.1f ms\n", convert);
    printf("  COPY of the viewer it wrote (DOSBox's own code, not DOS's):  %6.2f ms\n", copy);
    printf("  the same copy by a DOS program (BLKCOPY, 32 KB blocks):      %6.1f ms\n", blocks);
    printf("  convert / COPY: %.0f; convert / BLKCOPY: %.1f (aim: under 3)\n", copy > 0 ? convert / copy : 0.0,
           blocks > 0 ? convert / blocks : 0.0);
    // At a fixed speed the emulated time counts the instructions run, and
    // what DOSBox charges besides: each file read or write takes time by its
    // bytes, up to the rest of the millisecond under way, and each write to
    // a port (the cursor's, on the adapter) a fixed delay.
    if (!TimeRuns("fixed " + std::to_string(FixedSpeed), spans)) return 1;
    printf("At a fixed %d cycles a millisecond (instructions, file transfers, port writes): %.1f ms\n", FixedSpeed,
           Median(spans.Convert));
    return 0;
}

static int MeasureStack() {
    DosBoxSession session;
    session.AddFile("CVMAKE.EXE", DOS_CVMAKE_STACK_PROBE);
    session.AddFile("TOOLS/PACKER.EXE", DOS_PACKER);
    session.AddFileBytes("LABELS.TXT", LabelText());
    session.AddBatchLine("SET PATH=C:\\TOOLS;Z:\\");
    DosKeys deep = Keys("YPACKER\r-x\r12\rY");
    deep.Esc().Text(" ");
    session.AddRun("CVMAKE LABELS.TXT", deep);
    session.AddBatchLine("COPY STACKUSE.BIN DEEP.BIN >NUL");
    session.AddRun("CVMAKE", Keys("x"));
    session.AddBatchLine("COPY STACKUSE.BIN USAGE.BIN >NUL");
    session.AddRun("CVMAKE --compress=PACKER --compress-args=-x --indent=12 --test-run --overwrite LABELS.TXT",
                   DosKeys().Esc().Text(" "));
    session.AddBatchLine("COPY STACKUSE.BIN OPTIONS.BIN >NUL");
    if (!session.Run()) {
        printf("  DOSBox: %s: benchmark broken\n", session.Failure().c_str());
        return 1;
    }
    unsigned deepest = 0;
    for (const char* report : {"DEEP.BIN", "USAGE.BIN", "OPTIONS.BIN"}) {
        std::string depth = session.DriveFile(report);
        if (depth.size() != 2) {
            printf("  no stack report %s: benchmark broken\n", report);
            return 1;
        }
        unsigned used = static_cast<uint8_t>(depth[0]) | static_cast<uint8_t>(depth[1]) << 8;
        if (used > deepest) deepest = used;
    }
    unsigned spare = (DOS_CONVERTER_STACK - deepest) * 100 / deepest;
    bool enough = DOS_CONVERTER_STACK * 4 >= deepest * 5;
    printf("DOS converter stack: deepest use %u bytes (its state record included); the linker's stack is %u bytes, "
           "%u %% above it%s\n",
           deepest, DOS_CONVERTER_STACK, spare, enough ? "" : "  (less than 25 %: too small)");
    return enough ? 0 : 1;
}

int main() {
    long size = FileSize(DOS_CVMAKE), block = FileSize(DOS_TEMPLATE_BLOCK);
    if (size < 0 || block < 0) {
        printf("  CVMAKE.EXE or its TemplateBlock is missing: benchmark broken\n");
        return 1;
    }
    printf("CVMAKE.EXE: %ld bytes without its TemplateBlock of %ld bytes (%ld in all)\n", size - block, block, size);
    int status = TimeConversion();
    return MeasureStack() != 0 ? 1 : status;
}
