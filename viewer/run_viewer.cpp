#include "viewer/run_viewer.h"

#include "format/document_text.h"
#include "platform/console.h"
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

constexpr uint8_t KeySpace = 32;

// The title line and print permission come from the first byte.
static void ReadTitleLine(ViewerState& state) {
    if (state.TextLength == 0 || !StartsTitleLine(TextByte(state, 1))) return;
    state.FileAllowed = TextByte(state, 1) == 'f';
    state.PrintAllowed = TextByte(state, 1) == 'p';
    // A title line without a CR takes the whole text.
    uint32_t p = 1;
    while (p <= state.TextLength && TextByte(state, static_cast<uint16_t>(p)) != LineEnd) ++p;
    state.TextStart = static_cast<uint16_t>(p > state.TextLength ? p : p + 1);
}

bool StartViewer(ViewerState& state, const DocumentSource& document) {
    state.SearchText = ShortString();
    state.StartupAttr = ConsoleAttr();
    ConsoleSetTextMode();
    state.DisplayKind = DisplayKindNow();
    BlinkOff(state.DisplayKind);
    if (!ChooseColours(state, document.Settings.Colours)) return false;
    CursorOff();
    state.PageLength = 66;
    state.InsertMode = true;

    state.Text = document.Text;
    state.TextLength = SafeTextLength(document.Settings.StoredLength, document.Capacity);
    state.LeftMargin = document.Settings.LeftMargin;
    state.TextStart = 1;
    state.PrintAllowed = state.FileAllowed = false;
    ReadTitleLine(state);
    state.LastFound = state.TextStart - 1;
    BuildLineIndex(state);

    // Without a title line row 1 stays as the mode switch left it.
    if (state.TextStart > 1) DrawTitleBar(state);
    DrawStatusLine(state);
    state.DrawPos = state.TextStart;
    state.BottomLine = 0;
    DrawPage(state);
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
    if (state.BottomLine + PageRows - 1 <= state.LineCount) {
        state.DrawPos = state.LineIndex[state.BottomLine];
        state.BottomLine -= 1;
    } else {
        state.BottomLine = state.LineCount - PageRows;
        state.DrawPos = state.LineIndex[state.LineCount - PageRows + 1];
    }
    DrawPage(state);
}

// The old top line becomes the bottom line, or the first page comes.
static void PageUp(ViewerState& state, uint8_t) {
    constexpr uint16_t Step = 2 * PageRows - 1;
    if (state.BottomLine <= Step) {
        state.BottomLine = 0;
        state.DrawPos = state.LineIndex[1];
    } else {
        state.BottomLine -= Step;
        state.DrawPos = state.LineIndex[state.BottomLine + 1];
    }
    DrawPage(state);
}

static void GoToStart(ViewerState& state, uint8_t) {
    state.DrawPos = state.LineIndex[1];
    state.BottomLine = 0;
    DrawPage(state);
}

static void GoToEnd(ViewerState& state, uint8_t) {
    if (state.LineCount <= PageRows) return;
    state.BottomLine = state.LineCount - PageRows;
    state.DrawPos = state.LineIndex[state.LineCount - PageRows + 1];
    DrawPage(state);
}

static void Help(ViewerState& state, uint8_t) { ShowHelp(state); }

static void Print(ViewerState& state, uint8_t) {
    if (!state.PrintAllowed && !state.FileAllowed) return;
    PrintDocument(state);
    DrawStatusLine(state);
}

// A key's code after upper-casing, the action and the argument it is given.
using KeyAction = void (*)(ViewerState& state, uint8_t argument);
struct KeyBinding {
    uint8_t Code;
    uint8_t Argument;
    KeyAction Action;  // none for Esc, which ends the key loop
};

// Extended keys (scan codes) and Space. Alt-F9, Alt-F1, Alt-F2, Alt-F10,
// Ctrl-F10, Alt-F8, Ctrl-PgDn and Alt-1 to Alt-3 arrive here upper-cased as
// the codes of Down, Up, PgUp, PgDn, Home, End, Shift-F3 and Shift-F5 to F7.
constexpr KeyBinding ExtendedKeys[] = {
    {ScanDown, 0, LineDown},      {KeySpace, 0, LineDown},   {ScanUp, 0, LineUp},
    {ScanPgDn, 0, PageDown},      {ScanPgUp, 0, PageUp},     {ScanHome, 0, GoToStart},
    {ScanCtrlPgUp, 0, GoToStart}, {ScanEnd, 0, GoToEnd},     {ScanShiftF3, 0, GoToEnd},
    {ScanF1, 0, Help},            {ScanAlt0, 0, MainMenuKey}, {ScanShiftF5, 1, MainMenuKey},
    {ScanShiftF6, 2, MainMenuKey}, {ScanShiftF7, 3, MainMenuKey}, {ScanAlt1 + 3, 4, MainMenuKey},
    {ScanAlt1 + 4, 5, MainMenuKey}, {ScanAlt1 + 5, 6, MainMenuKey}, {ScanAlt1 + 6, 7, MainMenuKey},
    {ScanAlt1 + 7, 8, MainMenuKey}, {ScanAlt9, 9, MainMenuKey},
};

// Ordinary keys, letters upper-cased.
constexpr KeyBinding OrdinaryKeys[] = {
    {KeyEsc, 0, nullptr},
    {'1', '1', MenuDigitKey}, {'2', '2', MenuDigitKey}, {'3', '3', MenuDigitKey},
    {'4', '4', MenuDigitKey}, {'5', '5', MenuDigitKey}, {'6', '6', MenuDigitKey},
    {'7', '7', MenuDigitKey}, {'8', '8', MenuDigitKey}, {'9', '9', MenuDigitKey},
    {'F', 'F', FindOrRepeat}, {'R', 'R', FindOrRepeat}, {'P', 0, Print},
};

template <unsigned Count>
static const KeyBinding* FindBinding(const KeyBinding (&table)[Count], uint8_t code) {
    for (const KeyBinding& binding : table)
        if (binding.Code == code) return &binding;
    return nullptr;
}

bool HandleKey(ViewerState& state, BiosKey key) {
    uint8_t code = UpperCaseByte(key.Code);
    const KeyBinding* binding = key.Extended || code == KeySpace ? FindBinding(ExtendedKeys, code)
                                                                 : FindBinding(OrdinaryKeys, code);
    if (binding == nullptr) return true;  // keys the tables do not list do nothing
    if (binding->Action == nullptr) return false;
    binding->Action(state, binding->Argument);
    return true;
}

void ExitViewer(ViewerState& state) {
    BlinkOn(state.DisplayKind);
    ConsoleSetAttr(state.StartupAttr);
    for (uint8_t row = 1; row <= LastRow; ++row) WriteAt(1, row, state.StartupAttr, FillString(' ', LastColumn));
    MoveCursor(1, 1);
    CursorOn();
}

int RunViewer(ViewerState& state, const DocumentSource& document) {
    if (!StartViewer(state, document)) return 1;
    for (;;) {
        DrawPositionIndicator(state);
        if (!HandleKey(state, ReadKeyExt())) break;
    }
    ExitViewer(state);
    return 0;
}
