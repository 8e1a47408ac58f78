// SPDX-License-Identifier: MIT
// The text-file line reader: line ends, Ctrl-Z, the cut of a long raw line,
// the kinds of file it opens and how far it reads.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "converter_fixture.h"
#include "platform/files.h"

using Lines = std::vector<std::string>;

// The lines from where the file stands to its end.
static Lines ReadRemainingLines(TextFile* file) {
    Lines lines;
    while (!TextFileAtEnd(file)) {
        RawLine line;
        if (!ReadTextLine(file, line)) return {"<read failed>"};
        lines.emplace_back(reinterpret_cast<const char*>(line.Data), line.Length);
    }
    return lines;
}

static Lines ReadLines(const std::string& bytes) {
    ScratchDirectory directory;
    std::string path = directory.Path("text");
    WriteFileText(path, bytes);
    TextFile* file = OpenTextFile(Short(path));
    if (file == nullptr) return {"<cannot open>"};
    Lines lines = ReadRemainingLines(file);
    CloseTextFile(file);
    return lines;
}

TEST(TextFile, LineEnds) {
    struct Case { std::string bytes; Lines lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},  {"a\rb\r", {"a", "b"}},   {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},      {"a\r\r\nb", {"a", "", "b"}}, {"a\n\rb", {"a", "", "b"}},
        {"", {}},                    {"\r\n", {""}},           {"\n\n", {"", ""}},
        // Ctrl-Z ends the text; nothing after it is read.
        {"a\r\nb\x1a\r\nc", {"a", "b"}}, {"\x1a" "abc", {}}, {"a\x1a", {"a"}},
        // A raw line keeps room for 255 characters of four bytes.
        {std::string(1100, 'x') + "\r\ny", {std::string(1020, 'x'), "y"}},
        // The reader's buffer holds 4096 bytes: a line, a CR LF and a cut
        // line across its end.
        {std::string(4090, 'a') + "\nbcdefghij\r\n", {std::string(1020, 'a'), "bcdefghij"}},
        {std::string(4095, 'a') + "\r\nb", {std::string(1020, 'a'), "b"}},
        {std::string(5000, 'z') + "\rq", {std::string(1020, 'z'), "q"}},
        // Bytes come as they are stored, whatever they are: NUL, UTF-8 or neither.
        {std::string("a\0b\r\n\xff\xfe", 7), {std::string("a\0b", 3), "\xff\xfe"}},
        {"\x82t\xe9\r\n\xc4\xb3", {"\x82t\xe9", "\xc4\xb3"}},
        {"\xef\xbb\xbf" "caf\xc3\xa9\n\xe2\x99\xaa", {"\xef\xbb\xbf" "caf\xc3\xa9", "\xe2\x99\xaa"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.bytes;
}

// The second pass of the converter reads the same lines again.
TEST(TextFile, RestartReadsFromTheFirstLine) {
    ScratchDirectory directory;
    std::string path = directory.Path("text");
    WriteFileText(path, "a\nb\x1a" "c");
    TextFile* file = OpenTextFile(Short(path));
    ASSERT_NE(file, nullptr);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ReadRemainingLines(file), (Lines{"a", "b"})) << pass;
        EXPECT_TRUE(RestartTextFile(file));
    }
    CloseTextFile(file);
}

// A restart after some lines of a text larger than the reader's buffer,
// within its first fill or past it, reads every line again.
TEST(TextFile, RestartAfterPartOfALargeText) {
    Lines all;
    std::string bytes;
    for (int i = 0; i < 1000; ++i) {
        all.push_back("line " + std::to_string(i));
        bytes += all.back() + "\r\n";
    }
    ScratchDirectory directory;
    std::string path = directory.Path("text");
    WriteFileText(path, bytes);
    for (int firstPass : {1, 10, 600, 1000}) {
        TextFile* file = OpenTextFile(Short(path));
        ASSERT_NE(file, nullptr);
        RawLine line;
        for (int i = 0; i < firstPass; ++i) ASSERT_TRUE(ReadTextLine(file, line));
        EXPECT_TRUE(RestartTextFile(file));
        EXPECT_EQ(ReadRemainingLines(file), all) << firstPass;
        CloseTextFile(file);
    }
}

// A FIFO, a socket and a device never open, without waiting on them: a FIFO
// nobody writes to would block a plain open, /dev/zero would never end.
TEST(TextFile, OnlyRegularFilesOpen) {
    ScratchDirectory directory;
    std::string fifo = directory.Path("fifo.txt"), socketPath = directory.Path("socket.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const std::string& path : {directory.Path(), directory.Path("missing"), fifo, socketPath,
                                    std::string("/dev/zero"), std::string("/dev/null")})
        EXPECT_EQ(OpenTextFile(Short(path)), nullptr) << path;
    close(listener);
}

// What is written to the file after it was opened is not read: the size
// that was checked is the size that is read.
TEST(TextFile, ReadingStopsAtTheSizeWhenOpened) {
    ScratchDirectory directory;
    std::string path = directory.Path("text");
    WriteFileText(path, "a\nb\n");
    TextFile* file = OpenTextFile(Short(path));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(TextFileSize(file), 4);
    WriteFileText(path, "a\nb\nc\nd\n");
    EXPECT_EQ(ReadRemainingLines(file), (Lines{"a", "b"}));
    CloseTextFile(file);
}
