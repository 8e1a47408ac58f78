// SPDX-License-Identifier: MIT
// The terminal's modes: raw keys while a program runs, and the terminal
// handed to someone else (a child program, the shell during a stop) and
// taken again afterwards.
#pragma once

// The descriptor leads to a terminal.
bool IsTerminal(int descriptor);

// The process's controlling terminal (/dev/tty), opened for the keys; false
// when the process has none.
bool OpenControllingTerminal(int& descriptor);

// Saves the modes of the terminal the keys come from (descriptor) and
// switches it to raw keys: no echo, no line editing, no CR/LF translation,
// no flow control; Ctrl-C and Ctrl-Z still send their signals. With
// outputAsWritten the output processing goes off too (OPOST), as for a
// program that owns the whole screen: LF is then no CR LF, and the kernel
// passes each write to the terminal whole. False when the descriptor leads
// to no terminal.
bool TakeTerminal(int descriptor, bool outputAsWritten);
// The descriptor TakeTerminal was given (standard input before).
int TakenTerminal();

// What the program does to its screen when it hands the terminal back and
// when it takes it again (the viewer leaves and enters the alternate screen
// and repaints). Both run in signal handlers too, so they must be safe there.
using TerminalScreenHook = void (*)();
void SetTerminalScreenHooks(TerminalScreenHook handBack, TerminalScreenHook takeAgain);

// Around a child program: the screen handed back and the saved modes set
// again; then raw keys again and the screen taken again. The caller brings
// its screen up to date first (ConsoleSyncBeforeWait). Safe in a signal handler.
void HandTerminalBack();
void TakeTerminalAgain();

// The saved modes back, for the end of the program. Safe in a signal handler.
void RestoreTerminalModes();
