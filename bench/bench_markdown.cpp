// SPDX-License-Identifier: MIT
// Time of cvmake converting a 60 KB README.md (headings, a table of contents,
// paragraphs with emphasis and links, lists, code blocks, tables) beside the
// same bytes converted as a plain text file, both whole processes started
// the same way; and cvmake's size with the Markdown parser linked in.
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "bench_run.h"

constexpr size_t SourceSize = 60000;
constexpr int Rounds = 50;

static std::string Section(int number) {
    std::string n = std::to_string(number);
    std::string text = "## Section " + n + "\n\n";
    for (int paragraph = 0; paragraph < 3; ++paragraph)
        text += "This paragraph of section " + n + " has *emphasis*, **strong words** and `code`,\n"
                "a [link to the project](https://example.com/corvane) and a link back to\n"
                "[the contents](#contents); it goes on long enough to be wrapped twice.\n\n";
    text += "- a first item of the list\n- a second item\n  - a nested item under it\n\n";
    text += "```\ncvmake --markdown section" + n + ".md\n```\n\n";
    if (number % 4 == 0) text += "| Key | What it does |\n|:----|-------------:|\n| F | find |\n| R | repeat |\n\n";
    return text;
}

static std::string Readme() {
    std::string text = "# Benchmark README\n\n## Contents\n\n";
    for (int entry = 1; entry <= 9; ++entry)
        text += std::to_string(entry) + ". [Section " + std::to_string(entry) + "](#section-" + std::to_string(entry) + ")\n";
    text += "\n";
    for (int number = 1; text.size() < SourceSize; ++number) text += Section(number);
    return text.substr(0, text.rfind("\n## ", SourceSize) + 1);
}

static bool WriteText(const std::string& path, const std::string& text) {
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && written;
}

static long long FileSize(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

// The processor time the finished children have taken so far, user and system.
static double ChildrenSeconds() {
    rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One conversion's time on the clock and in the processor.
static bool TimeConversion(const char* directory, const char* const* arguments, Timing& clock, Timing& processor) {
    double before = ChildrenSeconds();
    double took = TimeRun(directory, arguments, "");
    if (took < 0) return false;
    clock.Add(took);
    processor.Add(ChildrenSeconds() - before);
    return true;
}

struct Timings {
    Timing Clock, Processor;
};

// The two conversions take turns, so that a busy moment of the machine
// falls on both alike; the processor time counts only their own work.
static bool TimeConversions(const char* directory, const char* const* markdown, const char* const* plain,
                            Timings& markdownTime, Timings& plainTime) {
    for (int round = 0; round < Rounds; ++round)
        if (!TimeConversion(directory, markdown, markdownTime.Clock, markdownTime.Processor) ||
            !TimeConversion(directory, plain, plainTime.Clock, plainTime.Processor))
            return false;
    return true;
}

int main() {
    char directory[] = "/tmp/corvane-bench-XXXXXX";
    if (!mkdtemp(directory)) return 1;
    std::string base = directory, readme = Readme();
    if (!WriteText(base + "/README.md", readme) || !WriteText(base + "/readme.txt", readme)) return 1;

    const char* markdown[] = {CVMAKE, "--no-compress", "--indent=0", "--no-test-run", "--overwrite", "README.md", nullptr};
    const char* plain[] = {CVMAKE, "--no-compress", "--indent=0", "--no-test-run", "--overwrite", "readme.txt", nullptr};
    Timings markdownTime, plainTime;
    if (!TimeConversions(directory, markdown, plain, markdownTime, plainTime))
        return fprintf(stderr, "a conversion failed\n"), 1;

    printf("README.md of %zu bytes as Markdown: best %.2f ms, mean %.2f ms, processor best %.2f ms (viewer %lld bytes)\n",
           readme.size(), markdownTime.Clock.Best * 1e3, markdownTime.Clock.Total / Rounds * 1e3,
           markdownTime.Processor.Best * 1e3, FileSize(base + "/README.EXE"));
    printf("the same bytes as a plain text:     best %.2f ms, mean %.2f ms, processor best %.2f ms\n",
           plainTime.Clock.Best * 1e3, plainTime.Clock.Total / Rounds * 1e3, plainTime.Processor.Best * 1e3);
    printf("Markdown / plain (best): %.2f on the clock, %.2f in the processor (aim: at most 2)\n",
           markdownTime.Clock.Best / plainTime.Clock.Best, markdownTime.Processor.Best / plainTime.Processor.Best);

    std::string stripped = base + "/cvmake.stripped";
    std::string strip = std::string("strip --strip-all -o '") + stripped + "' '" + CVMAKE + "'";
    printf("cvmake with the Markdown parser: %lld bytes", FileSize(CVMAKE));
    if (system(strip.c_str()) == 0) printf(", %lld stripped (its TemplateBlock included)", FileSize(stripped));
    printf("\n");
    std::string remove = "rm -rf '" + base + "'";
    return system(remove.c_str()) == 0 ? 0 : 1;
}
