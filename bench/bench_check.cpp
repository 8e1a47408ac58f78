// SPDX-License-Identifier: MIT
// Time of cvmake --check on a manual of 63000 bytes of text with 300 menu entries, each
// to a label target of its own further down: the whole process, as an
// editor starts it after every save. Aim: under 50 ms.
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "bench_run.h"

// With its 300 target numbers the DocumentText is a little under 63000 bytes.
constexpr size_t SourceLength = 61800;
constexpr int Entries = 300, Rounds = 30;
constexpr double AimSeconds = 0.050;

static std::string Label(int number) {
    char text[16];
    snprintf(text, sizeof text, "Topic %03d", number);
    return text;
}

// A menu of 300 entries, then the 300 targets between lines of filler, no
// line wider than the screen, so that the check reports nothing.
static std::string Source() {
    std::string source = "#Benchmark manual\n";
    for (int i = 1; i <= Entries; ++i) source.append("  \x0f ").append(Label(i)).append(".\n");
    std::string filler = "Text of the manual, of the width of a screen line, read through. . .\n";
    size_t fillerLines = (SourceLength - source.size() - Entries * (Label(1).size() + 3)) / filler.size();
    for (int i = 1; i <= Entries; ++i) {
        source.append("<").append(Label(i)).append(">\n");
        for (size_t f = 0; f < fillerLines / Entries; ++f) source += filler;
    }
    while (source.size() + filler.size() <= SourceLength) source += filler;
    return source;
}

int main() {
    char directory[] = "/tmp/corvane-bench-XXXXXX";
    if (!mkdtemp(directory)) return 1;
    std::string base = directory, source = Source();
    FILE* file = fopen((base + "/manual.txt").c_str(), "wb");
    fwrite(source.data(), 1, source.size(), file);
    fclose(file);

    const char* check[] = {CVMAKE, "--check", "manual.txt", nullptr};
    Timing checking;
    for (int round = 0; round < Rounds; ++round) {
        double took = TimeRun(directory, check, "");
        if (took < 0) return fprintf(stderr, "cvmake --check failed\n"), 1;
        checking.Add(took);
    }
    printf("cvmake --check on %zu bytes with %d entries: best %.2f ms, mean %.2f ms (aim: under %.0f ms)\n",
           source.size(), Entries, checking.Best * 1e3, checking.Total / Rounds * 1e3, AimSeconds * 1e3);
    std::string remove = "rm -rf '" + base + "'";
    bool removed = system(remove.c_str()) == 0;
    return removed && checking.Best < AimSeconds ? 0 : 1;
}
