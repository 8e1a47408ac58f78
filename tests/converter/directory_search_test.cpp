// Directory search and full paths: DOS patterns over a case-sensitive file system.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "converter_fixture.h"
#include "platform/files.h"

class DirectorySearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char* current = getcwd(nullptr, 0);
        Saved = current;
        free(current);
        Directory.MakeDirectory("docs");
        Directory.MakeDirectory("docs/sub");
        WriteFileText(Directory.Path("docs/readme.txt"), "");
        WriteFileText(Directory.Path("docs/Notes.TXT"), "");
        WriteFileText(Directory.Path("docs/noext"), "");
        WriteFileText(Directory.Path("docs/readme.bak"), "");
        ASSERT_EQ(chdir(Directory.Path().c_str()), 0);
    }
    void TearDown() override { EXPECT_EQ(chdir(Saved.c_str()), 0); }

    // The names found, in order, each with '/' behind a directory; the
    // directory the search resolved goes first.
    static std::vector<std::string> Find(const std::string& pattern, uint8_t mask = AttrAnyEntry) {
        DirectorySearch search;
        std::vector<std::string> found;
        int result = FindFirst(Short(pattern), mask, search);
        if (result != 0) return {"error " + std::to_string(result)};
        found.push_back("in " + Text(search.Directory));
        do found.push_back(Text(search.Name) + (search.Attributes == AttrDirectory ? "/" : ""));
        while (FindNext(search) == 0);
        EXPECT_EQ(FindNext(search), 18);
        EndSearch(search);
        return found;
    }

    ScratchDirectory Directory;
    std::string Saved;
};

using Names = std::vector<std::string>;

TEST_F(DirectorySearchTest, PatternsWithoutRegardToCase) {
    EXPECT_EQ(Find("DOCS/*.TXT"), (Names{"in docs/", "Notes.TXT", "readme.txt"}));
    EXPECT_EQ(Find("docs/README.*"), (Names{"in docs/", "readme.bak", "readme.txt"}));
    EXPECT_EQ(Find("DOCS/README.TX?"), (Names{"in docs/", "readme.txt"}));
    EXPECT_EQ(Find("DOCS/NOEXT.*"), (Names{"in docs/", "noext"}));
    // Every name, directories and the dot entries included; without the
    // directory bit in the mask only files.
    EXPECT_EQ(Find("DOCS/*.*"), (Names{"in docs/", "./", "../", "Notes.TXT", "noext", "readme.bak", "readme.txt", "sub/"}));
    EXPECT_EQ(Find("DOCS/*", 0), (Names{"in docs/", "Notes.TXT", "noext", "readme.bak", "readme.txt"}));
    EXPECT_EQ(Find("DOCS/SUB"), (Names{"in docs/", "sub/"}));
    EXPECT_EQ(Find("NOTHING/*.*"), (Names{"error 3"}));
    EXPECT_EQ(Find("DOCS/*.XYZ"), (Names{"error 18"}));
    EXPECT_EQ(Find("DOCS/"), (Names{"error 18"}));
}

// A '*' in the pattern is a wildcard also where the name holds a '*'.
TEST_F(DirectorySearchTest, StarMatchesNamesHoldingAStar) {
    Directory.MakeDirectory("stars");
    for (const char* name : {"*star.txt", "a*b.txt", "**", "plain.txt"}) WriteFileText(Directory.Path("stars/") + name, "");
    struct Case {
        const char* pattern;
        Names expected;
    };
    const Case cases[] = {
        {"STARS/*.TXT", {"in stars/", "*star.txt", "a*b.txt", "plain.txt"}},
        {"STARS/*STAR.TXT", {"in stars/", "*star.txt"}},
        {"STARS/A*B.TXT", {"in stars/", "a*b.txt"}},
        {"STARS/*B.*", {"in stars/", "a*b.txt"}},
        {"STARS/?STAR.TXT", {"in stars/", "*star.txt"}},
        {"STARS/*", {"in stars/", "**", "*star.txt", "a*b.txt", "plain.txt"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.pattern, 0), c.expected) << c.pattern;
}

TEST_F(DirectorySearchTest, DirectoryPartResolvedComponentByComponent) {
    Directory.MakeDirectory("docs/sub/Deep");
    WriteFileText(Directory.Path("docs/sub/Deep/x.txt"), "");
    EXPECT_EQ(Find("DOCS/SUB/DEEP/*.TXT"), (Names{"in docs/sub/Deep/", "x.txt"}));
    EXPECT_EQ(Find("./DOCS/../DOCS/SUB/DEEP/X.TXT"), (Names{"in ./docs/../docs/sub/Deep/", "x.txt"}));
    // An absolute pattern, upper-cased as cvmake has it.
    std::string absolute;
    for (char c : Directory.Path() + "/docs/sub/deep/*.txt") absolute += static_cast<char>(toupper(c));
    Names found = Find(absolute);
    ASSERT_EQ(found.size(), 2u) << absolute;
    EXPECT_EQ(found[0], "in " + Directory.Path() + "/docs/sub/Deep/");
    // An exact match first; else the first in name order.
    Directory.MakeDirectory("Docs");
    WriteFileText(Directory.Path("Docs/other.txt"), "");
    EXPECT_EQ(Find("docs/*.TXT"), (Names{"in docs/", "Notes.TXT", "readme.txt"}));
    EXPECT_EQ(Find("DOCS/*.TXT"), (Names{"in Docs/", "other.txt"}));
}

TEST_F(DirectorySearchTest, FullPathKeepsTheRealCase) {
    std::string here = Directory.Path();
    struct Case {
        std::string name, expected;
    };
    const Case cases[] = {
        {"docs/Notes.TXT", here + "/docs/Notes.TXT"}, {"./docs/./sub/../readme.txt", here + "/docs/readme.txt"},
        {".", here}, {"/a/../../b//c/", "/b/c"}, {"/..", "/"},
    };
    for (const Case& c : cases) {
        ShortString full;
        ASSERT_TRUE(FullPath(Short(c.name), full)) << c.name;
        EXPECT_EQ(Text(full), c.expected);
    }
    // A full path over 255 bytes is refused, not cut.
    std::string name(255 - here.size(), 'n'), full = here + "/" + name;
    ShortString result = Short("unchanged");
    EXPECT_FALSE(FullPath(Short(name), result));
    EXPECT_EQ(Text(result), "unchanged");
    ASSERT_TRUE(FullPath(Short(name.substr(1)), result));
    EXPECT_EQ(Text(result), full.substr(0, 255));
}

TEST_F(DirectorySearchTest, EntryKinds) {
    EXPECT_TRUE(FileExists(Short("docs/noext")));
    EXPECT_TRUE(FileExists(Short("docs/sub")));
    EXPECT_FALSE(FileExists(Short("docs/NOEXT")));
    EXPECT_FALSE(FileExists(Short("")));
    EXPECT_TRUE(IsDirectory(Short("docs/sub")));
    EXPECT_FALSE(IsDirectory(Short("docs/noext")));
    EXPECT_FALSE(IsExecutableFile(Short("docs/noext")));
    EXPECT_FALSE(IsExecutableFile(Short("docs/sub")));
    EXPECT_TRUE(IsExecutableFile(Short("/bin/sh")));
}
