// SPDX-License-Identifier: MIT
// PtyScreen: runs a program in a pseudo-terminal and reads its screen through
// libvterm, for end-to-end tests.
//
//   PtyScreen screen;                              // 80 x 25, TERM=xterm-256color
//   screen.SetEnvironment("COLORTERM", "truecolor");
//   ASSERT_TRUE(screen.Start({ViewerPath, "3"}));
//   ASSERT_TRUE(screen.WaitForText("Chapter 1"));   // anywhere on the screen
//   screen.Send("\x1b[6~");                        // PgDn, as xterm sends it
//   ASSERT_TRUE(screen.WaitForRow(2, "Chapter 2"));
//   EXPECT_EQ(screen.CellAt(1, 1).Background.Index, 7);
//   screen.Send("\x1b");                           // Esc (a lone ESC)
//   EXPECT_EQ(screen.WaitForExit(), 0);
//   EXPECT_FALSE(screen.OnAlternateScreen());
//
// Rows and columns count from 1. Every wait reads the program's output as it
// comes (poll on the pty, no sleeps) and ends as soon as its condition holds,
// or fails after the timeout. The child's environment is the test's own with
// TERM=xterm-256color and without COLORTERM, TMUX and any CORVANE_ variable;
// SetEnvironment and UnsetEnvironment change it before Start.
#pragma once
#include <stdint.h>
#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;

constexpr int DefaultWaitMilliseconds = 5000;

struct ScreenColour {
    bool Default = false;  // the terminal's own default colour: the program set none
    bool Indexed = false;  // set as a palette colour (SGR 30-37, 90-97, 40-47, 100-107, 38;5)
    uint8_t Index = 0;     // the palette index when Indexed
    uint8_t Red = 0, Green = 0, Blue = 0;  // as shown (libvterm's palette for an indexed colour)
};

struct ScreenCell {
    std::string Text;  // the character in UTF-8; a space for an empty cell
    ScreenColour Foreground, Background;
    bool Bold = false, Blink = false, Reverse = false, Underline = false;
};

class PtyScreen {
public:
    explicit PtyScreen(int columns = 80, int rows = 25);
    ~PtyScreen();  // a program still running is killed
    PtyScreen(const PtyScreen&) = delete;
    PtyScreen& operator=(const PtyScreen&) = delete;

    void SetEnvironment(const std::string& name, const std::string& value);
    void UnsetEnvironment(const std::string& name);
    void SetWorkingDirectory(const std::string& directory);
    // Whether the terminal answers the program's queries (status and cursor
    // reports, device attributes), as terminals do; true unless set.
    void AnswerQueries(bool answer) { Answers = answer; }
    // Starts arguments[0] (looked up along PATH when it has no '/'). False when it cannot.
    bool Start(const std::vector<std::string>& arguments);

    // Bytes as typed: key sequences, "\r" for Enter, "\x1b" for Esc.
    void Send(const std::string& bytes);
    // Shows bytes as if the program had written them (for output made in the test itself).
    void Feed(const std::string& bytes);
    void SendSignal(int signal);
    // Changes the terminal's size; the program gets SIGWINCH.
    void Resize(int columns, int rows);
    // The terminal's modes as they stand, also after the program has ended.
    // False before Start.
    bool Modes(termios& modes) const;

    bool WaitUntil(const std::function<bool()>& condition, int milliseconds = DefaultWaitMilliseconds);
    bool WaitForText(const std::string& text, int milliseconds = DefaultWaitMilliseconds);
    // Waits until row holds text (anywhere in it).
    bool WaitForRow(int row, const std::string& text, int milliseconds = DefaultWaitMilliseconds);
    // Reads output until none has come for quietMilliseconds (for measuring, not for tests).
    void WaitForQuiet(int quietMilliseconds);

    std::string RowText(int row) const;  // UTF-8, trailing spaces removed
    std::string ScreenText() const;      // every row, joined with '\n'
    ScreenCell CellAt(int column, int row) const;
    bool OnAlternateScreen() const { return AlternateScreen; }
    bool CursorVisible() const { return CursorShown; }
    // The window title the program last set (OSC 0 or 2); empty before.
    const std::string& WindowTitle() const { return Title; }
    int CursorColumn() const;
    int CursorRow() const;

    // Waits for the program to end and reads all it wrote: its exit code, 128
    // + the number of the signal that ended it, or -1 when it still runs.
    int WaitForExit(int milliseconds = DefaultWaitMilliseconds);
    // Every byte the program has written to the terminal so far.
    const std::string& Output() const { return Written; }
    // The program's process (for measuring it while it runs); -1 before Start.
    pid_t ProcessId() const { return Child; }

    // For libvterm's callbacks.
    void NoteProperty(int property, bool value);
    void NoteTitle(const char* title);

private:
    bool ReadOutput(int milliseconds);
    void WriteToProgram(const char* bytes, size_t count);
    static void ForwardReply(const char* bytes, size_t count, void* user);

    int Columns, Rows;
    VTerm* Terminal = nullptr;
    VTermScreen* Screen = nullptr;
    std::map<std::string, std::string> EnvironmentChanges;
    std::vector<std::string> EnvironmentRemovals;
    std::string WorkingDirectory;
    int Master = -1;
    pid_t Child = -1;
    int ExitStatus = -1;
    bool PtyClosed = false;
    bool Answers = true;
    bool AlternateScreen = false;
    bool CursorShown = true;
    std::string Title;
    std::string Written;
};
