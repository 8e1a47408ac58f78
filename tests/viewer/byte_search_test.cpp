// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "format/byte_search.h"

// The nearest of the wanted bytes wins, whatever its place in the list.
TEST(FirstOfBytes, NearestOfTheWanted) {
    struct Case { std::string bytes, wanted; uint32_t expected; };
    // With nothing found the result is the count itself: xyz searched for ab gives 3. In xbxa the
    // b at 1 comes before the a at 3, so both orders of the list give 1.
    const Case cases[] = {
        {"", "ab", 0},        {"xyz", "ab", 3},      {"xyz", "", 3},        {"axb", "ab", 0},
        {"xxb", "ab", 2},     {"xbxa", "ab", 1},     {"xbxa", "ba", 1},     {"xxxa", "cba", 3},
        {std::string("x\0y", 3), std::string("\0", 1), 1},  {"\r\n", "\n\r", 0},
    };
    for (const Case& c : cases) {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
        const uint8_t* wanted = reinterpret_cast<const uint8_t*>(c.wanted.data());
        EXPECT_EQ(FirstOfBytes(bytes, static_cast<uint32_t>(c.bytes.size()), wanted,
                               static_cast<uint32_t>(c.wanted.size())),
                  c.expected)
            << c.bytes << " / " << c.wanted;
    }
}

// Only the count given is searched.
TEST(FirstOfBytes, NothingPastTheCount) {
    const uint8_t bytes[] = {'x', 'x', 'a', 'b'};
    const uint8_t wanted[] = {'b', 'a'};
    // The a at index 2 lies outside a count of 2, so this 2 means not found; with a count of 3 the
    // same 2 is its index.
    EXPECT_EQ(FirstOfBytes(bytes, 2, wanted, 2), 2u);
    EXPECT_EQ(FirstOfBytes(bytes, 3, wanted, 2), 2u);
}
