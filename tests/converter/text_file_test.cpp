// The text-file line reader: line ends, Ctrl-Z, the 255-byte cut and the
// UTF-8 to code page 437 transcoding.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "converter_fixture.h"
#include "platform/files.h"

static std::vector<std::string> ReadLines(const std::string& bytes) {
    ScratchDirectory directory;
    std::string path = directory.Path("text");
    WriteFileText(path, bytes);
    TextFile* file = OpenTextFile(Short(path));
    std::vector<std::string> lines;
    if (file == nullptr) return {"<cannot open>"};
    while (!TextFileAtEnd(file)) {
        ShortString line;
        if (!ReadTextLine(file, line)) return {"<read failed>"};
        lines.push_back(Text(line));
    }
    CloseTextFile(file);
    return lines;
}

using Lines = std::vector<std::string>;

TEST(TextFile, LineEnds) {
    struct Case { std::string bytes; Lines lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},  {"a\rb\r", {"a", "b"}},   {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},      {"a\r\r\nb", {"a", "", "b"}}, {"a\n\rb", {"a", "", "b"}},
        {"", {}},                    {"\r\n", {""}},           {"\n\n", {"", ""}},
        // Ctrl-Z ends the text; nothing after it is read.
        {"a\r\nb\x1a\r\nc", {"a", "b"}}, {"\x1a" "abc", {}}, {"a\x1a", {"a"}},
        {std::string(300, 'x') + "\r\ny", {std::string(255, 'x'), "y"}},
        // Bytes that are no valid UTF-8 are taken as they stand, NUL included.
        {std::string("a\0b\r\n\xff\xfe", 7), {std::string("a\0b", 3), "\xff\xfe"}},
        {"\x82t\xe9\r\n\xc4\xb3", {"\x82t\xe9", "\xc4\xb3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.bytes;
}

TEST(TextFile, Utf8BecomesCodePage437) {
    struct Case { std::string bytes; Lines lines; };
    const Case cases[] = {
        // é ü, then the box drawing ─ │ ┌, then € which code page 437 lacks.
        {"caf\xc3\xa9 \xc3\xbc\r\n\xe2\x94\x80\xe2\x94\x82\xe2\x94\x8c \xe2\x82\xac\n",
         {"caf\x82 \x81", "\xc4\xb3\xda ?"}},
        // A byte order mark is no character of the text.
        {"\xef\xbb\xbf" "ab\n\xc3\xa9", {"ab", "\x82"}},
        // What follows a Ctrl-Z does not decide the form.
        {"\xc3\xa9\x1a\xff", {"\x82"}},
        // The 255-byte cut counts the transcoded bytes.
        {[] { std::string s; for (int i = 0; i < 200; ++i) s += "\xc3\xa9"; return s; }(), {std::string(200, '\x82')}},
        // An overlong form makes the whole file one of bytes.
        {"\xc3\xa9\xc0\xaf", {"\xc3\xa9\xc0\xaf"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadLines(c.bytes), c.lines) << c.bytes;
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
    Lines lines;
    for (ShortString line; !TextFileAtEnd(file) && ReadTextLine(file, line);) lines.push_back(Text(line));
    CloseTextFile(file);
    EXPECT_EQ(lines, (Lines{"a", "b"}));
}
