// SPDX-License-Identifier: MIT
// The marker scan of the converter and the measuring of viewer builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/template_layout.h"
#include "format/document_block.h"

static const uint8_t* Bytes(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

TEST(FindHeadLength, FirstRunOfFourFromTheScanStart) {
    struct Case {
        std::string bytes;
        uint32_t scanStart;
        uint32_t expected;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"ab\x05ZZZZZcccXYZ", 0, 8},        // past the fifth 'Z'
        {"ZZZZ-\x05ZZZZZccc", 0, 5},        // an earlier run wins
        {"ZZZZ-\x05ZZZZZccc", 1, 11},       // unless the scan starts past it
        {"ZZZ-ZZ-\x05ZZZZZccc", 0, 13},     // shorter runs do not count
        {"\x05ZZZZZcc", 0, 0},              // no room for the three colour bytes
        {"\x05ZZZZZccc", 0, 6},
        {"\x05ZZZZZccc", 6, 0},             // the scan starts past the marker
        {"\x05ZZZZZccc", 100, 0},           // and past the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindHeadLength(Bytes(c.bytes), c.bytes.size(), c.scanStart), c.expected)
            << c.bytes << " from " << c.scanStart;
}

// A viewer image: filler, the DocumentBlock with the template values at
// blockAt (its left-margin byte), and a tail.
static std::vector<uint8_t> Image(uint32_t capacity, uint32_t blockAt, uint32_t tail) {
    std::vector<uint8_t> image(blockAt + DocumentBlockSize(capacity) + tail, 0x90);
    uint8_t* block = image.data() + blockAt;
    block[BlockLeftMargin] = 0;
    block[BlockStoredLength] = TemplateStoredLength & 0xFF;
    block[BlockStoredLength + 1] = TemplateStoredLength >> 8;
    for (uint32_t i = 0; i < BlockMarkerLength; ++i) block[BlockMarkerStart + i] = BlockMarker[i];
    for (uint32_t i = 0; i < capacity; ++i) block[BlockText + i] = ' ';
    block[BlockColours(capacity)] = TemplateColours.Title;
    block[BlockColours(capacity) + 1] = TemplateColours.Main;
    block[BlockColours(capacity) + 2] = TemplateColours.Highlight;
    return image;
}

TEST(MeasureTemplate, FindsTheBlockAndItsLayout) {
    std::vector<uint8_t> image = Image(10000, 1000, 300);
    TemplateLayout layout;
    ASSERT_EQ(MeasureTemplate(image.data(), image.size(), 100, layout), nullptr);
    EXPECT_EQ(layout.CapacityClass, 100);
    EXPECT_EQ(layout.HeadLength, 1000u + 3 + 6);
    EXPECT_EQ(layout.StoredLength, image.size() - 10000);
    EXPECT_EQ(layout.StoredLength - layout.HeadLength, 3u + 300);
    EXPECT_LT(layout.ScanStart, 1003u);
    EXPECT_EQ(FindHeadLength(image.data(), image.size(), layout.ScanStart), layout.HeadLength);
}

TEST(MeasureTemplate, ScanStartNotBeforeTheImage) {
    std::vector<uint8_t> image = Image(10000, 0, 10);
    TemplateLayout layout;
    ASSERT_EQ(MeasureTemplate(image.data(), image.size(), 100, layout), nullptr);
    EXPECT_EQ(layout.ScanStart, 0u);
    EXPECT_EQ(layout.HeadLength, 9u);
}

TEST(MeasureTemplate, RunsOfFourZ) {
    // A run far enough before the block is outside the scan; one close before
    // it would be found instead of the marker; runs after the marker do not matter.
    struct Case {
        uint32_t runAt;  // from the start of the image
        bool accepted;
    };
    const Case cases[] = {{10, true}, {1003 - ScanLead - 4, true}, {1003 - ScanLead, false}, {995, false},
                          {1000 + 3 + 6 + 10000 + 3 + 1, true}};
    for (const Case& c : cases) {
        std::vector<uint8_t> image = Image(10000, 1000, 300);
        for (int i = 0; i < 4; ++i) image[c.runAt + i] = 'Z';
        TemplateLayout layout;
        EXPECT_EQ(MeasureTemplate(image.data(), image.size(), 100, layout) == nullptr, c.accepted) << c.runAt;
    }
}

TEST(MeasureTemplate, RefusesImagesWithoutOneTemplateBlock) {
    TemplateLayout layout;
    std::vector<uint8_t> image = Image(10000, 1000, 300);
    // Built for another capacity: the colour bytes are not where this class has them.
    EXPECT_NE(MeasureTemplate(image.data(), image.size(), 200, layout), nullptr);

    std::vector<uint8_t> patched = image;
    patched[1000 + BlockText + 5] = 'x';  // a buffer that is not all spaces
    EXPECT_NE(MeasureTemplate(patched.data(), patched.size(), 100, layout), nullptr);

    patched = image;
    patched[1000 + BlockStoredLength] = 1;  // not the template's length word
    EXPECT_NE(MeasureTemplate(patched.data(), patched.size(), 100, layout), nullptr);

    std::vector<uint8_t> twice = image;
    std::vector<uint8_t> second = Image(10000, 0, 0);
    twice.insert(twice.end(), second.begin(), second.end());
    EXPECT_NE(MeasureTemplate(twice.data(), twice.size(), 100, layout), nullptr);

    EXPECT_NE(MeasureTemplate(image.data(), 1000 + 9 + 5000, 100, layout), nullptr);  // cut short
}
