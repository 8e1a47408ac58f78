// SPDX-License-Identifier: MIT
#include "viewer/help.h"

#include "toolkit/display.h"
#include "toolkit/read_key.h"
#include "viewer/menus.h"
#include "viewer/page_drawing.h"

// The maker's contact line on row 6: one line, at most 36 characters.
constexpr char MakerContactLine[] = "Contact: the Corvane project";
// sizeof counts the closing zero byte, hence the minus 1; the present text has 28 characters.
static_assert(sizeof MakerContactLine - 1 <= 36, "the contact line must fit its place in the box");

// Screen columns and rows, both ends included: the box fills columns 15 to 64 of rows 3 to 22.
constexpr uint8_t BoxLeft = 15, BoxTop = 3, BoxBottom = 22, BoxWidth = 50;
constexpr uint8_t ShadowCharacter = 178;  // a dark shade block

enum class PanelStyle : uint8_t { Heading, Box };
// WithMainMenu and WithoutMainMenu exclude each other, so two sets of texts can share rows 14 and
// 16 of the table.
enum class ShownWhen : uint8_t { Always, WithMainMenu, WithoutMainMenu, FileAllowed };

// Column and Row are absolute screen positions, not offsets into the box, so moving the box means
// changing each entry too.
struct PanelText {
    uint8_t Column;
    uint8_t Row;
    PanelStyle Style;
    ShownWhen When;
    const char* Text;
};

// In drawing order; " OR file" continues the print line right after its 33 characters.
constexpr PanelText PanelTexts[] = {
    {36, 4, PanelStyle::Heading, ShownWhen::Always, "- Help -"},
    {18, 5, PanelStyle::Heading, ShownWhen::Always, "This program was created with Corvane v2.6"},
    {22, 6, PanelStyle::Heading, ShownWhen::Always, MakerContactLine},
    {20, 8, PanelStyle::Box, ShownWhen::Always, "<P>rint : to send text to printer"},
    {53, 8, PanelStyle::Box, ShownWhen::FileAllowed, " OR file"},
    {20, 10, PanelStyle::Box, ShownWhen::Always, "<F>ind  : find text within the document"},
    {20, 12, PanelStyle::Box, ShownWhen::Always, "<R>epeat: repeat last find operation"},
    {20, 14, PanelStyle::Box, ShownWhen::WithMainMenu, "Alt-0   : move to main menu"},
    {20, 16, PanelStyle::Box, ShownWhen::WithMainMenu, "Alt-1 .. Alt-9 : move directly to main"},
    {37, 17, PanelStyle::Box, ShownWhen::WithMainMenu, "menu picks"},
    {20, 14, PanelStyle::Box, ShownWhen::WithoutMainMenu, "Home    : go to start of document"},
    {20, 16, PanelStyle::Box, ShownWhen::WithoutMainMenu, "End     : go to end of document"},
    {19, 19, PanelStyle::Box, ShownWhen::Always, "Colors: run program with parameter of 0..18"},
    {31, 20, PanelStyle::Box, ShownWhen::Always, "for different colors"},
    {26, 22, PanelStyle::Heading, ShownWhen::Always, "- Press any key to exit help -"},
};

// Always has no case of its own and takes the default; a new value without a case would be shown
// every time.
static bool IsShown(const ViewerState& state, ShownWhen when) {
    switch (when) {
    case ShownWhen::WithMainMenu: return HasMainMenu(state);
    case ShownWhen::WithoutMainMenu: return !HasMainMenu(state);
    case ShownWhen::FileAllowed: return state.FileAllowed;
    default: return true;
    }
}

// Order matters: the box is filled with spaces first, which would wipe out any text written before
// it.
void DrawHelpPanel(const ViewerState& state) {
    uint8_t background = IsColourDisplay() ? 1 : 0;
    TextAttr boxAttr = MakeAttr(15, background);
    TextAttr headingAttr = MakeAttr(14, background);
    TextAttr shadowAttr = MakeAttr(0, 7);

    for (uint8_t row = BoxTop; row <= BoxBottom; ++row) WriteAt(BoxLeft, row, boxAttr, FillString(' ', BoxWidth));
    ShortString shade = FillString(ShadowCharacter, 1);
    // The shadow falls to the left: column 14, starting one row below the box's top.
    for (uint8_t row = BoxTop + 1; row <= BoxBottom; ++row) WriteAt(BoxLeft - 1, row, shadowAttr, shade);
    // As wide as the box but begun one column earlier, so row 23 is shaded from column 14 to 63
    // and column 64 stays as it was.
    WriteAt(BoxLeft - 1, BoxBottom + 1, shadowAttr, FillString(ShadowCharacter, BoxWidth));

    for (const PanelText& text : PanelTexts) {
        if (!IsShown(state, text.When)) continue;
        TextAttr attr = text.Style == PanelStyle::Heading ? headingAttr : boxAttr;
        WriteAt(text.Column, text.Row, attr, MakeShortString(text.Text));
    }
}

// The panel and its shadow stay within rows 3 to 23, inside the page's rows 2 to 24, so redrawing
// the page removes them without touching the title bar or row 25.
void ShowHelp(ViewerState& state) {
    DrawHelpPanel(state);
    // Every byte of the closing key goes, so an arrow does not scroll afterwards.
    WaitForKeyAndDrain();

    // The same lines come back, drawn afresh from the top line.
    DrawPageFrom(state, TopLine(state));
}
