// SPDX-License-Identifier: MIT
// Time of cvmake converting a 63000-byte text (start-up, preparation, the
// template read and the viewer written), beside the time of cp copying a
// file of the size the viewer has. Both are whole processes started the same way.
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "bench_clock.h"
#include "bench_run.h"

constexpr uint32_t TextLength = 63000;
constexpr int Rounds = 30;

// Lines of 79 characters and a CR each once prepared: exactly TextLength bytes.
static std::string Source() {
    std::string source;
    while (source.size() + 80 <= TextLength) source += std::string("Line of the benchmark text, ") + std::string(50, 'x') + "y\n";
    source += std::string(TextLength - source.size() - 1, 'z') + "\n";
    return source;
}

int main() {
    char directory[] = "/tmp/corvane-bench-XXXXXX";
    if (!mkdtemp(directory)) return 1;
    std::string base = directory;
    FILE* file = fopen((base + "/doc.txt").c_str(), "wb");
    std::string source = Source();
    fwrite(source.data(), 1, source.size(), file);
    fclose(file);

    const char* convert[] = {CVMAKE, "doc.txt", nullptr};
    const char* copy[] = {"cp", "DOC.EXE", "COPY.EXE", nullptr};
    Timing converting, copying;
    for (int round = 0; round < Rounds; ++round) {
        unlink((base + "/DOC.EXE").c_str());
        unlink((base + "/COPY.EXE").c_str());
        double took = TimeRun(directory, convert, "N\rN");
        if (took < 0) return fprintf(stderr, "cvmake failed\n"), 1;
        converting.Add(took);
        took = TimeRun(directory, copy, "");
        if (took < 0) return fprintf(stderr, "cp failed\n"), 1;
        copying.Add(took);
    }
    struct stat info;
    stat((base + "/DOC.EXE").c_str(), &info);
    printf("convert %u bytes of text into a %lld-byte viewer: best %.2f ms, mean %.2f ms\n", TextLength,
           static_cast<long long>(info.st_size), converting.Best * 1e3, converting.Total / Rounds * 1e3);
    printf("cp of the written viewer:                     best %.2f ms, mean %.2f ms\n", copying.Best * 1e3,
           copying.Total / Rounds * 1e3);
    printf("convert / copy (best): %.2f (aim: under 3)\n", converting.Best / copying.Best);
    std::string remove = "rm -rf '" + base + "'";
    return system(remove.c_str()) == 0 ? 0 : 1;
}
