// SPDX-License-Identifier: MIT
#include "pty_screen.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vterm.h>

// Runs a program on a pseudo-terminal and keeps a libvterm terminal in step with its output. Start
// forks the child and keeps the Master side; ReadOutput reads from it, adds the bytes to Written
// and passes them to libvterm, which calls back into SetTermProperty and ForwardReply while it
// parses. There is no reader thread: the screen moves on only inside a wait or Feed. Child,
// ExitStatus and PtyClosed are separate states, as the terminal may close before or after the
// program ends.
extern char** environ;

// The monotonic clock keeps deadlines right when the system time is set. For example, 2 s and
// 345678901 ns give 2345.
static int64_t NowMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

static int SetTermProperty(VTermProp property, VTermValue* value, void* user) {
    if (property == VTERM_PROP_ALTSCREEN || property == VTERM_PROP_CURSORVISIBLE)
        static_cast<PtyScreen*>(user)->NoteProperty(property, value->boolean != 0);
    else if (property == VTERM_PROP_TITLE)
        static_cast<PtyScreen*>(user)->NoteTitle(value->string != nullptr ? value->string : "");
    // libvterm keeps a new property value only when the callback accepts it, so properties not
    // noted here are accepted too.
    return 1;
}

// The slots go by position, and the fourth is settermprop. libvterm keeps the pointer, so the
// table must outlive every terminal.
static const VTermScreenCallbacks ScreenCallbacks = {
    nullptr, nullptr, nullptr, SetTermProperty, nullptr, nullptr, nullptr, nullptr,
};

PtyScreen::PtyScreen(int columns, int rows) : Columns(columns), Rows(rows) {
    Terminal = vterm_new(rows, columns);
    vterm_set_utf8(Terminal, 1);
    vterm_output_set_callback(Terminal, ForwardReply, this);
    Screen = vterm_obtain_screen(Terminal);
    // Without this libvterm refuses the switch to the alternate screen, and OnAlternateScreen
    // would stay false.
    vterm_screen_enable_altscreen(Screen, 1);
    vterm_screen_set_callbacks(Screen, &ScreenCallbacks, this);
    vterm_screen_reset(Screen, 1);
    EnvironmentChanges["TERM"] = "xterm-256color";
    EnvironmentRemovals = {"COLORTERM", "TMUX", "NO_COLOR"};
}

PtyScreen::~PtyScreen() {
    // An ExitStatus of 0 or more means WaitForExit has already reaped the child; its process
    // number may by now belong to another process.
    if (Child > 0 && ExitStatus < 0) {
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
    }
    if (Master >= 0) close(Master);
    vterm_free(Terminal);
}

void PtyScreen::NoteProperty(int property, bool value) {
    if (property == VTERM_PROP_ALTSCREEN) AlternateScreen = value;
    else CursorShown = value;
}

void PtyScreen::NoteTitle(const char* title) { Title = title; }

void PtyScreen::SetEnvironment(const std::string& name, const std::string& value) {
    EnvironmentChanges[name] = value;
}

// Start adds every entry of EnvironmentChanges after filtering, so the name must leave that map as
// well. A later SetEnvironment wins over the removal, which only filters inherited entries.
void PtyScreen::UnsetEnvironment(const std::string& name) {
    EnvironmentChanges.erase(name);
    EnvironmentRemovals.push_back(name);
}

void PtyScreen::SetWorkingDirectory(const std::string& directory) { WorkingDirectory = directory; }

