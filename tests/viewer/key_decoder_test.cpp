// SPDX-License-Identifier: MIT
// Terminal input bytes to BIOS keys: the decoder on its own, then the
// keyboard reading a pipe.
#include <gtest/gtest.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/linux/key_decoder.h"
#include "platform/keyboard.h"
#include "platform/linux/test_hooks.h"

// Keys written as "E72" (extended, scan 72) or "C13" (character 13).
static std::string KeyName(BiosKey key) {
    std::string name(1, key.Extended ? 'E' : 'C');
    return name.append(std::to_string(key.Code));
}

// Decodes all of bytes as the keyboard would when no more bytes follow:
// an unfinished sequence is decided as when the lone-ESC wait runs out.
static std::vector<std::string> DecodeAll(const std::string& bytes, KeyDecoder& decoder) {
    std::vector<std::string> keys;
    const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
    uint32_t position = 0, count = static_cast<uint32_t>(bytes.size());
    while (position < count) {
        BiosKey key;
        uint32_t consumed = 0;
        DecodeResult result = DecodeKey(decoder, data + position, count - position, false, key, consumed);
        if (result == DecodeResult::NeedMore)
            result = DecodeKey(decoder, data + position, count - position, true, key, consumed);
        EXPECT_NE(result, DecodeResult::NeedMore);
        EXPECT_GT(consumed, 0u);
        if (consumed == 0) break;
        if (result == DecodeResult::Key) keys.push_back(KeyName(key));
        position += consumed;
    }
    return keys;
}

static std::vector<std::string> DecodeAll(const std::string& bytes) {
    KeyDecoder decoder;
    return DecodeAll(bytes, decoder);
}

struct SequenceCase {
    std::string bytes;
    std::vector<std::string> keys;
};

