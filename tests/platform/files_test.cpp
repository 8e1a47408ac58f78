// SPDX-License-Identifier: MIT
// The file side of the platform contract: block files, names and paths,
// directory search and the text-file line reader. Only the contract headers
// are used, so a second implementation can run these as they are. Each test
// keeps to names of its own in the current directory, eight and three
// characters in upper case, which every file system takes.
#include <gtest/gtest.h>
#include <string.h>

#include <set>
#include <string>

#include "format/short_string.h"
#include "platform/files.h"

static std::string Text(const ShortString& text) {
    return std::string(reinterpret_cast<const char*>(&text.Data[1]), text.Length());
}

static ShortString Short(const std::string& text) { return MakeShortString(text.c_str()); }

// Reads up to count bytes at the file's position, through working memory as files are read.
static std::string ReadBytes(FileHandle file, uint32_t count, int32_t& got) {
    MemoryRef block = ObtainMemory(count);
    got = ReadBlock(file, block, 0, count);
    std::string bytes(got > 0 ? static_cast<size_t>(got) : 0, '\0');
    if (got > 0) CopyFromMemory(bytes.data(), block, 0, static_cast<uint32_t>(got));
    ReleaseMemory(block);
    return bytes;
}

// A file written through the contract; false when any step fails.
static bool WriteWholeFile(const char* name, const std::string& bytes) {
    FileHandle file;
    if (!CreateFile(Short(name), file)) return false;
    bool written = WriteBlock(file, bytes.data(), static_cast<uint32_t>(bytes.size())) ==
                   static_cast<int32_t>(bytes.size());
    return CloseFile(file) && written;
}

TEST(PlatformFiles, BlocksAreWrittenSeekedAndRead) {
    const ShortString name = Short("CTBLOCK.TMP");
    ASSERT_TRUE(WriteWholeFile("CTBLOCK.TMP", "0123456789"));
    EXPECT_TRUE(FileExists(name));
    EXPECT_FALSE(IsDirectory(name));

    FileHandle file;
    ASSERT_TRUE(OpenFile(name, FileAccess::Read, file));
    EXPECT_EQ(FileSize(file), 10);
    int32_t got = -1;
    ASSERT_TRUE(SeekFile(file, 3));
    EXPECT_EQ(ReadBytes(file, 4, got), "3456");
    EXPECT_EQ(ReadBytes(file, 16, got), "789");  // only what is left
    EXPECT_EQ(got, 3);
    ReadBytes(file, 16, got);
    EXPECT_EQ(got, 0);
    EXPECT_TRUE(CloseFile(file));

    // Read and write access writes over the bytes in place.
    ASSERT_TRUE(OpenFile(name, FileAccess::ReadWrite, file));
    ASSERT_TRUE(SeekFile(file, 8));
    EXPECT_EQ(WriteBlock(file, "xyz", 3), 3);
    EXPECT_EQ(FileSize(file), 11);
    ASSERT_TRUE(SeekFile(file, 0));
    EXPECT_EQ(ReadBytes(file, 16, got), "01234567xyz");
    EXPECT_TRUE(CloseFile(file));

    // Creating it again empties it.
    ASSERT_TRUE(CreateFile(name, file));
    EXPECT_EQ(FileSize(file), 0);
    EXPECT_TRUE(CloseFile(file));

    EXPECT_TRUE(DeleteFile(name));
    EXPECT_FALSE(FileExists(name));
    EXPECT_FALSE(OpenFile(name, FileAccess::Read, file));
    EXPECT_FALSE(DeleteFile(name));
}

TEST(PlatformFiles, DirectoriesAreNoFiles) {
    const ShortString current = Short(".");
    EXPECT_TRUE(FileExists(current));
    EXPECT_TRUE(IsDirectory(current));
    FileHandle file;
    EXPECT_FALSE(OpenFile(current, FileAccess::Read, file));
    EXPECT_EQ(OpenTextFile(current), nullptr);
}

TEST(PlatformFiles, PathsJoinWithOneSeparator) {
    ShortString path;
    ASSERT_TRUE(JoinPath(Short(""), Short("A.TXT"), path));
    EXPECT_EQ(Text(path), "A.TXT");
    EXPECT_FALSE(NameHasDirectory(path));

    ASSERT_TRUE(JoinPath(Short("DIR"), Short("A.TXT"), path));
    ASSERT_EQ(path.Length(), 9);
    uint8_t separator = path[4];
    EXPECT_EQ(Text(path), std::string("DIR") + char(separator) + "A.TXT");
    EXPECT_TRUE(NameHasDirectory(path));
    // A directory that ends in the separator gets no second one.
    ShortString again;
    ASSERT_TRUE(JoinPath(Short(std::string("DIR") + char(separator)), Short("A.TXT"), again));
    EXPECT_EQ(Text(again), Text(path));

    // Never cut: a cut path could name another file.
    path = Short("KEPT");
    EXPECT_FALSE(JoinPath(Short(std::string(200, 'D')), Short(std::string(55, 'N')), path));
    EXPECT_EQ(Text(path), "KEPT");
    EXPECT_TRUE(JoinPath(Short(std::string(200, 'D')), Short(std::string(54, 'N')), path));
    EXPECT_EQ(path.Length(), 255);
}

