// SPDX-License-Identifier: MIT
// A viewer written by cvmake needs nothing of the system it runs on: in a
// root directory that holds the viewer alone (and the terminal device it
// reads its keys from), with no C library and no program interpreter, it
// shows its document and leaves on Esc.
#include <unistd.h>

#include <string>
#include <vector>

#include "conversion_fixture.h"

// unshare and chroot as a user may run them: root needs only a mount
// namespace of its own; anyone else takes root's part in a user namespace.
static std::vector<std::string> IsolationCommand() {
    if (geteuid() == 0) return {"unshare", "--mount", "--propagation", "private"};
    return {"unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"};
}

static std::string ShellWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "'" : " '") + word + "'";
    return line;
}

class ViewerInEmptyRoot : public ConversionTest {};

TEST_F(ViewerInEmptyRoot, ShowsItsDocument) {
    std::string isolation = ShellWords(IsolationCommand());
    if (system((isolation + " chroot / true >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "This machine refuses a mount namespace and chroot (" << isolation
                     << "): the viewer cannot be run in an empty root here";

    WriteSource("alone.txt", "#Alone\nA viewer without a system.\nIts second line.\n");
    ConverterRun run = RunConverter({"--no-compress", "--indent=0", "--no-test-run", "alone.txt"}, "");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;

    std::string root = Directory.MakeDirectory("root");
    ASSERT_EQ(rename(Directory.Path("ALONE.EXE").c_str(), (root + "/ALONE.EXE").c_str()), 0);
    Directory.MakeDirectory("root/dev");
    WriteFileText(root + "/dev/tty", "");

    // The terminal device is bound into the root inside the namespace, and
    // goes with it when the viewer ends.
    PtyScreen screen;
    std::vector<std::string> command = IsolationCommand();
    command.insert(command.end(), {"sh", "-c", "mount --bind /dev/tty \"$0/dev/tty\" && exec chroot \"$0\" /ALONE.EXE",
                                   root});
    ASSERT_TRUE(screen.Start(command));
    EXPECT_TRUE(screen.WaitForRow(2, "A viewer without a system.")) << screen.ScreenText();
    EXPECT_EQ(screen.RowText(3), "Its second line.");
    EXPECT_NE(screen.RowText(1).find("Alone"), std::string::npos) << screen.RowText(1);
    screen.Send("\x1b");
    EXPECT_EQ(screen.WaitForExit(), 0);
    EXPECT_FALSE(screen.OnAlternateScreen());
}
