// SPDX-License-Identifier: MIT
// The terminal presenter on arbitrary screens, terminals and changes: its
// output goes into libvterm, and after every sync the emulated terminal
// must show exactly what video memory holds (video_memory_on_screen.h), on
// a terminal with background colour erase and on one without. The
// input: the terminal's columns and rows, a byte of switches (TMUX set),
// the values of TERM and COLORTERM each ended by NUL, then changes, each an
// operation byte and its operands: cells written, a console scroll of a
// window, text through the console, the blink switch, the cursor, the
// border colour, a bell, a full repaint, a sync. A last sync ends the input.
#include <stdint.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "format/short_string.h"
#include "fuzz_check.h"
#include "platform/bios_video.h"
#include "platform/console.h"
#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/screen.h"
#include "platform/video_memory.h"
#include "video_memory_on_screen.h"

constexpr int MostColumns = 140, MostRows = 60;
constexpr size_t MostTermLength = 32;

// The operands of the changes, read past the end as zeros.
class Operands {
public:
    Operands(const uint8_t* data, size_t size) : Data(data), Size(size) {}
    bool AtEnd() const { return Position >= Size; }
    uint8_t Next() { return Position < Size ? Data[Position++] : 0; }
    // A value from 1 to limit.
    uint8_t From1(uint8_t limit) { return static_cast<uint8_t>(Next() % limit + 1); }
    std::string Text(size_t most) {
        std::string text;
        while (!AtEnd() && text.size() < most && Data[Position] != 0) text += static_cast<char>(Data[Position++]);
        Next();
        return text;
    }

private:
    const uint8_t* Data;
    size_t Size, Position = 0;
};

// A terminal without background colour erase (screen, tmux) fills what it
// erases or scrolls in with its default background, where libvterm takes
// the current one: for such a terminal each erase and scroll reaches
// libvterm with the default background set and the pen saved around it.
static std::string WithoutBackgroundErase(const std::string& output) {
    std::string shown;
    for (size_t i = 0; i < output.size();) {
        size_t length = 1;
        bool fills = false;
        if (output[i] == '\x1b' && i + 1 < output.size() && (output[i + 1] == 'D' || output[i + 1] == 'M')) {
            length = 2, fills = true;
        } else if (output[i] == '\x1b' && i + 1 < output.size() && output[i + 1] == '[') {
            size_t end = i + 2;
            while (end < output.size() && (output[end] < 0x40 || output[end] > 0x7E)) ++end;
            if (end < output.size()) length = end + 1 - i, fills = strchr("JKXLMST@P", output[end]) != nullptr;
        }
        std::string piece = output.substr(i, length);
        shown += fills ? "\x1b" "7\x1b[49m" + piece + "\x1b" "8" : piece;
        i += length;
    }
    return shown;
}

// Sends a sync's output through the socket into the emulated terminal.
static void SyncAndCheck(int receiving, PtyScreen& screen, const TerminalShape& shape, bool backgroundErase) {
    SyncPresenter();
    static char bytes[1 << 18];
    std::string output;
    ssize_t got;
    while ((got = recv(receiving, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) output.append(bytes, got);
    screen.Feed(backgroundErase ? output : WithoutBackgroundErase(output));
    std::vector<std::string> differences = ScreenDifferences(screen, shape);
    for (const std::string& difference : differences) fprintf(stderr, "%s\n", difference.c_str());
    FUZZ_CHECK(differences.empty(), "the terminal does not show video memory");
}

static void WriteCells(Operands& operands) {
    uint8_t column = operands.From1(ScreenColumns), row = operands.From1(ScreenRows);
    uint8_t attr = operands.Next(), count = operands.From1(ScreenColumns);
    if (count > ScreenColumns + 1 - column) count = static_cast<uint8_t>(ScreenColumns + 1 - column);
    std::string characters;
    while (characters.size() < count) characters += static_cast<char>(operands.Next());
    WriteVideoCells(CellOffset(column, row), reinterpret_cast<const uint8_t*>(characters.data()), count, attr);
}

// A one-line scroll of a window, as the page area and the help box make.
static void ScrollWindow(Operands& operands) {
    uint8_t left = operands.From1(ScreenColumns), top = operands.From1(ScreenRows);
    uint8_t right = operands.From1(ScreenColumns), bottom = operands.From1(ScreenRows);
    uint8_t attr = operands.Next(), choice = operands.Next();
    if (right < left || bottom < top) return;
    ConsoleSetWindow(left, top, right, bottom);
    ConsoleSetAttr(attr);
    ConsoleGotoXY(1, static_cast<uint8_t>(choice % (bottom - top + 1) + 1));
    if (choice & 0x80) ConsoleDeleteLine();
    else ConsoleInsertLine();
    ConsoleSetWindow(1, 1, ScreenColumns, ScreenRows);
}

// Text through the console, which wraps and scrolls the whole screen at its bottom.
static void WriteConsoleText(Operands& operands) {
    uint8_t column = operands.From1(ScreenColumns), row = operands.From1(ScreenRows);
    ConsoleSetAttr(operands.Next());
    ConsoleGotoXY(column, row);
    ConsoleWrite(MakeShortString(operands.Text(255).c_str()));
}

static void PlaceCursor(Operands& operands) {
    uint8_t start = operands.Next() & 0x3F, end = operands.Next() & 0x1F;
    BiosSetCursorShape(start, end);
    ScreenPosition position;
    position.Column = operands.From1(ScreenColumns);
    position.Row = operands.From1(ScreenRows);
    BiosSetCursorPosition(position);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    TerminalShape shape;
    shape.Columns = data[0] % MostColumns + 1;
    shape.Rows = data[1] % MostRows + 1;
    bool insideTmux = data[2] & 1;
    Operands operands(data + 3, size - 3);
    std::string term = operands.Text(MostTermLength), colourTerm = operands.Text(MostTermLength);

    int ends[2];
    FUZZ_CHECK(socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0, "no socket pair");
    // Room for the largest sync, so that the presenter's write never waits.
    int room = 1 << 20;
    setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    StartConsole();
    BiosSetTextMode();
    ClearVideoMemory(0x07);
    TerminalKind kind;
    kind.Term = term.c_str();
    kind.ColourTerm = colourTerm.c_str();
    kind.InsideTmux = insideTmux;
    kind.Columns = static_cast<uint16_t>(shape.Columns);
    kind.Rows = static_cast<uint16_t>(shape.Rows);
    StartPresenterOn(ends[0], kind);
    shape.TrueColour = colourTerm == "truecolor" || colourTerm == "24bit";
    bool backgroundErase = !insideTmux && term.compare(0, 6, "screen") != 0 && term.compare(0, 4, "tmux") != 0;
    PtyScreen screen(shape.Columns, shape.Rows);

    while (!operands.AtEnd()) {
        switch (operands.Next() % 9) {
        case 0: WriteCells(operands); break;
        case 1: ScrollWindow(operands); break;
        case 2: WriteConsoleText(operands); break;
        case 3: BiosSetBlinkEnabled(operands.Next() & 1); break;
        case 4: PlaceCursor(operands); break;
        case 5: BiosSetBorderColour(operands.Next() & 0x0F); break;
        case 6: ConsoleBell(); break;
        case 7: RedrawScreen(); break;
        default: SyncAndCheck(ends[1], screen, shape, backgroundErase); break;
        }
    }
    SyncAndCheck(ends[1], screen, shape, backgroundErase);
    StopPresenter();
    close(ends[0]);
    close(ends[1]);
    return 0;
}