TEST(PlatformFiles, FullPathEndsInTheName) {
    ASSERT_TRUE(WriteWholeFile("CTFULL.TMP", "x"));
    ShortString full;
    ASSERT_TRUE(FullPath(Short("CTFULL.TMP"), full));
    std::string text = Text(full);
    ASSERT_GT(text.size(), strlen("CTFULL.TMP"));
    EXPECT_EQ(text.substr(text.size() - strlen("CTFULL.TMP")), "CTFULL.TMP");
    EXPECT_TRUE(NameHasDirectory(full));
    EXPECT_TRUE(FileExists(full));
    EXPECT_TRUE(DeleteFile(Short("CTFULL.TMP")));
}

// Every name a search gives, until it reports no more.
static std::set<std::string> Found(const char* pattern) {
    std::set<std::string> names;
    DirectorySearch search;
    for (int result = FindFirst(Short(pattern), AttrAnyEntry, search); result == 0; result = FindNext(search)) {
        names.insert(Text(search.Name));
        EXPECT_EQ(search.Directory.Length(), 0) << pattern;
        EXPECT_EQ(search.Attributes & AttrDirectory, 0) << Text(search.Name);
    }
    EndSearch(search);
    return names;
}

// Patterns in the names' own case; how other cases match is each file system's own.
TEST(PlatformFiles, DirectorySearchMatchesWildcards) {
    for (const char* name : {"CTFA.TMP", "CTFB.TMP", "CTFC2.TMP"}) ASSERT_TRUE(WriteWholeFile(name, ""));
    using Names = std::set<std::string>;
    EXPECT_EQ(Found("CTF?.TMP"), (Names{"CTFA.TMP", "CTFB.TMP"}));
    EXPECT_EQ(Found("CTF*.TMP"), (Names{"CTFA.TMP", "CTFB.TMP", "CTFC2.TMP"}));
    EXPECT_EQ(Found("CTFB.TMP"), (Names{"CTFB.TMP"}));
    EXPECT_EQ(Found("CTFA.*"), (Names{"CTFA.TMP"}));
    EXPECT_EQ(Found("CTFC?.TMP"), (Names{"CTFC2.TMP"}));
    DirectorySearch search;
    EXPECT_NE(FindFirst(Short("CTFZ*.*"), AttrAnyEntry, search), 0);
    EndSearch(search);
    for (const char* name : {"CTFA.TMP", "CTFB.TMP", "CTFC2.TMP"}) EXPECT_TRUE(DeleteFile(Short(name)));
}

// What a name stands for, and whether two names are one file.
TEST(PlatformFiles, KindsAndIdentityOfEntries) {
    ASSERT_TRUE(WriteWholeFile("CTKIND.TMP", "x"));
    ASSERT_TRUE(WriteWholeFile("CTOTHER.TMP", "x"));
    EXPECT_EQ(KindOfEntry(Short("CTKIND.TMP")), EntryKind::File);
    EXPECT_EQ(KindOfEntry(Short("CTNONE.TMP")), EntryKind::Missing);
    EXPECT_EQ(KindOfEntry(Short(".")), EntryKind::Directory);
    EXPECT_TRUE(SameFile(Short("CTKIND.TMP"), Short("./CTKIND.TMP")));
    EXPECT_FALSE(SameFile(Short("CTKIND.TMP"), Short("CTOTHER.TMP")));
    EXPECT_FALSE(SameFile(Short("CTNONE.TMP"), Short("CTNONE.TMP")));
    EXPECT_FALSE(IsOwnExecutable(Short("CTKIND.TMP")));
    for (const char* name : {"CTKIND.TMP", "CTOTHER.TMP"}) EXPECT_TRUE(DeleteFile(Short(name)));
}

// Every line of a text file, as the reader gives them.
static std::vector<std::string> Lines(TextFile* file) {
    std::vector<std::string> lines;
    RawLine line;
    while (!TextFileAtEnd(file)) {
        if (!ReadTextLine(file, line)) break;
        lines.push_back(std::string(reinterpret_cast<const char*>(line.Data), line.Length));
    }
    return lines;
}

TEST(PlatformFiles, TextLinesEndAtCrCrLfOrLfAndTheTextAtCtrlZ) {
    const std::string stored = "one\r\ntwo\rthree\n\nfour\x1a" "after Ctrl-Z";
    ASSERT_TRUE(WriteWholeFile("CTLINES.TMP", stored));
    TextFile* file = OpenTextFile(Short("CTLINES.TMP"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(TextFileSize(file), static_cast<int64_t>(stored.size()));
    const std::vector<std::string> expected = {"one", "two", "three", "", "four"};
    EXPECT_EQ(Lines(file), expected);
    ASSERT_TRUE(RestartTextFile(file));
    EXPECT_EQ(Lines(file), expected);
    CloseTextFile(file);
    EXPECT_EQ(OpenTextFile(Short("CTNONE.TMP")), nullptr);
    EXPECT_TRUE(DeleteFile(Short("CTLINES.TMP")));
}
