// SPDX-License-Identifier: MIT
// cvmake writing web pages (CORVANE_TARGET=web): NAME.html, no execute bits,
// no compression question, the DocumentBlock in base64 where the page keeps
// it (the same block as the Linux viewer of the same source, in every
// capacity class, and for a Markdown source), no partial page on a full
// disk, and the test run through xdg-open on a desktop or a line that there
// is none.
#include "conversion_fixture.h"

// Answers of a run that asks only the indent and the test run.
static const char PageAnswers[] = "\rN";

static std::string Base64Decoded(const std::string& text) {
    constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    uint32_t bits = 0, count = 0;
    for (char c : text) {
        const char* digit = strchr(Digits, c);
        if (c == '=' || digit == nullptr) continue;
        bits = bits << 6 | static_cast<uint32_t>(digit - Digits);
        if (++count % 4 == 0) {
            for (int shift = 16; shift >= 0; shift -= 8) bytes += static_cast<char>(bits >> shift & 0xFF);
            bits = 0;
        }
    }
    size_t left = count % 4;  // 2 or 3 digits give 1 or 2 bytes
    if (left >= 2) bytes += static_cast<char>(bits >> (6 * left - 8) & 0xFF);
    if (left == 3) bytes += static_cast<char>(bits >> 2 & 0xFF);
    return bytes;
}

// The page's DocumentBlock, decoded from its document script.
static std::string PageBlock(const std::string& page) {
    const std::string opening = "<script id=\"document\" type=\"application/octet-stream\">";
    size_t start = page.find(opening);
    if (start == std::string::npos) return "";
    start += opening.size();
    return Base64Decoded(page.substr(start, page.find("</script>", start) - start));
}

static std::string ViewerBlock(const std::string& viewer, uint16_t capacityClass) {
    size_t marker = MarkerOffset(viewer);
    if (marker == std::string::npos || marker < 3) return "";
    return viewer.substr(marker - 3, DocumentBlockSize(CapacityOf(capacityClass)));
}

class WebConversion : public ConversionTest {
protected:
    void SetUp() override { Environment.push_back({"CORVANE_TARGET", "web"}); }
};

// Each length takes its class, and the page's block equals the Linux
// viewer's, indent and colour option included.
TEST_F(WebConversion, EveryClassCarriesTheLinuxViewersBlock) {
    struct Case {
        uint32_t length;
        uint16_t capacityClass;
    };
    const Case cases[] = {{0, 100}, {10000, 100}, {10001, 200}, {63000, 630}};
    for (const Case& c : cases) WriteSource("c" + std::to_string(c.length) + ".txt", SourceOfLength(c.length, "x"));
    ConverterRun pages = RunConverter({"*.txt", "11"}, "4\rN");
    ASSERT_EQ(pages.ExitCode, 0) << pages.Output;
    EXPECT_NE(pages.Output.find("Web pages are written as they are: no compression program is run"),
              std::string::npos) << pages.Output;
    EXPECT_EQ(pages.Output.find("compression program on"), std::string::npos) << pages.Output;
    Environment.clear();
    ConverterRun viewers = RunConverter({"*.txt", "11"}, "N4\rN");
    ASSERT_EQ(viewers.ExitCode, 0) << viewers.Output;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::string name = "C" + std::to_string(c.length);
        std::string page = ReadFileText(Directory.Path(name + ".html"));
        EXPECT_EQ(page.substr(0, 15), "<!doctype html>");
        std::string block = PageBlock(page);
        EXPECT_EQ(block.size(), DocumentBlockSize(CapacityOf(c.capacityClass)));
        EXPECT_EQ(block, ViewerBlock(ReadFileText(Directory.Path(name + ".EXE")), c.capacityClass));
        struct stat info;
        ASSERT_EQ(stat(Directory.Path(name + ".html").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0111, 0u) << "a page needs no execute bits";
    }
}

