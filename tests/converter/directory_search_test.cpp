// SPDX-License-Identifier: MIT
// Directory search and full paths: DOS patterns over a case-sensitive file system, matched as it tells names apart.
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

// Letter case counts, in the name and in the directory part, as for every
// other program on the system.
TEST_F(DirectorySearchTest, PatternsMatchWithTheirCase) {
    EXPECT_EQ(Find("docs/*.txt"), (Names{"in docs/", "readme.txt"}));
    EXPECT_EQ(Find("docs/*.TXT"), (Names{"in docs/", "Notes.TXT"}));
    EXPECT_EQ(Find("docs/readme.*"), (Names{"in docs/", "readme.bak", "readme.txt"}));
    EXPECT_EQ(Find("docs/README.*"), (Names{"error 18"}));
    EXPECT_EQ(Find("docs/readme.tx?"), (Names{"in docs/", "readme.txt"}));
    EXPECT_EQ(Find("docs/noext.*"), (Names{"in docs/", "noext"}));
    // Every name, directories and the dot entries included; without the
    // directory bit in the mask only files.
    EXPECT_EQ(Find("docs/*.*"), (Names{"in docs/", "./", "../", "Notes.TXT", "noext", "readme.bak", "readme.txt", "sub/"}));
    EXPECT_EQ(Find("docs/*", 0), (Names{"in docs/", "Notes.TXT", "noext", "readme.bak", "readme.txt"}));
    EXPECT_EQ(Find("docs/sub"), (Names{"in docs/", "sub/"}));
    EXPECT_EQ(Find("DOCS/*.txt"), (Names{"error 3"}));
    EXPECT_EQ(Find("nothing/*.*"), (Names{"error 3"}));
    EXPECT_EQ(Find("docs/*.xyz"), (Names{"error 18"}));
    EXPECT_EQ(Find("docs/"), (Names{"error 18"}));
}

// A name without wildcards is that one file, never its namesakes in another case.
TEST_F(DirectorySearchTest, NameWithoutWildcardsIsThatFile) {
    for (const char* name : {"notes.txt", "Notes.Txt", "NOTES.TXT"}) WriteFileText(Directory.Path(name), "");
    struct Case {
        const char* pattern;
        Names expected;
    };
    const Case cases[] = {
        {"notes.txt", {"in ", "notes.txt"}},
        {"NOTES.TXT", {"in ", "NOTES.TXT"}},
        {"./Notes.Txt", {"in ./", "Notes.Txt"}},
        {"NoTes.txt", {"error 18"}},
        {"docs/Notes.TXT", {"in docs/", "Notes.TXT"}},
        {"docs/notes.txt", {"error 18"}},
        {"?otes.txt", {"in ", "notes.txt"}},
        {"*.T*", {"in ", "NOTES.TXT", "Notes.Txt"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.pattern), c.expected) << c.pattern;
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
        {"stars/*.txt", {"in stars/", "*star.txt", "a*b.txt", "plain.txt"}},
        {"stars/*star.txt", {"in stars/", "*star.txt"}},
        {"stars/a*b.txt", {"in stars/", "a*b.txt"}},
        {"stars/*b.*", {"in stars/", "a*b.txt"}},
        {"stars/?star.txt", {"in stars/", "*star.txt"}},
        {"stars/*", {"in stars/", "**", "*star.txt", "a*b.txt", "plain.txt"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Find(c.pattern, 0), c.expected) << c.pattern;
}

// The directory part is taken as given, relative or absolute, with its case.
TEST_F(DirectorySearchTest, DirectoryPartAsGiven) {
    Directory.MakeDirectory("docs/sub/Deep");
    WriteFileText(Directory.Path("docs/sub/Deep/x.txt"), "");
    EXPECT_EQ(Find("docs/sub/Deep/*.txt"), (Names{"in docs/sub/Deep/", "x.txt"}));
    EXPECT_EQ(Find("./docs/../docs/sub/Deep/x.txt"), (Names{"in ./docs/../docs/sub/Deep/", "x.txt"}));
    EXPECT_EQ(Find("docs/sub/deep/*.txt"), (Names{"error 3"}));
    std::string absolute = Directory.Path() + "/docs/sub/Deep/";
    EXPECT_EQ(Find(absolute + "*.txt"), (Names{"in " + absolute, "x.txt"}));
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
