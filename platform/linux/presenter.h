// SPDX-License-Identifier: MIT
// The terminal presenter: mirrors video memory, the cursor position and the
// cursor shape on the terminal at sync points only, sending what changed
// since the last sync in one write.
#pragma once
#include <stdint.h>

// Takes the terminal: raw keys from the controlling terminal, alternate
// screen, signal handlers, resize. Does nothing more when standard output is
// not a terminal, or TERM names none that can place its cursor (unset, empty
// or dumb), or the process has no controlling terminal: ScreenShown is then
// false. Either way it registers the exit hook: the terminal put back, and
// after a failing exit the text rows left in video memory written to
// standard error after the program's name.
void StartPresenter();
void SyncPresenter();

// Rows top to bottom (screen rows, from 1) of video memory have just moved by
// one line, up or down, through a console scroll; the presenter moves them on
// the terminal with a scroll region and draws only the new row.
void NotePresenterScroll(uint8_t top, uint8_t bottom, bool up);
void PresenterBell();

// The kind of terminal the presenter writes for.
struct TerminalKind {
    const char* Term = nullptr;        // TERM
    const char* ColourTerm = nullptr;  // COLORTERM
    bool InsideTmux = false;           // TMUX is set
    // The terminal's output mapping (termios c_oflag): CR and LF pass it as
    // they are, inside the write (no OCRNL or ONOCR; no ONLCR, whose LF the
    // line discipline sends apart, so that the terminal could show a screen
    // half drawn). Nothing is assumed unless set.
    bool ReturnMoves = false;
    bool LineFeedPasses = false;
    uint16_t Columns = 80, Rows = 25;
};

// For tests: presents on descriptor as on such a terminal, without touching
// terminal modes or signal handlers. The first sync repaints everything.
void StartPresenterOn(int descriptor, const TerminalKind& kind);
// For tests: stops presenting, and a screen counts as shown again, as
// before any start; nothing is restored.
void StopPresenter();
