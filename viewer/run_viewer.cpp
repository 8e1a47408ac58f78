// SPDX-License-Identifier: MIT
#include "viewer/run_viewer.h"

#include "format/document_text.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/screen.h"
#include "toolkit/blink.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"
#include "viewer/colour_option.h"
#include "viewer/find.h"
#include "viewer/help.h"
#include "viewer/line_index.h"
#include "viewer/menus.h"
#include "viewer/page_drawing.h"
#include "viewer/print_document.h"
#include "viewer/read_document.h"
#include "viewer/text_without_screen.h"

constexpr uint8_t KeySpace = 32;
constexpr uint8_t KeyCtrlL = 12;

bool StartViewer(ViewerState& state, const DocumentSource& document) {
    state.SearchText = ShortString();
    state.StartupAttr = ConsoleAttr();
    ConsoleSetTextMode();
    state.DisplayKind = DisplayKindNow();
    BlinkOff(state.DisplayKind);
    if (!ChooseColours(state, document.Settings.Colours)) return false;
    // The border around the 80 x 25 cells (on a larger screen, all that lies
    // beyond them) takes the colour of an empty row, so that the page does
    // not float on another.
    BiosSetBorderColour(state.MainAttr >> 4);
    CursorOff();
    state.PageLength = 66;
    state.InsertMode = true;

    ReadDocument(state, document);
    state.LastFound = state.TextStart - 1;
    BuildLineIndex(state);

    // Without a title line row 1 stays as the mode switch left it.
    if (state.TextStart > 1) DrawTitleBar(state);
    DrawStatusLine(state);
    DrawPageFrom(state, 1);
    return true;
}

// Page movements. B is BottomLine, L is LineCount. B is at least 23 whenever
// a key is read, so every index below names an existing LineIndex entry.

static void LineDown(ViewerState& state, uint8_t) {
    if (state.BottomLine >= state.LineCount) return;
    ScrollTextArea(true);
    state.DrawPos = state.LineIndex[state.BottomLine + 1];
    DrawRow(state, LastTextRow, false);
}

// The forced drawing shows the new top line even when the bottom line the
// page then ends with lies past the end of the document.
static void LineUp(ViewerState& state, uint8_t) {
    if (state.BottomLine <= PageRows) return;
    ScrollTextArea(false);
    state.DrawPos = state.LineIndex[state.BottomLine - PageRows];
    state.BottomLine -= 2;
    DrawRow(state, FirstTextRow, true);
}

// The old bottom line becomes the top line, or the last page comes.
static void PageDown(ViewerState& state, uint8_t) {
    if (state.BottomLine >= state.LineCount) return;
    if (state.BottomLine + PageRows - 1 <= state.LineCount) DrawPageFrom(state, state.BottomLine);
    else DrawPageFrom(state, state.LineCount - PageRows + 1);
}

// The old top line becomes the bottom line, or the first page comes.
static void PageUp(ViewerState& state, uint8_t) {
    constexpr uint16_t Step = 2 * PageRows - 1;
    DrawPageFrom(state, state.BottomLine <= Step ? 1 : state.BottomLine - Step + 1);
}

static void GoToStart(ViewerState& state, uint8_t) { DrawPageFrom(state, 1); }

static void GoToEnd(ViewerState& state, uint8_t) {
    if (state.LineCount <= PageRows) return;
    DrawPageFrom(state, state.LineCount - PageRows + 1);
}

static void Help(ViewerState& state, uint8_t) { ShowHelp(state); }

static void Print(ViewerState& state, uint8_t) {
    if (!state.PrintAllowed && !state.FileAllowed) return;
    PrintDocument(state);
    DrawStatusLine(state);
}

// For a screen damaged from outside: every cell shown again, not only the changes.
static void Redraw(ViewerState&, uint8_t) { RedrawScreen(); }

// What a key does: Quit ends the key loop, every other command runs its routine.
enum class KeyCommand : uint8_t { Quit, LineDown, LineUp, PageDown, PageUp, GoToStart, GoToEnd, Help, MainMenu,
                                  MenuDigit, Find, Print, Redraw };

// The routine of each command, in the order of KeyCommand. The bindings hold
// commands rather than routines: bytes cost the viewer's image less than pointers.
using KeyAction = void (*)(ViewerState& state, uint8_t argument);
constexpr KeyAction Actions[] = {nullptr, LineDown, LineUp,      PageDown,     PageUp,       GoToStart, GoToEnd,
                                 Help,    MainMenuKey, MenuDigitKey, FindOrRepeat, Print,     Redraw};
static_assert(sizeof Actions / sizeof Actions[0] == static_cast<unsigned>(KeyCommand::Redraw) + 1);

