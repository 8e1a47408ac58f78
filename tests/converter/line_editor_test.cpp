// SPDX-License-Identifier: MIT
// The converter's line editor and prompt routine, through the streaming
// console's model of the current row.
#include <gtest/gtest.h>

#include "converter_fixture.h"
#include "platform/console.h"
#include "platform/linux/console_stream.h"
#include "toolkit/converter_line_editor.h"

constexpr char Home[] = "\x1b[H", End[] = "\x1b[F", Ins[] = "\x1b[2~", Del[] = "\x1b[3~";
constexpr char Left[] = "\x1b[D", Right[] = "\x1b[C", Up[] = "\x1b[A", Down[] = "\x1b[B";

static std::string RowText(uint8_t from, uint8_t to) {
    std::string text;
    for (uint8_t column = from; column <= to; ++column) {
        uint8_t character;
        TextAttr attr;
        ConsoleRowCell(column, character, attr);
        text += static_cast<char>(character);
    }
    return text;
}

static TextAttr AttrAt(uint8_t column) {
    uint8_t character;
    TextAttr attr;
    ConsoleRowCell(column, character, attr);
    return attr;
}

struct Edited {
    std::string Text;
    uint8_t LastKey = 0;
    uint8_t CursorColumn = 0;
};

// EditLine at column 10 of the current row, with the keys given.
static Edited Edit(const std::string& initial, int16_t maxLen, const std::string& keys, bool& insertMode) {
    KeyScript script(keys);
    Edited edited;
    ShortString result = EditLine(10, 1, maxLen, Short(initial), edited.LastKey, insertMode);
    edited.Text = Text(result);
    edited.CursorColumn = ConsoleWhereX();
    return edited;
}

TEST(ConverterLineEditor, KeyTable) {
    struct Case { const char* initial; int16_t maxLen; std::string keys; const char* text; uint8_t lastKey; uint8_t column; };
    const Case cases[] = {
        // The first typed key replaces the text; any other first key keeps it.
        {"abc", 10, "x\r", "x", 13, 11},
        {"abc", 10, std::string(End) + "x\r", "abcx", 13, 14},
        {"abc", 10, std::string(Left) + "x\r", "abxc", 13, 13},
        {"abc", 10, "xy\x1b\r", "abc", 27, 20},
        // Backspace at the start, Del behind the end and Right behind the text do nothing.
        {"abc", 10, std::string(Home) + "\b\r", "abc", 13, 10},
        {"abc", 10, std::string(Del) + Right + "\r", "abc", 13, 13},
        {"abc", 10, "\b\r", "ab", 13, 12},
        {"abc", 10, std::string(Home) + Del + "\r", "bc", 13, 10},
        // A full field takes nothing more in insert mode.
        {"abcde", 5, std::string(End) + "f\r", "abcde", 13, 14},
        // The tilde and bytes from 128 up are never typed, nor do they empty the field.
        {"abc", 10, "~\xc3\r", "abc", 13, 13},
        {"abc", 10, "~x\r", "abcx", 13, 14},
        // Up and Down end editing and keep the edited text; H and P typed do not.
        {"abc", 10, std::string("x") + Down, "x", 80, 11},
        {"abc", 10, std::string(Up), "abc", 72, 13},
        {"abc", 10, "HP\r", "HP", 13, 12},
        // Typed characters are taken only while the cursor is in the field.
        {"abcd", 3, std::string(End) + "z\r", "abcd", 13, 13},
    };
    ConsoleCapture capture;
    for (const Case& c : cases) {
        bool insertMode = true;
        Edited edited = Edit(c.initial, c.maxLen, c.keys, insertMode);
        EXPECT_EQ(edited.Text, c.text) << c.initial << " with " << c.keys;
        EXPECT_EQ(edited.LastKey, c.lastKey) << c.initial << " with " << c.keys;
        EXPECT_EQ(edited.CursorColumn, c.column) << c.initial << " with " << c.keys;
        EXPECT_TRUE(insertMode);
    }
}

