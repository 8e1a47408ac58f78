// SPDX-License-Identifier: MIT
// stamp_document against the capacity-100 viewer build, and the viewers it writes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "format/document_block.h"
#include "support/scratch_files.h"

// Runs the stamp_document program through the shell on a text file and checks its exit status and
// the bytes it wrote. A test writes the text, calls Stamp, then reads the output back and finds
// the block in it with MarkerOffset. Text, output and captured messages share one scratch
// directory, so WriteText has to come before Stamp.
class StampDocument : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(Directory.Remove()); }

    void WriteText(const std::string& bytes) const { WriteFileText(Directory.Path("text"), bytes); }

    // The exit status of a shell command line.
    static int Run(const std::string& command) {
        int status = system(command.c_str());
        // If the shell itself does not exit normally the result is -1, which matches neither the 0
        // nor the 1 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stamp(const std::string& options = "") const {
        // The paths are quoted but the options are not, so the shell splits them into separate
        // arguments.
        return Run(std::string(STAMP_DOCUMENT) + " " + VIEWER_BUILD + " '" + Directory.Path("text") + "' '" +
                   Directory.Path("out") + "' " + options + " 2>/dev/null");
    }

    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::string bytes = ReadFileText(path);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }

    static size_t MarkerOffset(const std::vector<uint8_t>& image) {
        for (size_t i = 0; i + BlockMarkerLength <= image.size(); ++i)
            if (memcmp(image.data() + i, BlockMarker, BlockMarkerLength) == 0) return i;
        return 0;
    }

    ScratchDirectory Directory{"stamp_document_test."};
};

// Must match the capacity of VIEWER_BUILD, class 100 times 100 bytes, since the colours are looked
// up right after a buffer of this size.
constexpr uint32_t Capacity = 10000;

TEST_F(StampDocument, WritesTextPaddingAndSettings) {
    const std::string text = "fSample\r\tone \x06two\x05\r";
    WriteText(text);
    ASSERT_EQ(Stamp("--margin 4 --colours 0x1F,0x1E,26"), 0);
    std::vector<uint8_t> build = Bytes(VIEWER_BUILD), out = Bytes(Directory.Path("out"));
    ASSERT_EQ(out.size(), build.size());
    size_t marker = MarkerOffset(out);
    ASSERT_EQ(marker, MarkerOffset(build));
    // Rules out the 0 that stands for no marker, and keeps marker - 3 below from wrapping.
    ASSERT_GT(marker, 3u);

    DocumentSettings settings = ReadDocumentSettings(out.data() + BlockStartOf(marker), Capacity);
    EXPECT_EQ(settings.LeftMargin, 4);
    // The stored length is one more than the text: 19 bytes here give 20.
    EXPECT_EQ(settings.StoredLength, text.size() + 1);
    EXPECT_EQ(settings.Colours.Title, 0x1F);
    EXPECT_EQ(settings.Colours.Main, 0x1E);
    EXPECT_EQ(settings.Colours.Highlight, 0x1A);

    size_t textStart = BlockStartOf(marker) + BlockText;
    EXPECT_EQ(std::string(out.begin() + textStart, out.begin() + textStart + text.size()), text);
    for (size_t i = textStart + text.size(); i < textStart + Capacity; ++i) ASSERT_EQ(out[i], ' ') << i;
    // Every byte outside the block's fields is the build's own.
    for (size_t i = 0; i < out.size(); ++i) {
        // Stamping may change the three bytes before the marker, the text buffer and the three
        // colour bytes after it.
        bool field = (i >= marker - 3 && i < marker) || (i >= textStart && i < textStart + Capacity + 3);
        if (!field) {
            ASSERT_EQ(out[i], build[i]) << i;
        }
    }

    struct stat info;
    ASSERT_EQ(stat(Directory.Path("out").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST_F(StampDocument, DefaultsAreSetZeroAndNoMargin) {
    WriteText("");
    ASSERT_EQ(Stamp(), 0);
    std::vector<uint8_t> out = Bytes(Directory.Path("out"));
    DocumentSettings settings = ReadDocumentSettings(out.data() + BlockStartOf(MarkerOffset(out)), Capacity);
    EXPECT_EQ(settings.LeftMargin, 0);
    EXPECT_EQ(settings.StoredLength, 1);
    EXPECT_EQ(settings.Colours.Title, 0x70);
    EXPECT_EQ(settings.Colours.Main, 0x07);
    EXPECT_EQ(settings.Colours.Highlight, 0x0E);
}

TEST_F(StampDocument, CapacityDecidesWhatFits) {
    WriteText(std::string(Capacity, 'x'));
    EXPECT_EQ(Stamp(), 0);
    // Removed so that the check for a missing output below cannot see the file of this successful
    // run.
    ASSERT_EQ(unlink(Directory.Path("out").c_str()), 0);
    WriteText(std::string(Capacity + 1, 'x'));
    EXPECT_EQ(Stamp(), 1);
    EXPECT_NE(access(Directory.Path("out").c_str(), F_OK), 0);
    // A capacity that does not match the build finds no block.
    WriteText("x\r");
    EXPECT_EQ(Stamp("--capacity 20000"), 1);
    // One byte short, the colours are read from the buffer's last space on, so they do not match
    // the template's.
    EXPECT_EQ(Stamp("--capacity 9999"), 1);
    EXPECT_EQ(Stamp("--margin 256"), 1);
    EXPECT_EQ(Stamp("--colours 1,2"), 1);
}

TEST_F(StampDocument, StampedViewerRunsAndEnds) {
    WriteText("#Title\rline one\rline two\r");
    ASSERT_EQ(Stamp(), 0);
    // Standard output is no terminal: a '#' document, which may not be sent
    // to a file, is refused.
    EXPECT_EQ(Run("'" + Directory.Path("out") + "' </dev/null >/dev/null 2>/dev/null"), 1);
    // 19 is one past the last colour set. Both runs exit with 1, so the message tells this refusal
    // from the one above.
    EXPECT_EQ(Run("'" + Directory.Path("out") + "' 19 </dev/null 2>'" + Directory.Path("message") + "'"), 1);
    std::vector<uint8_t> message = Bytes(Directory.Path("message"));
    EXPECT_NE(std::string(message.begin(), message.end()).find("Valid colours 0..18"), std::string::npos);
}