TEST(KeyDecoder, KeysOfEveryTerminalKind) {
    const SequenceCase cases[] = {
        // Arrows, CSI and SS3.
        {"\x1b[A", {"E72"}}, {"\x1bOA", {"E72"}}, {"\x1b[B", {"E80"}}, {"\x1bOB", {"E80"}},
        {"\x1b[C", {"E77"}}, {"\x1bOC", {"E77"}}, {"\x1b[D", {"E75"}}, {"\x1bOD", {"E75"}},
        // Home and End: VT220, xterm, SS3, rxvt.
        {"\x1b[1~", {"E71"}}, {"\x1b[H", {"E71"}}, {"\x1bOH", {"E71"}}, {"\x1b[7~", {"E71"}},
        {"\x1b[4~", {"E79"}}, {"\x1b[F", {"E79"}}, {"\x1bOF", {"E79"}}, {"\x1b[8~", {"E79"}},
        {"\x1b[2~", {"E82"}}, {"\x1b[3~", {"E83"}}, {"\x1b[5~", {"E73"}}, {"\x1b[6~", {"E81"}},
        // F1: xterm, VT220/rxvt, Linux console.
        {"\x1bOP", {"E59"}}, {"\x1b[11~", {"E59"}}, {"\x1b[[A", {"E59"}},
        // Alt, Ctrl and Shift forms the viewer dispatches.
        {"\x1b[1;3P", {"E104"}}, {"\x1b[1;3Q", {"E105"}}, {"\x1b[19;3~", {"E111"}},
        {"\x1b[20;3~", {"E112"}}, {"\x1b[21;3~", {"E113"}}, {"\x1b[21;5~", {"E103"}}, {"\x1b[21^", {"E103"}},
        {"\x1b[5;5~", {"E132"}}, {"\x1b[5^", {"E132"}}, {"\x1b[6;5~", {"E118"}}, {"\x1b[6^", {"E118"}},
        {"\x1b[1;2R", {"E86"}}, {"\x1b[25~", {"E86"}},
        {"\x1b[15;2~", {"E88"}}, {"\x1b[17;2~", {"E89"}}, {"\x1b[18;2~", {"E90"}},
        {"\x1b[28~", {"E88"}}, {"\x1b[29~", {"E89"}}, {"\x1b[31~", {"E90"}},
        // Alt as an ESC prefix: digits, letters, function-key sequences.
        {"\x1b" "1", {"E120"}}, {"\x1b" "9", {"E128"}}, {"\x1b" "0", {"E129"}}, {"\x1b" "f", {"E33"}},
        {"\x1b\x1bOP", {"E104"}}, {"\x1b\x1b[11~", {"E104"}}, {"\x1b\x1b[[B", {"E105"}},
        {"\x1b\x1b[21~", {"E113"}},
        // Esc: alone, twice, before a key without an Alt form.
        {"\x1b", {"C27"}}, {"\x1b\x1b", {"C27", "C27"}}, {"\x1b\r", {"C27", "C13"}},
        {"\x1b,", {"C27", "C44"}},
        // A run of ESC bytes (a key held down) is a run of Esc keys; the last two may still be Alt.
        {"\x1b\x1b\x1b", {"C27", "C27", "C27"}}, {std::string(64, '\x1b'), std::vector<std::string>(64, "C27")},
        {"\x1b\x1b\x1bOP", {"C27", "E104"}},
        // Backspace, Enter, line ends, NUL.
        {"\x7f", {"C8"}}, {"\b", {"C8"}}, {"\r", {"C13"}}, {"\n", {"C13"}}, {"a\r\nb", {"C97", "C13", "C98"}},
        {"\r\r\n\n", {"C13", "C13", "C13"}}, {std::string("\0x", 2), {"C120"}}, {"x\ty", {"C120", "C9", "C121"}},
    };
    for (const SequenceCase& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    const SequenceCase cases[] = {
        {"\x1b[99~x", {"C120"}},          // an unknown VT220 code
        {"\x1b[1;9Ay", {"C121"}},         // an unknown modifier
        {"\x1b[<0;12;5M", {}},            // a mouse report
        {"\x1b[?1;2c", {}},               // a device attributes answer
        {"\x1bO5Z", {}},                  // SS3 with a parameter
        {"\x1b\x1b[A", {}},               // Alt-Up has no BIOS key here
        {"\x1b[", {}},                    // cut off at the end of the input
        {"\x1b[15;", {}},
        {"\x1b[1\x01z", {"C1", "C122"}},  // a control byte breaks the sequence; it counts on its own
    };
    for (const SequenceCase& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.keys) << testing::PrintToString(c.bytes);
}

TEST(KeyDecoder, PasteArrivesAsTypedCharactersOnly) {
    EXPECT_EQ(DecodeAll("\x1b[200~ab\r\x1b[B\x1b" "1\x7f" "c\x1b[201~d"),
              (std::vector<std::string>{"C97", "C98", "C91", "C66", "C49", "C99", "C100"}));
    // The closing bracket may arrive in pieces.
    KeyDecoder decoder;
    EXPECT_EQ(DecodeAll("\x1b[200~x", decoder), std::vector<std::string>{"C120"});
    BiosKey key;
    uint32_t consumed = 0;
    const uint8_t part[] = "\x1b[20";
    EXPECT_EQ(DecodeKey(decoder, part, 4, false, key, consumed), DecodeResult::NeedMore);
    EXPECT_EQ(DecodeAll("\x1b[201~\x1b[B", decoder), std::vector<std::string>{"E80"});
}

TEST(KeyDecoder, WaitsForTheRestOfASequence) {
    const char* unfinished[] = {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;3", "\x1bO", "\x1b[[", "\x1b\x1b", "\x1b\x1bO"};
    for (const char* bytes : unfinished) {
        KeyDecoder decoder;
        BiosKey key;
        uint32_t consumed = 0;
        EXPECT_EQ(DecodeKey(decoder, reinterpret_cast<const uint8_t*>(bytes), static_cast<uint32_t>(strlen(bytes)),
                            false, key, consumed),
                  DecodeResult::NeedMore)
            << testing::PrintToString(std::string(bytes));
    }
}

// 32 bytes always decide the first key, whatever they are, so a full buffer
// never waits for more; and a run of ESC bytes costs no depth of calls, however long.
TEST(KeyDecoder, ThirtyTwoBytesAlwaysDecide) {
    std::string noise = "\x1b[";
    while (noise.size() < 32) noise += "1;";
    struct Case { std::string bytes; DecodeResult result; uint32_t consumed; };
    const Case cases[] = {
        {noise, DecodeResult::Dropped, 16},
        {std::string(32, '\x1b'), DecodeResult::Key, 1},
        {std::string(64, '\x1b'), DecodeResult::Key, 1},
        {std::string(1 << 20, '\x1b'), DecodeResult::Key, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size() > 40 ? std::to_string(c.bytes.size()) + " bytes" : testing::PrintToString(c.bytes));
        KeyDecoder decoder;
        BiosKey key;
        uint32_t consumed = 0;
        EXPECT_EQ(DecodeKey(decoder, reinterpret_cast<const uint8_t*>(c.bytes.data()),
                            static_cast<uint32_t>(c.bytes.size()), false, key, consumed),
                  c.result);
        EXPECT_EQ(consumed, c.consumed);
    }
}

TEST(KeyDecoder, CrLfSplitAcrossReadsIsOneEnter) {
    KeyDecoder decoder;
    EXPECT_EQ(DecodeAll("a\r", decoder), (std::vector<std::string>{"C97", "C13"}));
    EXPECT_EQ(DecodeAll("\nb\n", decoder), (std::vector<std::string>{"C98", "C13"}));
}

// The keyboard reading a pipe, as when keys are piped into a program.
class PipedKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe(Ends), 0);
        SetKeyInputDescriptor(Ends[0]);
    }
    void TearDown() override {
        SetKeyInputDescriptor(STDIN_FILENO);
        close(Ends[0]);
        if (Ends[1] >= 0) close(Ends[1]);
    }
    void Write(const std::string& bytes) {
        ASSERT_EQ(write(Ends[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    void CloseWriter() {
        close(Ends[1]);
        Ends[1] = -1;
    }
    // The next keys as the BIOS gives them byte by byte: an extended key as 0, then its scan code.
    static std::vector<int> ReadCodes(int keys) {
        std::vector<int> codes;
        for (int i = 0; i < keys; ++i) {
            BiosKey key = ReadKeyExt();
            if (key.Extended) codes.push_back(0);
            codes.push_back(key.Code);
        }
        return codes;
    }
    int Ends[2] = {-1, -1};
};

TEST_F(PipedKeys, ExtendedKeysReadAsZeroAndScanCode) {
    Write("\x1b" "1a\x1b[6~\n");
    CloseWriter();
    EXPECT_EQ(ReadCodes(4), (std::vector<int>{0, 120, 'a', 0, 81, 13}));
    EXPECT_FALSE(InputEnded());
    EXPECT_FALSE(KeyPressed());
    EXPECT_EQ(ReadCodes(1), std::vector<int>{27});
    EXPECT_TRUE(InputEnded());
    EXPECT_EQ(ReadCodes(1), std::vector<int>{27});
}

TEST_F(PipedKeys, EscAtTheEndOfTheInputIsEsc) {
    Write("x\x1b");
    CloseWriter();
    EXPECT_EQ(ReadCodes(2), (std::vector<int>{'x', 27}));
    EXPECT_FALSE(InputEnded());
    EXPECT_EQ(ReadCodes(1), std::vector<int>{27});
    EXPECT_TRUE(InputEnded());
}

// More ESC bytes than the keyboard's buffer holds, then a key without an Alt
// form: every one is read, and the input has not ended.
TEST_F(PipedKeys, BurstOfEscBytesKeepsTheInputOpen) {
    Write(std::string(100, '\x1b') + ",");
    std::vector<int> expected(100, 27);
    expected.push_back(',');
    EXPECT_EQ(ReadCodes(101), expected);
    EXPECT_FALSE(InputEnded());
    EXPECT_FALSE(KeyPressed());
}

TEST_F(PipedKeys, LoneEscIsDecidedWhileTheInputStaysOpen) {
    Write("\x1b");
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(ReadCodes(1), std::vector<int>{27});
    EXPECT_FALSE(KeyPressed());
    Write("\x1b[B");
    EXPECT_TRUE(KeyPressed());
    BiosKey key = ReadKeyExt();
    EXPECT_TRUE(key.Extended);
    EXPECT_EQ(key.Code, ScanDown);
}
