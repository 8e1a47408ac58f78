// SPDX-License-Identifier: MIT
// The label-target search: its results are those of the plain search of
// every line, bracket test and all, however fast it is made.
#include <gtest/gtest.h>

#include "converter/find_pattern.h"
#include "converter/target_search.h"
#include "converter/working_memory.h"
#include "converter_fixture.h"

// The search as described: each line upper-cased and searched in turn.
static uint16_t PlainTargetSearch(const std::vector<std::string>& lines, const ShortString& key) {
    // Bytes 3 and 4 are left out on purpose: a \x03 between '<' and the label makes the bracket
    // test fail.
    auto isStyle = [](uint8_t b) { return b == 5 || b == 6 || b == 16 || b == 17; };
    for (size_t m = 0; m < lines.size(); ++m) {
        ShortString line = Short(lines[m]);
        // Only the line is upper-cased, so the key must come in upper case. Positions count from
        // 1, and just the first occurrence in a line is tested.
        int p = FindPattern(key, UpperCaseCopy(line));
        if (p == 0) continue;
        // For key AB in "<\x10AB>", p is 3, a starts at 2 and steps back over \x10 to the '<' at
        // 1, and b is 5, the '>'.
        int a = p - 1, b = p + key.Length(), length = line.Length();
        while (a > 1 && isStyle(line[a])) --a;
        while (b < length && isStyle(line[b])) ++b;
        if (a >= 1 && line[a] == '<' && b <= length && line[b] == '>') return static_cast<uint16_t>(m + 1);
    }
    return 0;
}

static void StoreLines(ConverterState& state, const std::vector<std::string>& lines) {
    ReleaseWorkingMemory(state);
    for (const std::string& line : lines) state.Lines.Line[state.Lines.Count++] = StoreLineCopy(Short(line));
}

TEST(ResolveTargets, SameAsThePlainSearch) {
    const char* pieces[] = {"<", ">", "ab", "AB", "a", "b", "\x10", "\x11", "\x05", "\x03", " ", "x"};
    // The fixed seed gives every run the same lines, so a failure can be repeated. The shift drops
    // the low bits, which vary least in such a generator.
    uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, seed >> 8; };
    auto state = MakeState();
    for (int round = 0; round < 400; ++round) {
        std::vector<std::string> lines;
        // The count is drawn once per round, from 1 to 12; a line gets 0 to 8 pieces, so empty
        // lines occur too.
        for (int l = 0, count = 1 + next() % 12; l < count; ++l) {
            std::string line;
            for (int p = 0, parts = next() % 9; p < parts; ++p) line += pieces[next() % 12];
            lines.push_back(line);
        }
        StoreLines(*state, lines);
        for (const char* key : {"AB", "A", "B", "ABA", "X", "AB X"})
            ASSERT_EQ(FindTargetLine(*state, Short(key)), PlainTargetSearch(lines, Short(key))) << round << key;
    }
    ReleaseWorkingMemory(*state);
}

TEST(ResolveTargets, Labels) {
    struct Case { std::string work; uint8_t marker; std::string label; };
    // The marker position counts from 1, as in "x \x0f" with 3. Spaces before the ending character
    // are dropped, while \x03 stays in the label.
    const Case cases[] = {
        {"\x0f Introduction.", 1, "Introduction"},   {"\x0f" "Intro  (see)", 1, "Intro"},
        {"\x0f\x06\x10 \"(-/:;?{}Name!", 1, "Name"},    {"x \x0f", 3, ""},
        {"\x0f   ", 1, ""},                          {"\x0f" "a b c? d", 1, "a b c"},
        {"\x0f\x03" "Code\x04.", 1, "\x03" "Code\x04"}, {"\x0f" "One [two]", 1, "One"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(LabelAfterMarker(Short(c.work), c.marker)), c.label) << c.work;
}