TEST(ConverterLineEditor, OverwriteInTheLastCell) {
    ConsoleCapture capture;
    bool insertMode = true;
    // End first (so the first-key rule keeps the text), then f is refused;
    // Ins, Home and f overwrite the first cell.
    Edited edited = Edit("abcde", 5, std::string(End) + "f" + Ins + Home + "f\r", insertMode);
    EXPECT_EQ(edited.Text, "fbcde");
    EXPECT_EQ(edited.CursorColumn, 11);
    EXPECT_FALSE(insertMode);
    // In the last cell each character replaces the fifth and the cursor stays there.
    edited = Edit("abcde", 5, std::string(End) + "xy\r", insertMode);
    EXPECT_EQ(edited.Text, "abcdy");
    EXPECT_EQ(edited.CursorColumn, 14);
    EXPECT_EQ(RowText(10, 14), "abcdy");
}

TEST(ConverterLineEditor, EscPaintsTheSavedText) {
    ConsoleCapture capture;
    bool insertMode = true;
    Edited edited = Edit("ab", 6, "wxyz\x1b", insertMode);
    EXPECT_EQ(edited.Text, "ab");
    EXPECT_EQ(edited.LastKey, 27);
    EXPECT_EQ(RowText(10, 16), "ab     ");
}

TEST(ConverterPromptLine, AnswerShownInTheColoursBefore) {
    ConsoleCapture capture;
    ConsoleSetAttr(0x07);
    bool insertMode = true;
    ShortString value = Short("0");
    uint8_t lastKey = 0;
    const std::string prompt = "Number of extra spaces to indent text from left: ";
    {
        KeyScript keys("12\r");
        PromptLine(1, 1, 3, Short(prompt), value, lastKey, insertMode);
    }
    EXPECT_EQ(Text(value), "12");
    EXPECT_EQ(lastKey, 13);
    EXPECT_EQ(RowText(1, 52), prompt + "12 ");
    for (uint8_t column = 1; column <= 52; ++column) EXPECT_EQ(AttrAt(column), 0x07) << int(column);
    EXPECT_EQ(ConsoleAttr(), 0x07);
    EXPECT_EQ(ConsoleWhereX(), 53);
}

// The field is white on blue while it is edited, the prompt white on the
// caller's background.
TEST(ConverterPromptLine, FieldColoursWhileEditing) {
    ConsoleCapture capture(true);
    ConsoleSetAttr(0x17);
    bool insertMode = true;
    ShortString value = Short("ab");
    uint8_t lastKey = 0;
    {
        KeyScript keys("\r");
        PromptLine(1, 1, 4, Short("Name: "), value, lastKey, insertMode);
    }
    std::string output = capture.Text();
    size_t prompt = output.find("Name: "), field = output.find("ab");
    ASSERT_NE(prompt, std::string::npos);
    EXPECT_NE(output.rfind("\x1b[0;97;44m", prompt), std::string::npos);  // 1Fh: the prompt
    EXPECT_LT(output.rfind("\x1b[0;97;44m", field), field);               // 1Fh: the field
    EXPECT_EQ(AttrAt(1), 0x17);
    EXPECT_EQ(RowText(1, 10), "Name: ab  ");
}

TEST(ConverterPromptLine, InsertModeLastsIntoTheNextPrompt) {
    ConsoleCapture capture;
    bool insertMode = true;
    uint8_t lastKey = 0;
    ShortString first = Short("abc");
    {
        KeyScript keys(std::string(Ins) + "\r");
        PromptLine(1, 1, 5, Short("One: "), first, lastKey, insertMode);
    }
    EXPECT_FALSE(insertMode);
    ShortString second = Short("abc");
    {
        KeyScript keys(std::string(Home) + "x\r");
        PromptLine(ConsoleWhereX(), 1, 5, Short("Two: "), second, lastKey, insertMode);
    }
    EXPECT_EQ(Text(second), "xbc");
}

// A prompt that would run past column 80 starts on the next row.
TEST(ConverterPromptLine, PromptThatDoesNotFitStartsANewRow) {
    ConsoleCapture capture;
    bool insertMode = true;
    uint8_t lastKey = 0;
    ShortString value = Short("0");
    const std::string prompt = "Number of extra spaces to indent text from left: ";
    {
        KeyScript keys("80\r");
        PromptLine(1, 1, 3, Short(prompt), value, lastKey, insertMode);
    }
    {
        KeyScript keys("7\r");
        PromptLine(ConsoleWhereX(), ConsoleWhereY(), 3, Short(prompt), value, lastKey, insertMode);
    }
    ConsoleWriteLine();
    EXPECT_EQ(capture.Text(), prompt + "80\n" + prompt + "7\n");
}
