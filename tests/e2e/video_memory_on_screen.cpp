// SPDX-License-Identifier: MIT
#include "video_memory_on_screen.h"

#include <stdint.h>

#include <algorithm>

#include "platform/bios_video.h"
#include "platform/shared/cp437.h"
#include "platform/shared/video_cells.h"
#include "platform/video_memory.h"

namespace {

// What a DOS colour is sent as: its ANSI palette index, or its VGA RGB value.
constexpr uint8_t AnsiIndexOfDos[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
// Indexed by DOS colour, as 0xRRGGBB. Entry 6 is brown, AA5500, with its green halved.
constexpr uint32_t VgaRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The form must match as well as the colour: DOS blue, 1, needs palette index 4 without true
// colour and RGB 0000AA with it. dos indexes both tables, so it must be 0 to 15.
bool SameColour(const ScreenColour& shown, uint8_t dos, bool trueColour) {
    if (!trueColour) return shown.Indexed && shown.Index == AnsiIndexOfDos[dos];
    uint32_t rgb = static_cast<uint32_t>(shown.Red) << 16 | shown.Green << 8 | shown.Blue;
    return !shown.Indexed && rgb == VgaRgb[dos];
}

// The returned length bounds the string, so the buffer needs no terminator.
std::string Glyph(uint8_t character) {
    uint8_t glyph[4];
    return std::string(reinterpret_cast<char*>(glyph), Cp437Utf8(character, glyph));
}

}  // namespace

// Checks page cells, the cells around them, the window title and the cursor in turn, all adding to
// one list.
std::vector<std::string> ScreenDifferences(const PtyScreen& screen, const TerminalShape& shape, size_t most) {
    std::vector<std::string> differences;
    auto note = [&differences](const std::string& text) { differences.push_back(text); };
    // 24 rows are enough because row 1 can move to the window title.
    bool tooSmall = shape.Columns < 80 || shape.Rows < 24;
    // A terminal of 24 rows shows rows 2 to 25 from its first row; a smaller
    // one what fits above the notice on its last row.
    int firstRow = !tooSmall && shape.Rows == 24 ? 2 : 1;
    // At 70 x 20 this compares rows 1 to 19 and columns 1 to 70.
    int lastRow = tooSmall ? std::min(shape.Rows - 1, 25) : 25;
    int columns = std::min(shape.Columns, 80);
    bool blinking = BlinkEnabled();
    for (int row = firstRow; row <= lastRow && differences.size() < most; ++row) {
        for (int column = 1; column <= columns && differences.size() < most; ++column) {
            uint16_t offset = CellOffset(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
            uint8_t character = VideoMemory()[offset], attr = VideoMemory()[offset + 1];
            // Attribute bit 7 is blink or bright background, depending on the switch: 0x9F is
            // blinking on blue (1) with it on, steady on bright blue (9) with it off.
            uint8_t background = blinking ? (attr >> 4 & 7) : attr >> 4;
            ScreenCell cell = screen.CellAt(column, row - firstRow + 1);
            // These characters show no ink, so foreground and blink can't be seen and aren't
            // compared; text and background still are.
            bool blank = character == ' ' || character == 0 || character == 0xFF;
            bool right = cell.Text == Glyph(character) && SameColour(cell.Background, background, shape.TrueColour) &&
                         (blank || SameColour(cell.Foreground, attr & 0x0F, shape.TrueColour)) &&
                         (blank || cell.Blink == (blinking && (attr & 0x80) != 0));
            if (!right)
                note("cell " + std::to_string(column) + "," + std::to_string(row) + " shows '" + cell.Text +
                     "' for byte " + std::to_string(character) + " attr " + std::to_string(attr));
        }
    }
    if (!tooSmall) {
        uint8_t border = BorderColour();  // bright ones too: the border has no blink bit
        for (int row = 1; row <= shape.Rows && differences.size() < most; ++row) {
            // 26 - firstRow is the last terminal row the page uses. At 100 x 30, rows 1 to 25 are
            // checked from column 81 and rows 26 to 30 from column 1.
            for (int column = row > 26 - firstRow ? 1 : 81; column <= shape.Columns && differences.size() < most;
                 ++column) {
                ScreenCell cell = screen.CellAt(column, row);
                if (cell.Text != " " || !SameColour(cell.Background, border, shape.TrueColour))
                    note("terminal cell " + std::to_string(column) + "," + std::to_string(row) +
                         " around the screen shows '" + cell.Text + "', border " + std::to_string(border));
            }
        }
    }
    if (firstRow == 2) {
        std::string title;
        for (uint8_t column = 1; column <= 80; ++column) title += Glyph(VideoMemory()[CellOffset(column, 1)]);
        // For an all-space row find_last_not_of gives npos, which wraps to 0 when 1 is added, so
        // the title becomes empty and isn't compared.
        title.erase(title.find_last_not_of(' ') + 1);
        if (!title.empty() && screen.WindowTitle() != title)
            note("the window title is '" + screen.WindowTitle() + "', not '" + title + "'");
    }
    ScreenPosition cursor = BiosCursorPosition();
    // A cursor outside the rows and columns shown must be hidden, such as one on row 1 when that
    // row is in the window title.
    bool visible = CursorVisible() && cursor.Row >= firstRow && cursor.Row <= lastRow && cursor.Column <= columns;
    if (screen.CursorVisible() != visible)
        note(std::string("the cursor is ") + (screen.CursorVisible() ? "shown" : "hidden"));
    else if (visible && (screen.CursorColumn() != cursor.Column || screen.CursorRow() != cursor.Row - firstRow + 1))
        note("the cursor is at " + std::to_string(screen.CursorColumn()) + "," + std::to_string(screen.CursorRow()));
    // The title and cursor notes are added without checking the limit, so with most at 3 the list
    // can reach 5 before this cut.
    if (differences.size() > most) differences.resize(most);
    return differences;
}
