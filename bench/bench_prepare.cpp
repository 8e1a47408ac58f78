// SPDX-License-Identifier: MIT
// Text preparation: a 7000-line, 63000-byte text with 1000 label entries
// spread over it, prepared as cvmake does; beside it the plain label search
// (every line upper-cased again and searched for every entry).
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "converter/find_pattern.h"
#include "converter/obtain_working_memory.h"
#include "converter/prepare_text.h"
#include "converter/target_search.h"
#include "converter/working_memory.h"
#include "platform/console.h"
#include "platform/linux/console_stream.h"

constexpr int Lines = 7000, Entries = 1000, Rounds = 5;

static std::string Label(int number) {
    char text[8];
    snprintf(text, sizeof text, "K%04d", number);
    return text;
}

// 1000 entries (a marker, a label and a full stop), 1000 targets and 5000
// fillers, in a fixed random order.
static std::vector<std::string> MakeLines() {
    std::vector<std::string> lines;
    for (int i = 1; i <= Entries; ++i) lines.push_back(std::string("\x0f ").append(Label(i)).append("."));
    for (int i = 1; i <= Entries; ++i) lines.push_back(std::string("<").append(Label(i)).append(">"));
    for (int i = 0; i < Lines - 2 * Entries; ++i) lines.push_back("filler.");
    srand(2024);
    std::random_shuffle(lines.begin(), lines.end(), [](int n) { return rand() % n; });
    return lines;
}

// The source text, the first longer fillers one byte longer each.
static std::string Join(const std::vector<std::string>& lines, int longer) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        if (line[0] == 'f' && longer > 0) text += '.', --longer;
        text += "\r\n";
    }
    return text;
}

static ShortString Short(const std::string& text) {
    ShortString result;
    for (char c : text) AppendByte(result, static_cast<uint8_t>(c));
    return result;
}

// The search as first described: for every line, its upper-case copy made
// again and searched, the bracket test on the leftmost occurrence (a marked
// bracket is a bracket).
static uint16_t PlainTargetSearch(const SourceLines& lines, const ShortString& key) {
    auto isStyle = [](uint8_t b) { return b == 5 || b == 6 || b == 16 || b == 17; };
    for (uint16_t m = 0; m < lines.Count; ++m) {
        ShortString line;
        LoadLineCopy(lines.Line[m], line);
        int p = FindPattern(key, UpperCaseCopy(line));
        if (p == 0) continue;
        int a = p - 1, b = p + key.Length(), length = line.Length();
        while (a > 1 && isStyle(line[a])) --a;
        while (b < length && isStyle(line[b])) ++b;
        bool open = a >= 1 && (line[a] == '<' || line[a] == TargetOpen);
        if (open && b <= length && (line[b] == '>' || line[b] == TargetClose)) return m + 1;
    }
    return 0;
}

static std::string WriteSource(const std::string& text) {
    char path[] = "/tmp/bench_prepare.XXXXXX";
    int file = mkstemp(path);
    if (file < 0 || write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) exit(1);
    close(file);
    return path;
}

static uint16_t PreparedLength(ConverterState& state) {
    ObtainWorkingMemory(state);
    PrepareText(state);
    uint16_t length = state.TextLength;
    ReleaseWorkingMemory(state);
    return length;
}

int main() {
    SetConsoleOutput(open("/dev/null", O_WRONLY), false);
    static ConverterState state;
    // Fillers are made longer until the DocumentText is 63000 bytes; the
    // targets stay on their lines, so the inserted digits stay the same.
    std::vector<std::string> lines = MakeLines();
    std::string path = WriteSource(Join(lines, 0));
    state.SourcePath = Short(path);
    int shortfall = MaxTextLength - PreparedLength(state);
    unlink(path.c_str());
    path = WriteSource(Join(lines, shortfall));
    state.SourcePath = Short(path);

    std::vector<double> prepare, plain;
    bool same = true;
    for (int round = 0; round < Rounds; ++round) {
        ObtainWorkingMemory(state);
        double start = Milliseconds();
        PrepareText(state);
        prepare.push_back(Milliseconds() - start);
        if (round == 0) printf("DocumentText: %u bytes of %d lines, %d label entries\n", state.TextLength, Lines, Entries);

        start = Milliseconds();
        std::vector<uint16_t> found;
        for (int i = 1; i <= Entries; ++i) found.push_back(PlainTargetSearch(state.Lines, Short(Label(i))));
        plain.push_back(Milliseconds() - start);
        for (int i = 1; i <= Entries; ++i) same = same && FindTargetLine(state, Short(Label(i))) == found[i - 1];
        ReleaseWorkingMemory(state);
    }
    unlink(path.c_str());
    std::sort(prepare.begin(), prepare.end());
    std::sort(plain.begin(), plain.end());
    printf("PrepareText (reading, folding, brackets, 1000 targets): %.1f ms (median of %d)\n", prepare[Rounds / 2], Rounds);
    printf("Plain label search alone, for the same 1000 entries:  %.1f ms (median of %d)\n", plain[Rounds / 2], Rounds);
    printf("Both searches give the same lines: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