// A key's code after upper-casing, its command and the argument the routine is given.
struct KeyBinding {
    uint8_t Code;
    uint8_t Argument;
    KeyCommand Command;
};

// Extended keys (scan codes) and Space. Alt-F9, Alt-F1, Alt-F2, Alt-F10,
// Ctrl-F10, Alt-F8, Ctrl-PgDn and Alt-1 to Alt-3 arrive here upper-cased as
// the codes of Down, Up, PgUp, PgDn, Home, End, Shift-F3 and Shift-F5 to F7.
constexpr KeyBinding ExtendedKeys[] = {
    {ScanDown, 0, KeyCommand::LineDown},      {KeySpace, 0, KeyCommand::LineDown},
    {ScanUp, 0, KeyCommand::LineUp},          {ScanPgDn, 0, KeyCommand::PageDown},
    {ScanPgUp, 0, KeyCommand::PageUp},        {ScanHome, 0, KeyCommand::GoToStart},
    {ScanCtrlPgUp, 0, KeyCommand::GoToStart}, {ScanEnd, 0, KeyCommand::GoToEnd},
    {ScanShiftF3, 0, KeyCommand::GoToEnd},    {ScanF1, 0, KeyCommand::Help},
    {ScanAlt0, 0, KeyCommand::MainMenu},      {ScanShiftF5, 1, KeyCommand::MainMenu},
    {ScanShiftF6, 2, KeyCommand::MainMenu},   {ScanShiftF7, 3, KeyCommand::MainMenu},
    {ScanAlt1 + 3, 4, KeyCommand::MainMenu},  {ScanAlt1 + 4, 5, KeyCommand::MainMenu},
    {ScanAlt1 + 5, 6, KeyCommand::MainMenu},  {ScanAlt1 + 6, 7, KeyCommand::MainMenu},
    {ScanAlt1 + 7, 8, KeyCommand::MainMenu},  {ScanAlt9, 9, KeyCommand::MainMenu},
};

// Ordinary keys, letters upper-cased. Beside the PC keys, the ones terminal
// users know from less and man: q leaves, / finds, n repeats, Ctrl-L redraws.
constexpr KeyBinding OrdinaryKeys[] = {
    {KeyEsc, 0, KeyCommand::Quit},     {'Q', 0, KeyCommand::Quit},        {KeyCtrlL, 0, KeyCommand::Redraw},
    {'1', '1', KeyCommand::MenuDigit}, {'2', '2', KeyCommand::MenuDigit}, {'3', '3', KeyCommand::MenuDigit},
    {'4', '4', KeyCommand::MenuDigit}, {'5', '5', KeyCommand::MenuDigit}, {'6', '6', KeyCommand::MenuDigit},
    {'7', '7', KeyCommand::MenuDigit}, {'8', '8', KeyCommand::MenuDigit}, {'9', '9', KeyCommand::MenuDigit},
    {'F', 'F', KeyCommand::Find},      {'R', 'R', KeyCommand::Find},      {'P', 0, KeyCommand::Print},
    {'/', 'F', KeyCommand::Find},      {'N', 'R', KeyCommand::Find},
};

static const KeyBinding* FindBinding(const KeyBinding* table, unsigned count, uint8_t code) {
    for (unsigned i = 0; i < count; ++i)
        if (table[i].Code == code) return &table[i];
    return nullptr;
}

bool HandleKey(ViewerState& state, BiosKey key) {
    uint8_t code = UpperCaseByte(key.Code);
    const KeyBinding* binding = key.Extended || code == KeySpace
                                    ? FindBinding(ExtendedKeys, sizeof ExtendedKeys / sizeof ExtendedKeys[0], code)
                                    : FindBinding(OrdinaryKeys, sizeof OrdinaryKeys / sizeof OrdinaryKeys[0], code);
    if (binding == nullptr) return true;  // keys the tables do not list do nothing
    if (binding->Command == KeyCommand::Quit) return false;
    Actions[static_cast<uint8_t>(binding->Command)](state, binding->Argument);
    return true;
}

void ExitViewer(ViewerState& state) {
    BlinkOn(state.DisplayKind);
    BiosSetBorderColour(state.StartupAttr >> 4);
    ConsoleSetAttr(state.StartupAttr);
    for (uint8_t row = 1; row <= LastRow; ++row) WriteAt(1, row, state.StartupAttr, FillString(' ', LastColumn));
    MoveCursor(1, 1);
    CursorOn();
}

int RunViewer(ViewerState& state, const DocumentSource& document) {
    if (!ScreenShown()) return ShowWithoutScreen(state, document);
    if (!StartViewer(state, document)) return 1;
    for (;;) {
        DrawPositionIndicator(state);
        if (!HandleKey(state, ReadKeyExt())) break;
    }
    ExitViewer(state);
    return 0;
}
