// SPDX-License-Identifier: MIT
// The colour sets as five numbers, and the chart that shows them.
#include <gtest/gtest.h>

#include "converter/colour_chart.h"
#include "converter/colour_numbers.h"
#include "converter_fixture.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/linux/console_stream.h"

// Both ways to a set's attribute bytes must agree. The loop goes to 20 although --colour takes
// only 0 to 18, so numbers past the last set have to match as well.
TEST(ColourNumbers, GiveTheBytesOfTheColourSets) {
    for (uint8_t number = 0; number <= 20; ++number) {
        ColourSet expected = ColourSetFor(number), formed = AttributesOf(ColourNumbersFor(number));
        EXPECT_EQ(formed.Title, expected.Title) << int(number);
        EXPECT_EQ(formed.Main, expected.Main) << int(number);
        EXPECT_EQ(formed.Highlight, expected.Highlight) << int(number);
    }
    ColourNumbers zero = ColourNumbersFor(0);
    // An attribute byte is background times 16 plus foreground: title 0 on 7 gives 0x70, main 7 on
    // 0 gives 0x07. The highlight has no background number of its own and takes the main one, as
    // set 17 shows below with 0x8F and 0x8E.
    EXPECT_EQ((std::vector<int>{zero.TitleForeground, zero.TitleBackground, zero.MainForeground,
                                zero.MainBackground, zero.HighlightForeground}),
              (std::vector<int>{0, 7, 7, 0, 14}));
    ColourSet seventeen = AttributesOf(ColourNumbersFor(17));
    EXPECT_EQ((std::vector<int>{seventeen.Title, seventeen.Main, seventeen.Highlight}),
              (std::vector<int>{0x70, 0x8F, 0x8E}));
}

// Text and attribute of each run of equal attributes in the current row.
static std::vector<std::pair<std::string, int>> Segments(uint8_t columns) {
    std::vector<std::pair<std::string, int>> segments;
    for (uint8_t column = 1; column <= columns; ++column) {
        uint8_t character;
        TextAttr attr;
        ConsoleRowCell(column, character, attr);
        // A cell whose attribute differs from the last segment's opens a new one, so neighbours in
        // the same attribute merge. ConsoleRowCell takes no row, so a line has to be read before
        // ConsoleWriteLine moves on.
        if (segments.empty() || segments.back().second != attr) segments.push_back({"", attr});
        segments.back().first += static_cast<char>(character);
    }
    return segments;
}

TEST(ColourChart, LinesOfSetsFiveAndEighteen) {
    using Segments_ = std::vector<std::pair<std::string, int>>;
    ConsoleCapture capture;
    WriteChartLine(5, ColourNumbersFor(5));
    // The segments are 19 + 20 + 23 + 17 = 79 characters. An 80th would fill the row, and the line
    // end would then leave an empty one after it.
    EXPECT_EQ(ConsoleWhereX(), 80);  // 79 characters
    EXPECT_EQ(Segments(79), (Segments_{{" Colour option  5: ", 0x0F}, {" Title bar colours  ", 0x4F},
                                       {"  Main screen colours  ", 0x0F}, {" Highlight text  ", 0x0E}}));
    ConsoleWriteLine();
    WriteChartLine(18, ColourNumbersFor(18));
    EXPECT_EQ(Segments(79), (Segments_{{" Colour option 18: ", 0x0F}, {" Title bar colours  ", 0x40},
                                       {"  Main screen colours  ", 0x6E}, {" Highlight text  ", 0x6F}}));
    // The last segment was in 0x6F, so WriteChartLine has to go back to the label's attribute by
    // itself.
    EXPECT_EQ(ConsoleAttr(), 0x0F);
}

TEST(ColourChart, WholeChartThenAClearedScreen) {
    auto state = MakeState();
    state->SavedAttr = 0x07;
    ConsoleCapture capture;
    KeyScript keys("ab");  // typed ahead: the wait ends at once and both go
    ShowColourChart(*state);
    std::vector<std::string> lines = SplitLines(capture.Text());
    ASSERT_EQ(lines.size(), 20u);
    for (int number = 0; number <= 18; ++number) {
        char label[32];
        snprintf(label, sizeof label, " Colour option %2d: ", number);
        // Plain output drops the blanks at a row's end, so the two after "Highlight text" are not
        // expected here.
        EXPECT_EQ(lines[number], std::string(label) + " Title bar colours    Main screen colours   Highlight text");
    }
    EXPECT_EQ(lines[19], " Press any key to continue");
    EXPECT_EQ(ConsoleAttr(), 0x07);
    EXPECT_EQ(ConsoleWhereX(), 1);
    EXPECT_TRUE(BlinkEnabled());
    EXPECT_EQ(AttributesOf(state->Settings.Colours).Main, 0x6E);  // set 18 is left loaded
}

// Bright backgrounds go out as such while the chart shows; blinking is back afterwards.
TEST(ColourChart, BrightBackgroundsInTheTerminal) {
    auto state = MakeState();
    ConsoleCapture capture(true);
    KeyScript keys("\r");
    ShowColourChart(*state);
    std::string output = capture.Text();
    // Both pieces differ from the one before in foreground and background, so both codes are sent;
    // an unchanged one would be left out.
    EXPECT_NE(output.find("\x1b[30;100m Title bar colours  "), std::string::npos);  // set 1: 80h after 0Fh
    EXPECT_NE(output.find("\x1b[97;104m  Main screen colours  "), std::string::npos);  // set 15: 9Fh after 70h
    EXPECT_EQ(output.find(";5m"), std::string::npos);
    EXPECT_EQ(output.find("[5m"), std::string::npos);
    EXPECT_TRUE(BlinkEnabled());
}
