// SPDX-License-Identifier: MIT
// Printing from a viewer in a pseudo-terminal: through a real spooler (a
// private CUPS scheduler with a raw queue, tests/e2e/cups), and a spooler
// command that stops reading.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "pty_screen.h"
#include "support/scratch_files.h"
#include "tests/viewer/print_streams.h"

static std::string Lines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += 'L';
        text += std::to_string(line);
        text += '\r';
    }
    return text;
}

static bool Succeeds(const std::string& command) {
    int status = system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Polls for a condition that no screen output announces.
template <typename Condition>
static bool PollUntil(Condition condition, int milliseconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

class Printing : public ::testing::Test {
protected:
    void TearDown() override {
        if (Scheduler > 0) {
            kill(Scheduler, SIGTERM);
            waitpid(Scheduler, nullptr, 0);
        }
        EXPECT_TRUE(Directory.Remove());
    }

    // A viewer carrying text (the largest build, so any test text fits), started in the screen.
    void StartViewer(const std::string& text, const std::string& printer) {
        std::string textPath = Directory.Path("text"), viewerPath = Directory.Path("DOC.EXE");
        WriteFileText(textPath, text);
        ASSERT_TRUE(Succeeds(std::string(STAMP_DOCUMENT) + " " + CORVANE_VIEWER_DIR + "/cvview630 '" + textPath +
                             "' '" + viewerPath + "'"));
        Screen.SetEnvironment("CORVANE_PRINTER", printer);
        Screen.SetWorkingDirectory(Directory.Path());
        ASSERT_TRUE(Screen.Start({viewerPath}));
    }

    // Answers each question once it is on row 25.
    void Answer(const std::string& question, const std::string& keys) {
        ASSERT_TRUE(Screen.WaitForRow(25, question)) << Screen.RowText(25);
        Screen.Send(keys);
    }

    size_t Bells() const { return std::count(Screen.Output().begin(), Screen.Output().end(), '\a'); }

    void Quit() {
        ASSERT_TRUE(Screen.WaitForRow(25, "<P>rint, <F>ind")) << Screen.RowText(25);
        Screen.Send("\x1b");
        EXPECT_EQ(Screen.WaitForExit(), 0);
    }

    // A free loopback port: the kernel picks one, which is then let go.
    static int FreePort() {
        int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = -1;
        if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(probe);
        return port;
    }

    static bool Listening(int port) {
        int client = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        bool connected = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(client);
        return connected;
    }

    // A private cupsd in Directory/cups with the raw queue "corvane", whose
    // jobs arrive in Output(); returns the server as lp's -h takes it.
    std::string StartScheduler() {
        std::string cups = Directory.Path("cups");
        int port = FreePort();
        EXPECT_GT(port, 0);
        EXPECT_TRUE(Succeeds("mkdir '" + cups + "' && " + CORVANE_SOURCE_DIR + "/tests/e2e/cups/prepare-cupsd '" +
                             cups + "' " + std::to_string(port)));
        Scheduler = fork();
        if (Scheduler == 0) {
            std::string log = cups + "/log/cupsd.out";
            freopen(log.c_str(), "w", stdout);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (cups + "/conf/cupsd.conf").c_str(), "-s",
                  (cups + "/conf/cups-files.conf").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        EXPECT_TRUE(PollUntil([&] { return Listening(port); }, 10000)) << ReadFileText(cups + "/log/error_log");
        std::string server = "127.0.0.1:" + std::to_string(port);
        // lpadmin warns that raw queues are deprecated; they still pass the bytes unchanged.
        EXPECT_TRUE(Succeeds("lpadmin -h " + server + " -p corvane -E -v 'corvanecopy:" + Output() +
                             "' -m raw > /dev/null 2>&1"));
        return server;
    }

    std::string Output() const { return Directory.Path("cups/out/job"); }

    ScratchDirectory Directory{"printing_test."};
    PtyScreen Screen;
    pid_t Scheduler = -1;
};

TEST_F(Printing, ThroughCupsTheQueueGetsTheExactStream) {
    if (access("/usr/sbin/cupsd", X_OK) != 0 || !Succeeds("command -v lp lpadmin > /dev/null"))
        GTEST_SKIP() << "cupsd or the CUPS client is not installed: tools/install-deps installs cups-daemon and "
                        "cups-client (make test runs it)";
    std::string server = StartScheduler();
    ASSERT_FALSE(HasFailure());

    // Style codes become Epson commands; 255, Ctrl-Z and '~' go through as they are.
    std::string text = "pSpooled\r" + Lines(2) + "x\x06" "bold\x05 \xff\x1a~\r" + Lines(100).substr(Lines(3).size());
    StartViewer(text, "|lp -h " + server + " -d corvane -o raw");
    ASSERT_TRUE(Screen.WaitForRow(24, "L23"));
    Screen.Send("p");
    Answer("<S>creen only or <W>hole manuscript ? ", "w");
    Answer("Printing page length:  66", "\r");
    Answer("Pause after each page ? (Y/N) ", "n");
    Answer("Send standard Epson printer codes ? (Y/N) ", "y");

    ASSERT_TRUE(PollUntil([&] { return access(Output().c_str(), F_OK) == 0; }, 15000))
        << ReadFileText(Directory.Path("cups/log/error_log"));
    std::string expected = PageLengthCommand(66) + PageHeader(1) + PrintedLines(1, 2) +
                           "x\x1b" "Ebold\x1b" "F \xff\x1a~\r\n" + PrintedLines(4, 54) + "\f" + PageHeader(2) +
                           PrintedLines(55, 100) + LineEnds(14);
    EXPECT_EQ(ReadFileText(Output()), expected);
    // lp's own report went to /dev/null, not to the viewer's screen.
    EXPECT_EQ(Screen.ScreenText().find("request id"), std::string::npos);
    EXPECT_EQ(Screen.RowText(2), "L1");
    Quit();
}

TEST_F(Printing, SpoolerThatStopsReadingLeavesTheViewerRunning) {
    // 444000 bytes of output: far more than the pipe holds once head has gone.
    std::string text = "pTabs\r";
    for (int line = 0; line < 6000; ++line) text += "\t\t\t\t\t\t\t\t\t\r";
    StartViewer(text, "|head -c 10 > /dev/null");
    ASSERT_TRUE(Screen.WaitForRow(25, "<P>rint"));
    size_t bells = Bells();
    Screen.Send("PW\rNN");
    ASSERT_TRUE(Screen.WaitForRow(25, "PRINTER NOT READY")) << Screen.RowText(25);
    EXPECT_EQ(Bells(), bells + 1);
    Quit();
}
