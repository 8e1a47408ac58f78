// SPDX-License-Identifier: MIT
// The process side of the platform contract: the document memory, working
// memory, the environment and the command interpreter. Only the contract
// headers are used, so a second implementation can run these as they are.
#include <gtest/gtest.h>

#include <string>

#include "format/short_string.h"
#include "platform/document_memory.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/process.h"
#include "platform/program_runner.h"

TEST(PlatformMemory, DocumentBytesReadThroughATextRef) {
    static const uint8_t bytes[] = {'#', 'T', 13, 0, 255};
    TextRef text = TextRefOf(bytes);
    for (uint16_t offset = 0; offset < sizeof bytes; ++offset) EXPECT_EQ(ReadTextByte(text, offset), bytes[offset]);
    TextRef later = TextRefOf(bytes + 2);
    EXPECT_EQ(ReadTextByte(later, 0), 13);
    EXPECT_EQ(ReadTextByte(later, 2), 255);
}

TEST(PlatformMemory, BlocksComeFromTheLargestFreeBlock) {
    constexpr uint32_t Size = 65535;  // the converter's text buffer
    ASSERT_GT(LargestFreeBlock(), Size);
    MemoryRef block = ObtainMemory(Size);
    ASSERT_TRUE(MemoryObtained(block));
    // The whole block can be written and read back.
    WriteMemoryByte(block, 0, 1);
    WriteMemoryByte(block, Size - 1, 2);
    FillMemory(block, 1, 7, 3);
    const uint8_t copied[] = {'a', 'b'};
    CopyToMemory(block, 100, copied, 2);
    EXPECT_EQ(ReadMemoryByte(block, 0), 1);
    EXPECT_EQ(ReadMemoryByte(block, Size - 1), 2);
    for (uint32_t offset = 1; offset <= 3; ++offset) EXPECT_EQ(ReadMemoryByte(block, offset), 7);
    uint8_t back[2] = {};
    CopyFromMemory(back, block, 100, 2);
    EXPECT_EQ(back[0], 'a');
    EXPECT_EQ(back[1], 'b');
    ReleaseMemory(block);
    ReleaseMemory(MemoryRef{});  // no block: nothing to give back
}

TEST(PlatformProcess, EnvironmentNamesWithoutRegardToCase) {
    ShortString upper, lower;
    ASSERT_TRUE(GetEnvironment("PATH", upper));
    ASSERT_TRUE(GetEnvironment("path", lower));
    EXPECT_EQ(upper.Length(), lower.Length());
    EXPECT_EQ(memcmp(upper.Data, lower.Data, upper.Length() + 1u), 0);
    ShortString value;
    EXPECT_FALSE(GetEnvironment("CORVANE_NO_SUCH_VARIABLE", value));
}

// The interpreter runs a command line built from command words, and reports
// that it ran whatever the command does.
TEST(PlatformProcess, InterpreterRunsACommandOfCommandWords) {
    const ShortString output = MakeShortString("CTRUN.TMP");
    DeleteFile(output);
    ShortString command = MakeShortString("echo ran>");
    ASSERT_TRUE(AppendCommandWord(command, output, 124));
    uint8_t exitStatus = 99;
    EXPECT_EQ(RunInterpreter(CommandInterpreter(), command, exitStatus), ProgramRan);
    EXPECT_EQ(exitStatus, 0);
    EXPECT_TRUE(FileExists(output));
    EXPECT_TRUE(DeleteFile(output));

    // A command word never passes the limit it is given; the text stays as it was.
    ShortString text = MakeShortString("x ");
    EXPECT_FALSE(AppendCommandWord(text, MakeShortString("ABCDEFGHIJ"), 5));
    EXPECT_EQ(text.Length(), 2);

    exitStatus = 99;
    EXPECT_EQ(RunInterpreter(MakeShortString("CTNOSUCH.EXE"), MakeShortString("echo x"), exitStatus),
              ProgramNotFound);
    EXPECT_EQ(exitStatus, 0);
}