bool PtyScreen::Start(const std::vector<std::string>& arguments) {
    // One object runs one program: Child keeps its number after the program ends, so a second
    // Start is refused. After a failed fork Child is -1 and Start may be tried again.
    if (arguments.empty() || Child > 0) return false;
    // Everything the child needs is made before the fork.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        // An inherited name that is also in EnvironmentChanges is dropped, so the child never gets
        // two entries for it. A CORVANE_ variable set by the test survives, since the prefix is
        // tested on inherited entries only.
        bool removed = name.rfind("CORVANE_", 0) == 0 || EnvironmentChanges.count(name) > 0;
        for (const std::string& removal : EnvironmentRemovals) removed = removed || name == removal;
        if (!removed) environment.push_back(text);
    }
    for (const auto& [name, value] : EnvironmentChanges) environment.push_back(name + "=" + value);
    std::vector<char*> environmentPointers, argumentPointers;
    // The pointers lead into the strings themselves, so environment must not grow or change from
    // here to the exec.
    for (std::string& entry : environment) environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    std::vector<std::string> argumentCopies = arguments;
    for (std::string& argument : argumentCopies) argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);

    winsize size = {};
    size.ws_col = static_cast<unsigned short>(Columns);
    size.ws_row = static_cast<unsigned short>(Rows);
    Child = forkpty(&Master, nullptr, nullptr, &size);
    if (Child < 0) return false;
    if (Child == 0) {
        if (!WorkingDirectory.empty() && chdir(WorkingDirectory.c_str()) != 0) _exit(126);
        // execvp takes both the environment and PATH from environ, so a PATH set by the test also
        // decides where the program is found.
        environ = environmentPointers.data();
        execvp(argumentPointers[0], argumentPointers.data());
        // _exit skips the exit handlers and stdio buffers copied from the test process. The
        // parent's Start has returned true by then, so a failed exec shows only as 127 from
        // WaitForExit.
        _exit(127);
    }
    fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
    return true;
}

void PtyScreen::WriteToProgram(const char* bytes, size_t count) {
    // Before Start there is no Master and the bytes are dropped, which is also the fate of replies
    // to queries in text given to Feed.
    while (count > 0 && Master >= 0) {
        ssize_t put = write(Master, bytes, count);
        if (put < 0 && (errno == EINTR || errno == EAGAIN)) {
            pollfd room = {Master, POLLOUT, 0};
            poll(&room, 1, 100);
            continue;
        }
        if (put <= 0) return;
        // A write may take only part: if 4 of 10 bytes went, the next round sends the other 6.
        bytes += put;
        count -= static_cast<size_t>(put);
    }
}

// Answers to the program's queries (device attributes, cursor reports) go back to it.
void PtyScreen::ForwardReply(const char* bytes, size_t count, void* user) {
    PtyScreen* screen = static_cast<PtyScreen*>(user);
    if (screen->Answers) screen->WriteToProgram(bytes, count);
}

void PtyScreen::Send(const std::string& bytes) { WriteToProgram(bytes.data(), bytes.size()); }

void PtyScreen::Feed(const std::string& bytes) {
    Written += bytes;
    vterm_input_write(Terminal, bytes.data(), bytes.size());
}

void PtyScreen::SendSignal(int signal) {
    if (Child > 0 && ExitStatus < 0) kill(Child, signal);
}

// Before Start only the emulator and the stored size change, and forkpty later takes that size.
void PtyScreen::Resize(int columns, int rows) {
    Columns = columns;
    Rows = rows;
    vterm_set_size(Terminal, rows, columns);
    winsize size = {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    if (Master >= 0) ioctl(Master, TIOCSWINSZ, &size);
}

bool PtyScreen::Modes(termios& modes) const { return Master >= 0 && tcgetattr(Master, &modes) == 0; }

// Waits up to milliseconds for output and feeds what came to the screen;
// false when nothing came.
bool PtyScreen::ReadOutput(int milliseconds) {
    if (Master < 0 || PtyClosed) return false;
    pollfd ready = {Master, POLLIN, 0};
    // A timeout and an interrupted poll both return false but leave PtyClosed unset, so callers
    // can try again.
    if (poll(&ready, 1, milliseconds) <= 0) return false;
    char bytes[8192];
    ssize_t got = read(Master, bytes, sizeof(bytes));
    // True without new bytes: the terminal is still open, and the caller goes round again.
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    // EIO: every holder of the terminal's other side has closed it.
    if (got <= 0) {
        PtyClosed = true;
        return false;
    }
    Written.append(bytes, static_cast<size_t>(got));
    vterm_input_write(Terminal, bytes, static_cast<size_t>(got));
    return true;
}

bool PtyScreen::WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    int64_t deadline = NowMilliseconds() + milliseconds;
    for (;;) {
        // The condition comes before the deadline and PtyClosed, so a wait of 0 ms still tests the
        // screen once, and output read just before the close still counts.
        if (condition()) return true;
        int64_t left = deadline - NowMilliseconds();
        if (left <= 0 || PtyClosed) return false;
        ReadOutput(static_cast<int>(left));
    }
}

