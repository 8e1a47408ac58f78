// SPDX-License-Identifier: MIT
// Test helpers for the viewer: a document made from bytes, the viewer started
// on it, rows of video memory read back as text and attributes, keys sent.
//
//   class MenuKeys : public ViewerTest {};
//   TEST_F(MenuKeys, DigitFollowsEntry) {
//       ASSERT_TRUE(Start(NumberedLines(100) + ...));   // StartViewer on the bytes
//       Press(Key('3'));                                // one turn of the key loop
//       EXPECT_EQ(LineOnRow(2), 120);
//       EXPECT_EQ(RowText(25).substr(0, 7), " End   ");
//   }
//
// Keys that reach the platform keyboard (the line editor, the help box) are
// queued as terminal bytes with QueueKeys; at the end of the queue the
// keyboard gives Esc.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "format/colour_sets.h"
#include "format/document_block.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/linux/service_start.h"
#include "platform/linux/test_hooks.h"
#include "platform/shared/video_cells.h"
#include "platform/process.h"
#include "platform/video_memory.h"
#include "support/viewer_services.h"
#include "viewer/document_source.h"
#include "viewer/page_drawing.h"
#include "viewer/run_viewer.h"
#include "viewer/viewer_state.h"

// How a test document is stored, apart from its text.
struct DocumentOptions {
    uint8_t LeftMargin = 0;
    ColourSet Colours = {0x70, 0x07, 0x0E};  // set 0, as the converter writes it by default
    int32_t StoredLength = -1;               // -1: the text length + 1, as the converter writes it
    uint32_t Capacity = 0;                   // 0: the text's own length, at least 1 byte
};

// A key as ReadKeyExt gives it.
inline BiosKey Key(char character) { return BiosKey{static_cast<uint8_t>(character), false}; }
inline BiosKey ExtendedKey(uint8_t scanCode) { return BiosKey{scanCode, true}; }

// The text "L" and the number; LineOnRow reads the number back from the screen.
inline std::string NumberedLine(int number) {
    std::string text = "L";
    text += std::to_string(number);
    return text;
}

// count lines "L1" to "Lcount", each ended by CR, without a title line.
inline std::string NumberedLines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += NumberedLine(line) + "\r";
    return text;
}

// NumberedLines with text added behind the number of some lines, given as
// {line, text} pairs; LineOnRow still reads each line's number back.
inline std::string NumberedLines(int count, const std::map<int, std::string>& extras) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        auto extra = extras.find(line);
        text += NumberedLine(line) + (extra != extras.end() ? extra->second : "") + "\r";
    }
    return text;
}

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkipConsoleDelays(true);
        SetArguments({});
        UseDisplay("vga");
    }

    // A display card as CORVANE_DISPLAY names it (vga, ega, cga, mono), with
    // the platform start-ups a viewer's entry runs.
    void UseDisplay(const char* card) {
        setenv("CORVANE_DISPLAY", card, 1);
        StartViewerServices();
    }

    // The viewer's command-line arguments, not counting the program name.
    void SetArguments(const std::vector<std::string>& arguments) {
        ArgumentText = {"cvview"};
        ArgumentText.insert(ArgumentText.end(), arguments.begin(), arguments.end());
        ArgumentPointers.clear();
        for (std::string& argument : ArgumentText) ArgumentPointers.push_back(argument.data());
        ArgumentPointers.push_back(nullptr);
        StartProcess(static_cast<int>(ArgumentText.size()), ArgumentPointers.data());
    }

    // The document as a viewer build carries it: the text, then spaces up to
    // the capacity, so a read past the buffer is a memory fault under ASan.
    DocumentSource MakeDocument(const std::string& text, const DocumentOptions& options = {}) {
        uint32_t capacity = options.Capacity != 0 ? options.Capacity : static_cast<uint32_t>(text.size());
        if (capacity == 0) capacity = 1;
        TextBuffer.assign(capacity, ' ');
        std::copy(text.begin(), text.begin() + std::min<size_t>(text.size(), capacity), TextBuffer.begin());
        DocumentSource document;
        document.Text = TextRefOf(TextBuffer.data());
        document.Capacity = capacity;
        document.Settings.LeftMargin = options.LeftMargin;
        document.Settings.StoredLength = static_cast<uint16_t>(
            options.StoredLength >= 0 ? options.StoredLength : static_cast<int32_t>(text.size()) + 1);
        document.Settings.Colours = options.Colours;
        return document;
    }

    // StartViewer on the bytes, then the position indicator: the screen as the
    // key loop first shows it. False when it ended with the colour message.
    bool Start(const std::string& text, const DocumentOptions& options = {}) {
        Document = MakeDocument(text, options);
        State = std::make_unique<ViewerState>();
        if (!StartViewer(*State, Document)) return false;
        DrawPositionIndicator(*State);
        return true;
    }

    // One turn of the key loop: the key's action, then the position
    // indicator, as the loop draws it before it reads the next key.
    bool Press(BiosKey key) {
        bool goesOn = HandleKey(*State, key);
        if (goesOn) DrawPositionIndicator(*State);
        return goesOn;
    }

    // Terminal input bytes for the platform keyboard (for example "abc\r" or
    // "\x1b[B" for Down), read by whatever waits for a key next.
    void QueueKeys(const std::string& bytes) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        ASSERT_EQ(write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        close(ends[1]);
        SetKeyInputDescriptor(ends[0]);
    }

    static uint8_t CharAt(uint8_t column, uint8_t row) { return VideoMemory()[CellOffset(column, row)]; }
    static TextAttr AttrAt(uint8_t column, uint8_t row) { return VideoMemory()[CellOffset(column, row) + 1]; }

    // The characters of a row, columns 1 to 80.
    static std::string RowText(uint8_t row) {
        std::string text;
        for (uint8_t column = 1; column <= 80; ++column) text += static_cast<char>(CharAt(column, row));
        return text;
    }

    // A row without its trailing spaces.
    static std::string TrimmedRow(uint8_t row) {
        std::string text = RowText(row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }

    // The attribute of every cell of a row, columns 1 to 80.
    static std::vector<TextAttr> RowAttrs(uint8_t row) {
        std::vector<TextAttr> attrs;
        for (uint8_t column = 1; column <= 80; ++column) attrs.push_back(AttrAt(column, row));
        return attrs;
    }

    // The number of the NumberedLines line shown on a row; 0 for a blank row.
    static int LineOnRow(uint8_t row) {
        std::string text = TrimmedRow(row);
        if (text.empty()) return 0;
        if (text[0] != 'L') return -1;
        return atoi(text.c_str() + 1);
    }

    // Expects rows 2 to 24 to show the NumberedLines lines first, first + 1,
    // ..., with blank rows for lines past lineCount.
    static void ExpectPage(int first, int lineCount) {
        for (uint8_t row = 2; row <= 24; ++row) {
            int line = first + row - 2;
            EXPECT_EQ(LineOnRow(row), line <= lineCount ? line : 0) << "row " << int(row);
        }
    }

    std::vector<uint8_t> TextBuffer;
    DocumentSource Document;
    std::unique_ptr<ViewerState> State;

private:
    std::vector<std::string> ArgumentText;
    std::vector<char*> ArgumentPointers;
};
