// SPDX-License-Identifier: MIT
#include "viewer/colour_option.h"

#include "platform/console.h"
#include "platform/process.h"
#include "toolkit/display.h"

// Picks the title, main and highlight attributes from the stored set, set 0 or a numbered set, and
// copies them into the state.
bool ChooseColours(ViewerState& state, const ColourSet& stored) {
    // Stored bytes are taken as they are; a monochrome display ignores them.
    ColourSet colours = IsColourDisplay() ? stored : ColourSetFor(0);
    if (ArgumentCount() == 1) {
        int32_t number = 0;
        if (!ParseNumber(Argument(1), number, false) || number < 0 || number > HighestColourOption) {
            ConsoleWriteLine();
            ConsoleWrite("Valid colours 0..");
            ConsoleWriteNumber(HighestColourOption);
            ConsoleWriteLine();
            return false;
        }
        // A number on the command line wins on a monochrome display too. A rejected one has
        // already returned, leaving state unchanged.
        colours = ColourSetFor(static_cast<uint8_t>(number));
    }
    state.TitleAttr = colours.Title;
    state.MainAttr = colours.Main;
    state.HighlightAttr = colours.Highlight;
    return true;
}
