// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "converter/find_pattern.h"

// Converts byte by byte, so NUL and values from 128 up reach the search unchanged.
static ShortString Bytes(const std::string& text) {
    ShortString result;
    for (char c : text) AppendByte(result, static_cast<uint8_t>(c));
    return result;
}

TEST(FindPattern, LeftmostOccurrence) {
    struct Case { std::string pattern, text; int expected; };
    // Expected positions count from 1, and 0 means not found, also for an empty pattern. "aa" in
    // "baaa" gives 2, although it matches at 3 as well.
    const Case cases[] = {
        {"", "abc", 0},           {"a", "", 0},              {"", "", 0},
        {"ab", "a", 0},           {"abc", "abc", 1},         {"a", "bca", 3},
        {"b", "ab", 2},           {"aa", "baaa", 2},         {"abcab", "ababcabcab", 3},
        {"xy", "axxy", 3},        {"        ", "         x", 1}, {"ABC", "abc", 0},
        {"abc", "xxabx", 0},      {"ab", "xxxxab", 5},       {"aba", "abababa", 1},
        // The last byte occurs earlier in the pattern: a failed comparison moves by one only.
        {"bab", "aabab", 3},      {"cbc", "cbbcbc", 4},      {"zz", "zazz", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPattern(Bytes(c.pattern), Bytes(c.text)), c.expected) << c.pattern << " in " << c.text;
}

TEST(FindPattern, FullLengthStrings) {
    std::string text(255, 'q');
    EXPECT_EQ(FindPattern(Bytes(text), Bytes(text)), 1);
    // Differs from text in byte 255 only: "qr" must match on the last two bytes, and tail must
    // fail in text at its final byte.
    std::string tail = text.substr(0, 254) + "r";
    EXPECT_EQ(FindPattern(Bytes("qr"), Bytes(tail)), 254);
    EXPECT_EQ(FindPattern(Bytes(tail), Bytes(text)), 0);
}

// Every byte value takes part exactly: high bytes and NUL included.
TEST(FindPattern, MatchesWhatANaiveSearchFinds) {
    // The fixed seed makes each run repeat the same cases, so the round number identifies a
    // failure.
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int round = 0; round < 3000; ++round) {
        std::string pattern, text;
        // Alphabets of two and four values make partial and repeated matches frequent; 256 brings
        // in the high bytes.
        int alphabet = round % 3 == 0 ? 2 : round % 3 == 1 ? 4 : 256;
        // At least one byte, since std::string::find puts an empty pattern at 0, which would
        // become 1 here.
        for (int i = 0, m = 1 + next() % 6; i < m; ++i) pattern += static_cast<char>(next() % alphabet);
        for (int i = 0, n = next() % 40; i < n; ++i) text += static_cast<char>(next() % alphabet);
        size_t naive = text.find(pattern);
        int expected = naive == std::string::npos ? 0 : static_cast<int>(naive) + 1;
        ASSERT_EQ(FindPattern(Bytes(pattern), Bytes(text)), expected) << round;
    }
}
