// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "format/short_string.h"

TEST(ParseNumber, AcceptsTheNumberForms) {
    struct Case { const char* text; bool hex; bool ok; int32_t value; };
    // The hex flag lets a "$" number through: "$1F" gives 31 with it and is refused without.
    // Blanks may lead but not trail. Decimals must fit 32 signed bits, while "$FFFFFFFF" fills all
    // 32 and reads as -1.
    const Case cases[] = {
        {"0", false, true, 0},         {"  18", false, true, 18},      {"+7", false, true, 7},
        {"-1", false, true, -1},       {"$1F", true, true, 31},        {"$1f", true, true, 31},
        {"$1F", false, false, 0},      {"", false, false, 0},          {"   ", false, false, 0},
        {"12 ", false, false, 0},      {"1x", false, false, 0},        {"-", false, false, 0},
        {"2147483647", false, true, 2147483647}, {"2147483648", false, false, 0},
        {"-2147483648", false, true, INT32_MIN}, {"$FFFFFFFF", true, true, -1},
        {"$", true, false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = 0;
        EXPECT_EQ(ParseNumber(MakeShortString(c.text), value, c.hex), c.ok) << c.text;
        // A refused text leaves its value unchecked, so the 0 in those rows promises nothing.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(ShortString, AppendCutsAtTheLimit) {
    ShortString text = MakeShortString("abc");
    // The limit is for the whole result: after "abc" only "de" fits into 5.
    AppendText(text, "defgh", 5);
    EXPECT_TRUE(SameText(text, "abcde"));
    // Positions count from 1, so 2 is just before the "b".
    InsertBytes(text, 2, MakeShortString("XY"));
    EXPECT_TRUE(SameText(text, "aXYbcde"));
    // Only the "e" stands at position 7; a count running past the end deletes what is there.
    DeleteBytes(text, 7, 5);
    EXPECT_TRUE(SameText(text, "aXYbcd"));
    EXPECT_TRUE(SameText(DecimalText(23, 4), "  23"));
    EXPECT_TRUE(SameText(DecimalText(-5), "-5"));
}
