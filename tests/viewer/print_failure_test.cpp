// SPDX-License-Identifier: MIT
// Printing and sending to a file when something fails, with real faults: a
// full device, a file size limit, names that cannot be created, printers that
// are not ready, spooler commands that stop reading or fail. Each timed
// message is watched for during its two seconds.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "print_fixture.h"

class PrintFailure : public PrintTest {};

// A device that fails every write is no file either: it is refused before
// any question, and the Y after the name is never read as an answer. (A
// write that fails is "Out of disk space": the file size limit below.)
TEST_F(PrintFailure, FullDeviceIsRefusedBeforeAnyWrite) {
    ASSERT_TRUE(Start("fT\r" + NumberedLines(30)));
    MessageWatcher watcher;
    Print("FWN/dev/full\rY");
    EXPECT_TRUE(watcher.Showed("File not found"));
    EXPECT_FALSE(watcher.Showed("Out of disk space"));
    EXPECT_EQ(ReadKeyExt().Code, 'Y');
}

// In a child process: the limit would hold for the whole test program.
TEST_F(PrintFailure, FileSizeLimitGivesOutOfDiskSpaceAndKeepsWhatWasWritten) {
    constexpr rlim_t Limit = 100;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The viewer's start-up must keep a write past the limit from ending it.
        signal(SIGXFSZ, SIG_DFL);
        SetArguments({});
        rlimit limit = {Limit, Limit};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (!Start("fT\r" + NumberedLines(100))) _exit(3);
        bool shown;
        {
            MessageWatcher watcher;
            Print("FWN\r");
            shown = watcher.Showed("Out of disk space");
        }
        _exit(shown ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no message, 3: no start";
    EXPECT_EQ(ReadFileText(Directory.Path("OUTFILE")), SavedLines(1, 100).substr(0, Limit));
}

struct UncreatableName {
    const char* what;
    const char* keys;  // at the file-name field
};

void PrintTo(const UncreatableName& name, std::ostream* out) { *out << name.what; }

class FileNotFound : public PrintTest, public ::testing::WithParamInterface<UncreatableName> {};

// Faults that hold for root too, so no permission bits.
TEST_P(FileNotFound, NoFileIsMadeAndTheJobEnds) {
    ASSERT_TRUE(Start("fT\r" + NumberedLines(30)));
    WriteFileText(Directory.Path("somefile"), "kept");
    ASSERT_EQ(mkdir(Directory.Path("folder").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(Directory.Path("fifo").c_str(), 0644), 0);
    MessageWatcher watcher;
    Print(std::string("FWN") + GetParam().keys);
    EXPECT_TRUE(watcher.Showed("File not found"));
    EXPECT_EQ(ReadFileText(Directory.Path("somefile")), "kept");
    for (const char* made : {"missing", "OUTFILE", "*.TXT", "A?B"})
        EXPECT_EQ(FileSizeOf(Directory.Path(made)), -1) << made;
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNotFound,
    ::testing::Values(UncreatableName{"UnderAPlainFile", "somefile/OUT\r"},
                      UncreatableName{"InAMissingDirectory", "missing/OUT\r"},
                      UncreatableName{"ADirectory", "folder\r"},
                      UncreatableName{"Empty", "\x7f\x7f\x7f\x7f\x7f\x7f\x7f\r"},
                      // Never asked to be overwritten, never written: the overwrite
                      // question would take the keys after them.
                      UncreatableName{"ADevice", "/dev/null\rYY"}, UncreatableName{"AFifo", "fifo\rYY"},
                      UncreatableName{"AWildcard", "*.TXT\r"}, UncreatableName{"AQuestionMark", "A?B\r"}),
    [](const ::testing::TestParamInfo<UncreatableName>& info) { return info.param.what; });

struct UnreadyPrinter {
    const char* what;
    const char* printer;  // CORVANE_PRINTER; a leading '@' stands for the test's directory
};

void PrintTo(const UnreadyPrinter& printer, std::ostream* out) { *out << printer.what; }

class PrinterNotReady : public PrintTest, public ::testing::WithParamInterface<UnreadyPrinter> {};

TEST_P(PrinterNotReady, NothingIsSentAndNoMoreIsAsked) {
    ASSERT_TRUE(Start("pT\r" + NumberedLines(30)));
    std::string printer = GetParam().printer;
    if (printer[0] == '@') printer = Directory.Path() + printer.substr(1);
    UsePrinter(printer);
    MessageWatcher watcher;
    // The Enter would answer the page-length question, had it come.
    Print("W\r");
    EXPECT_TRUE(watcher.Showed("   PRINTER NOT READY   "));
    EXPECT_EQ(ReadKeyExt().Code, '\r');
    EXPECT_EQ(Printed(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterNotReady,
    ::testing::Values(UnreadyPrinter{"MissingDevice", "/dev/corvane-no-such-lp9"},
                      UnreadyPrinter{"FileInAMissingDirectory", "@/missing/lp9"}, UnreadyPrinter{"Directory", "@"},
                      UnreadyPrinter{"DeviceWithoutPrinterStatus", "/dev/null"},
                      UnreadyPrinter{"CommandNotFound", "|corvane-no-such-spooler -d x"},
                      UnreadyPrinter{"EmptyCommand", "| "}),
    [](const ::testing::TestParamInfo<UnreadyPrinter>& info) { return info.param.what; });

TEST_F(PrintFailure, SpoolerThatStopsReadingEndsTheJob) {
    // 6000 lines of tabs go out as 444000 bytes, far more than a pipe holds,
    // so the writes meet the closed pipe whatever the timing.
    std::string text = "pT\r";
    for (int line = 0; line < 6000; ++line) text += "\t\t\t\t\t\t\t\t\t\r";
    ASSERT_TRUE(Start(text));
    std::string received = Directory.Path("received");
    UsePrinter("|head -c 10 > '" + received + "'");
    {
        MessageWatcher watcher;
        Print("W\rNN");
        EXPECT_TRUE(watcher.Showed("   PRINTER NOT READY   "));
    }
    EXPECT_EQ(ReadFileText(received), PageLengthCommand(66) + std::string(7, ' '));

    // The viewer goes on: the next job prints.
    UsePrinter(PrinterPath);
    Print("SN");
    EXPECT_EQ(Printed().substr(0, 3), PageLengthCommand(66));
}

TEST_F(PrintFailure, SpoolerThatFailsIsReported) {
    ASSERT_TRUE(Start("pT\r" + NumberedLines(30)));
    UsePrinter("|cat > /dev/null; exit 3");
    MessageWatcher watcher;
    Print("SN");
    EXPECT_TRUE(watcher.Showed("   PRINTER NOT READY   "));
}
