// stamp_document against the capacity-100 viewer build, and the viewers it writes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "format/document_block.h"

class StampDocument : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/stamp_document_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        Directory = pattern;
    }
    void TearDown() override { EXPECT_EQ(system(("rm -rf '" + Directory + "'").c_str()), 0); }

    std::string Path(const char* name) const { return Directory + "/" + name; }

    void WriteText(const std::string& bytes) const {
        std::ofstream(Path("text"), std::ios::binary) << bytes;
    }

    // The exit status of a shell command line.
    static int Run(const std::string& command) {
        int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stamp(const std::string& options = "") const {
        return Run(std::string(STAMP_DOCUMENT) + " " + VIEWER_BUILD + " '" + Path("text") + "' '" + Path("out") + "' " +
                   options + " 2>/dev/null");
    }

    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    static size_t MarkerOffset(const std::vector<uint8_t>& image) {
        for (size_t i = 0; i + BlockMarkerLength <= image.size(); ++i)
            if (memcmp(image.data() + i, BlockMarker, BlockMarkerLength) == 0) return i;
        return 0;
    }

    std::string Directory;
};

constexpr uint32_t Capacity = 10000;

TEST_F(StampDocument, WritesTextPaddingAndSettings) {
    const std::string text = "fSample\r\tone \x06two\x05\r";
    WriteText(text);
    ASSERT_EQ(Stamp("--margin 4 --colours 0x1F,0x1E,26"), 0);
    std::vector<uint8_t> build = Bytes(VIEWER_BUILD), out = Bytes(Path("out"));
    ASSERT_EQ(out.size(), build.size());
    size_t marker = MarkerOffset(out);
    ASSERT_EQ(marker, MarkerOffset(build));
    ASSERT_GT(marker, 3u);

    DocumentSettings settings = ReadDocumentSettings(out.data(), static_cast<uint32_t>(marker), Capacity);
    EXPECT_EQ(settings.LeftMargin, 4);
    EXPECT_EQ(settings.StoredLength, text.size() + 1);
    EXPECT_EQ(settings.Colours.Title, 0x1F);
    EXPECT_EQ(settings.Colours.Main, 0x1E);
    EXPECT_EQ(settings.Colours.Highlight, 0x1A);

    size_t textStart = marker + TextBufferOffset;
    EXPECT_EQ(std::string(out.begin() + textStart, out.begin() + textStart + text.size()), text);
    for (size_t i = textStart + text.size(); i < textStart + Capacity; ++i) ASSERT_EQ(out[i], ' ') << i;
    // Every byte outside the block's fields is the build's own.
    for (size_t i = 0; i < out.size(); ++i) {
        bool field = (i >= marker - 3 && i < marker) || (i >= textStart && i < textStart + Capacity + 3);
        if (!field) {
            ASSERT_EQ(out[i], build[i]) << i;
        }
    }

    struct stat info;
    ASSERT_EQ(stat(Path("out").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST_F(StampDocument, DefaultsAreSetZeroAndNoMargin) {
    WriteText("");
    ASSERT_EQ(Stamp(), 0);
    std::vector<uint8_t> out = Bytes(Path("out"));
    DocumentSettings settings = ReadDocumentSettings(out.data(), static_cast<uint32_t>(MarkerOffset(out)), Capacity);
    EXPECT_EQ(settings.LeftMargin, 0);
    EXPECT_EQ(settings.StoredLength, 1);
    EXPECT_EQ(settings.Colours.Title, 0x70);
    EXPECT_EQ(settings.Colours.Main, 0x07);
    EXPECT_EQ(settings.Colours.Highlight, 0x0E);
}

TEST_F(StampDocument, CapacityDecidesWhatFits) {
    WriteText(std::string(Capacity, 'x'));
    EXPECT_EQ(Stamp(), 0);
    ASSERT_EQ(unlink(Path("out").c_str()), 0);
    WriteText(std::string(Capacity + 1, 'x'));
    EXPECT_EQ(Stamp(), 1);
    EXPECT_NE(access(Path("out").c_str(), F_OK), 0);
    // A capacity that does not match the build finds no block.
    WriteText("x\r");
    EXPECT_EQ(Stamp("--capacity 20000"), 1);
    EXPECT_EQ(Stamp("--capacity 9999"), 1);
    EXPECT_EQ(Stamp("--margin 256"), 1);
    EXPECT_EQ(Stamp("--colours 1,2"), 1);
}

TEST_F(StampDocument, StampedViewerRunsAndEnds) {
    WriteText("#Title\rline one\rline two\r");
    ASSERT_EQ(Stamp(), 0);
    // Keys come from standard input; its end reads as Esc.
    EXPECT_EQ(Run("'" + Path("out") + "' </dev/null >/dev/null"), 0);
    EXPECT_EQ(Run("'" + Path("out") + "' 19 </dev/null >'" + Path("message") + "'"), 1);
    std::vector<uint8_t> message = Bytes(Path("message"));
    EXPECT_NE(std::string(message.begin(), message.end()).find("Valid colours 0..18"), std::string::npos);
}