bool PtyScreen::WaitForText(const std::string& text, int milliseconds) {
    return WaitUntil([&] { return ScreenText().find(text) != std::string::npos; }, milliseconds);
}

bool PtyScreen::WaitForRow(int row, const std::string& text, int milliseconds) {
    return WaitUntil([&] { return RowText(row).find(text) != std::string::npos; }, milliseconds);
}

void PtyScreen::WaitForQuiet(int quietMilliseconds) {
    while (ReadOutput(quietMilliseconds)) {
    }
}

// The lead byte carries the top bits and each further byte six more: 0x2500 gives E2 94 80.
static void AppendUtf8(std::string& text, uint32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | codePoint >> 6);
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | codePoint >> 12);
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | codePoint >> 18);
        text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

static ScreenColour ColourOf(const VTermScreen* screen, VTermColor colour, bool foreground) {
    ScreenColour result;
    result.Default = foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour);
    result.Indexed = VTERM_COLOR_IS_INDEXED(&colour);
    if (result.Indexed) result.Index = colour.indexed.idx;
    // The conversion overwrites the colour with plain RGB, so the default flag and the palette
    // index have to be read before it.
    vterm_screen_convert_color_to_rgb(screen, &colour);
    result.Red = colour.rgb.red;
    result.Green = colour.rgb.green;
    result.Blue = colour.rgb.blue;
    return result;
}

ScreenCell PtyScreen::CellAt(int column, int row) const {
    ScreenCell result;
    VTermScreenCell cell;
    // A position outside the screen gives an empty Text, which tells it from a blank cell, whose
    // Text is a space.
    if (column < 1 || row < 1 || column > Columns || row > Rows ||
        vterm_screen_get_cell(Screen, VTermPos{row - 1, column - 1}, &cell) == 0)
        return result;
    // A cell may hold a base character and combining marks; the list ends at a 0 or when the array
    // is full.
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) AppendUtf8(result.Text, cell.chars[i]);
    if (result.Text.empty()) result.Text.push_back(' ');
    result.Foreground = ColourOf(Screen, cell.fg, true);
    result.Background = ColourOf(Screen, cell.bg, false);
    result.Bold = cell.attrs.bold;
    result.Blink = cell.attrs.blink;
    result.Reverse = cell.attrs.reverse;
    result.Underline = cell.attrs.underline != 0;
    return result;
}

std::string PtyScreen::RowText(int row) const {
    std::string text;
    for (int column = 1; column <= Columns; ++column) {
        VTermScreenCell cell;
        vterm_screen_get_cell(Screen, VTermPos{row - 1, column - 1}, &cell);
        // The right half of a wide character holds (uint32_t)-1.
        if (cell.chars[0] == static_cast<uint32_t>(-1)) continue;
        text += CellAt(column, row).Text;
    }
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Rows are joined by line feeds, so WaitForText does not find a text that wraps from one row to
// the next.
std::string PtyScreen::ScreenText() const {
    std::string text;
    for (int row = 1; row <= Rows; ++row) text += RowText(row) + (row < Rows ? "\n" : "");
    return text;
}

int PtyScreen::CursorColumn() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(Terminal), &position);
    return position.col + 1;
}

int PtyScreen::CursorRow() const {
    VTermPos position;
    vterm_state_get_cursorpos(vterm_obtain_state(Terminal), &position);
    return position.row + 1;
}

int PtyScreen::WaitForExit(int milliseconds) {
    if (Child <= 0) return -1;
    int64_t deadline = NowMilliseconds() + milliseconds;
    // The loop reads output while it waits, or a program with much to write would block on a full
    // terminal buffer and never end. Once ExitStatus is set, a later call skips the loop and
    // returns the same value.
    while (ExitStatus < 0) {
        int status = 0;
        if (waitpid(Child, &status, WNOHANG) == Child) {
            // A program ended by SIGKILL, signal 9, gives 137.
            ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        int64_t left = deadline - NowMilliseconds();
        if (left <= 0) return -1;
        int slice = static_cast<int>(left < 20 ? left : 20);
        // Short slices: the program may end before, or without, closing its
        // side of the terminal (a child of its own may hold it).
        if (PtyClosed) poll(nullptr, 0, slice);
        else ReadOutput(slice);
    }
    // What is still in the terminal's buffer.
    while (ReadOutput(50)) {
    }
    return ExitStatus;
}
