// SPDX-License-Identifier: MIT
// Whether an emulated terminal shows what video memory holds, as the
// presenter should show it there: glyph and colour of every visible cell,
// the blank cells around the screen in the border colour, row 1 in the
// window title on a terminal of 24 rows, and the cursor. For the presenter's
// tests and its fuzz target.
#pragma once
#include <stddef.h>

#include <string>
#include <vector>

#include "pty_screen.h"

struct TerminalShape {
    int Columns = 80, Rows = 25;
    bool TrueColour = false;  // colours sent as the VGA palette's RGB values
};

// The differences, one line each, at most most of them; none when the
// terminal shows exactly what video memory, the blink switch, the border
// colour and the cursor say. A terminal smaller than 80 x 24 is read only
// where it shows screen cells: the columns that fit, the rows above its last.
std::vector<std::string> ScreenDifferences(const PtyScreen& screen, const TerminalShape& shape, size_t most = 3);
