// SPDX-License-Identifier: MIT
// The DOS package, CORVANE.ZIP: the tree it holds is a FreeDOS package's,
// its texts are DOS texts, and BIN\CVMAKE.EXE run from that tree in DOSBox
// writes the viewer cvmake on Linux writes for DOS.
#include <gtest/gtest.h>
#include <ftw.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "dos/converter_runs.h"
#include "support/scratch_files.h"

#ifndef CORVANE_DOS_PACKAGE
#error "CORVANE_DOS_PACKAGE must name the built CORVANE.ZIP"
#endif

// The zip unpacked by Debian's unzip into a scratch directory.
class DosPackage : public ::testing::Test {
protected:
    void SetUp() override {
        pid_t child = fork();
        if (child == 0) {
            execlp("unzip", "unzip", "-q", CORVANE_DOS_PACKAGE, "-d", Tree.Path().c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "unzip failed on " CORVANE_DOS_PACKAGE;
    }

    // The files of the tree, by their paths inside it.
    std::set<std::string> Files() const {
        Found.clear();
        Root = Tree.Path() + "/";
        nftw(Tree.Path().c_str(), Note, 8, FTW_PHYS);
        return Found;
    }

    ScratchDirectory Tree;

private:
    static int Note(const char* path, const struct stat*, int kind, struct FTW*) {
        if (kind == FTW_F) Found.insert(std::string(path).substr(Root.size()));
        return 0;
    }
    static inline std::set<std::string> Found;
    static inline std::string Root;
};

// A text DOS reads: every line ends in CR LF.
static bool HasDosLineEnds(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    return !text.empty() && text.back() == '\n';
}

TEST_F(DosPackage, HoldsTheTreeOfAFreeDosPackage) {
    const std::set<std::string> expected = {"BIN/CVMAKE.EXE", "DOC/CORVANE/README.TXT", "DOC/CORVANE/LICENSE.TXT",
                                            "APPINFO/CORVANE.LSM"};
    EXPECT_EQ(Files(), expected);
    EXPECT_TRUE(ReadFileText(Tree.Path("BIN/CVMAKE.EXE")) == ReadFileText(CORVANE_DOS_CVMAKE));
    for (const char* text : {"DOC/CORVANE/README.TXT", "DOC/CORVANE/LICENSE.TXT", "APPINFO/CORVANE.LSM"})
        EXPECT_TRUE(HasDosLineEnds(ReadFileText(Tree.Path(text)))) << text;

    // The LSM entry: Begin3 to End, with the fields the package tools read.
    std::string lsm = ReadFileText(Tree.Path("APPINFO/CORVANE.LSM"));
    EXPECT_EQ(lsm.substr(0, 8), "Begin3\r\n");
    EXPECT_EQ(lsm.substr(lsm.size() - 5), "End\r\n");
    for (const char* field : {"Title:", "Version:", "Entered-date:", "Description:", "Keywords:", "Author:",
                              "Maintained-by:", "Platforms:", "Copying-policy:"})
        EXPECT_NE(lsm.find(std::string("\r\n") + field), std::string::npos) << field;
    EXPECT_NE(lsm.find("\r\nVersion:        " CORVANE_VERSION "\r\n"), std::string::npos) << lsm;
}

// Nothing copied by hand: drive C: holds the zip's tree, and CVMAKE.EXE
// finds its viewers in its own file in BIN.
TEST_F(DosPackage, CvmakeRunsFromTheTree) {
    DosBoxSession session;
    for (const std::string& file : Files()) session.AddFile(file, Tree.Path(file));
    const std::string text = "Hello from the package\r\n";
    session.AddFileBytes("HELLO.TXT", text);
    size_t run = session.AddRun("BIN\\CVMAKE.EXE HELLO.TXT", AnswerKeys("\r\r\r"));
    ASSERT_TRUE(session.Run()) << session.Failure();
    EXPECT_EQ(session.Result(run).ExitCode, 0);
    EXPECT_TRUE(ScreenHasRow(session.Result(run).ExitScreen, "Done!"));
    EXPECT_TRUE(session.DriveFile("HELLO.EXE") == LinuxDosViewer("HELLO.TXT", text, "\r\r\r"));
}
