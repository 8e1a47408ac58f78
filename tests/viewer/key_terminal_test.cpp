// SPDX-License-Identifier: MIT
// Keys from a terminal that answers status reports: an ESC that may begin a
// sequence asks for a report, and the answer, which comes behind every byte
// the terminal sent before it, decides the bytes waiting; it is never a key.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/keyboard.h"
#include "platform/linux/test_hooks.h"

class TerminalKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, Ends), 0);
        SetKeyTerminal(Ends[0]);
    }
    void TearDown() override {
        SetKeyInputDescriptor(STDIN_FILENO);
        close(Ends[0]);
        close(Ends[1]);
    }
    void Write(const std::string& bytes) {
        ASSERT_EQ(write(Ends[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    // What the program asked of the terminal, waiting for it.
    std::string Asked() {
        char bytes[16];
        ssize_t got = read(Ends[1], bytes, sizeof bytes);
        return got > 0 ? std::string(bytes, static_cast<size_t>(got)) : "";
    }
    static std::string KeyName(BiosKey key) { return (key.Extended ? "E" : "C") + std::to_string(key.Code); }

    int Ends[2] = {-1, -1};
};

TEST_F(TerminalKeys, AnswerDecidesWhatCameBeforeIt) {
    struct Case {
        const char* name;
        std::string first;             // sent before the question is asked
        std::string behindQuestion;    // sent once it has been: the rest, the answer, keys after it
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"lone Esc", "\x1b", "\x1b[0n", {"C27"}},
        {"a key after the answer is no Alt key", "\x1b", "\x1b[0nx", {"C27", "C120"}},
        {"the rest before the answer", "\x1b", "[6~\x1b[0n", {"E81"}},
        {"the rest, then the answer with a key", "\x1b[", "B\x1b[0na", {"E80", "C97"}},
        {"an unfinished sequence is dropped", "\x1b[", "\x1b[0nq", {"C113"}},
        {"a report of trouble answers too", "\x1b", "\x1b[3n", {"C27"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetKeyTerminal(Ends[0]);
        Write(c.first);
        std::string asked;
        std::thread terminal([&] {
            asked = Asked();
            Write(c.behindQuestion);
        });
        std::vector<std::string> keys;
        for (size_t i = 0; i < c.keys.size(); ++i) keys.push_back(KeyName(ReadKeyExt()));
        terminal.join();
        EXPECT_EQ(asked, "\x1b[5n");
        EXPECT_EQ(keys, c.keys);
        EXPECT_FALSE(KeyPressed());
    }
}

// An answer that comes after the rest of the sequence has made its key is
// taken out where it arrives, between later keys.
TEST_F(TerminalKeys, LateAnswerIsNoKey) {
    Write("\x1b");
    std::thread terminal([&] {
        Asked();
        Write("[6~");
    });
    EXPECT_EQ(KeyName(ReadKeyExt()), "E81");
    terminal.join();
    Write("\x1b[0nq");
    EXPECT_EQ(KeyName(ReadKeyExt()), "C113");
    EXPECT_FALSE(KeyPressed());
}