// Compression asked for on the command line is not run on a page (the
// target named in capitals, as DOS users write it).
TEST_F(WebConversion, CompressionOptionRunsNothing) {
    WriteSource("doc.txt", "Some text\n");
    std::string bin = Directory.MakeDirectory("bin");
    WriteFileText(bin + "/packer", "#!/bin/sh\ntouch packer.ran\n");
    chmod((bin + "/packer").c_str(), 0755);
    Environment = {{"PATH", bin}, {"CORVANE_TARGET", "WEB"}};
    ConverterRun run = RunConverter({"--compress=packer", "doc.txt"}, PageAnswers);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_TRUE(FileThere(Directory.Path("DOC.html")));
    EXPECT_FALSE(FileThere(Directory.Path("packer.ran")));
}

// The test run opens the page through xdg-open on a desktop (here a script
// that notes its arguments); without a display it says that it was not run.
TEST_F(WebConversion, TestRunThroughXdgOpenOnADesktop) {
    WriteSource("doc.txt", "Some text\n");
    std::string bin = Directory.MakeDirectory("bin");
    WriteFileText(bin + "/xdg-open", "#!/bin/sh\necho \"$@\" > opened\n");
    chmod((bin + "/xdg-open").c_str(), 0755);
    Environment.push_back({"PATH", bin});
    Environment.push_back({"DISPLAY", ""});
    Environment.push_back({"WAYLAND_DISPLAY", ""});
    ConverterRun noDesktop = RunConverter({"doc.txt"}, "\rY");
    EXPECT_EQ(noDesktop.ExitCode, 0) << noDesktop.Output;
    EXPECT_NE(noDesktop.Output.find("DOC.html is a web page, and no desktop was found to open it in: not test run"),
              std::string::npos) << noDesktop.Output;
    EXPECT_FALSE(FileThere(Directory.Path("opened")));

    Environment.push_back({"DISPLAY", ":7"});
    ConverterRun desktop = RunConverter({"--overwrite", "doc.txt"}, "\rY ");
    EXPECT_EQ(desktop.ExitCode, 0) << desktop.Output;
    EXPECT_EQ(ReadFileText(Directory.Path("opened")), "DOC.html\n");
    EXPECT_NE(desktop.Output.find("Press any key to return to Corvane"), std::string::npos) << desktop.Output;
}

// A disk that fills up in the page's head, its block or its tail leaves no
// partial page, and says so.
TEST_F(WebConversion, FullDiskLeavesNoPartialPage) {
    WriteSource("doc.txt", "Some text\n");
    ConverterRun whole = RunConverter({"doc.txt"}, PageAnswers);
    ASSERT_EQ(whole.ExitCode, 0) << whole.Output;
    rlim_t size = ReadFileText(Directory.Path("DOC.html")).size();
    unlink(Directory.Path("DOC.html").c_str());
    for (rlim_t limit : {rlim_t(1000), size - 14000, size - 10}) {
        SCOPED_TRACE(limit);
        ConverterRun run = RunConverter({"doc.txt"}, PageAnswers, limit);
        EXPECT_EQ(run.ExitCode, 1) << run.Output;
        EXPECT_NE(run.Output.find("File write error"), std::string::npos) << run.Output;
        EXPECT_FALSE(FileThere(Directory.Path("DOC.html")));
    }
}

// A Markdown source is laid out as for the Linux viewer: the same block.
TEST_F(WebConversion, MarkdownGivesTheLinuxViewersBlock) {
    WriteSource("notes.md", "# Notes\n\nSome *text* with a [link](https://example.org).\n\n- one\n- two\n");
    ConverterRun page = RunConverter({"--indent=0", "--no-test-run", "notes.md"}, "");
    ASSERT_EQ(page.ExitCode, 0) << page.Output;
    Environment.clear();
    ConverterRun viewer = RunConverter({"--no-compress", "--indent=0", "--no-test-run", "notes.md"}, "");
    ASSERT_EQ(viewer.ExitCode, 0) << viewer.Output;
    std::string block = PageBlock(ReadFileText(Directory.Path("NOTES.html")));
    EXPECT_FALSE(block.empty());
    EXPECT_EQ(block, ViewerBlock(ReadFileText(Directory.Path("NOTES.EXE")), 100));
}
