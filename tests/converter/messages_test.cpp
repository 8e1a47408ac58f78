// SPDX-License-Identifier: MIT
// Names in the converter's messages: whole, and never acting on the terminal.
#include <gtest/gtest.h>

#include "converter/messages.h"
#include "converter_fixture.h"
#include "platform/console.h"

TEST(WriteName, ControlBytesShowAsQuestionMarks) {
    const ShortString name = Short("a\x07" "b\n\r\bc\x1b\x7f\x01" "caf\xc3\xa9.txt");
    const std::string shown = "Reading a?b???c???caf\xc3\xa9.txt . . .";
    {
        ConsoleCapture capture;
        WriteNamed("Reading ", name, " . . .");
        ConsoleWriteLine();
        EXPECT_EQ(capture.Text(), shown + "\n");
    }
    // On a terminal nothing of the name may ring, move the cursor or break the line.
    ConsoleCapture capture(true);
    WriteNamed("Reading ", name, " . . .");
    std::string text = capture.Text();
    EXPECT_NE(text.find(shown), std::string::npos) << text;
    for (char control : {'\x07', '\n', '\r', '\b', '\x7f', '\x01'})
        EXPECT_EQ(text.find(control), std::string::npos) << int(control);
}

// A message with a name of 255 bytes keeps its tail.
TEST(WriteName, LongNameIsWrittenWhole) {
    ConsoleCapture capture;
    std::string name(255, 'n');
    WriteNamed("File ", Short(name), " not found.");
    ConsoleWriteLine();
    std::string text = capture.Text(), joined;
    for (const std::string& line : SplitLines(text)) joined += line;
    EXPECT_EQ(joined, "File " + name + " not found.");
}
