// SPDX-License-Identifier: MIT
// Where the keys come from.
#pragma once

// The descriptor keys are read from: standard input until the program (or a
// test) names another, such as the controlling terminal.
void SetKeyInputDescriptor(int descriptor);
// Keys from a terminal that answers status reports. While an ESC that may
// begin a sequence waits for the rest, the terminal is asked for a report:
// its answer comes behind every byte the terminal sent before, so when it
// arrives the bytes waiting are whole, and a lone ESC is the Esc key after
// one round trip, however slow the link, instead of after the fixed wait.
void SetKeyTerminal(int descriptor);
