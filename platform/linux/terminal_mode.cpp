// SPDX-License-Identifier: MIT
#include "platform/linux/terminal_mode.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

static int TerminalDescriptor = STDIN_FILENO;
static termios SavedModes;
// Until TakeTerminal has read the modes, SavedModes is all zeros and must not be set on a
// terminal.
static bool ModesSaved = false;
static bool OutputAsWritten = false;
static TerminalScreenHook ScreenHandBack = nullptr;
static TerminalScreenHook ScreenTakeAgain = nullptr;

// Starts from SavedModes, not from the modes now in force, so nothing a child program changed
// carries over.
static void SetRawModes() {
    termios raw = SavedModes;
    raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | INPCK);
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw.c_cflag |= CS8;
    if (OutputAsWritten) raw.c_oflag &= ~OPOST;
    // A read waits for at least one byte, with no timeout.
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // TCSADRAIN lets output already written leave under the old modes, and keeps keys typed ahead.
    tcsetattr(TerminalDescriptor, TCSADRAIN, &raw);
}

int TakenTerminal() { return TerminalDescriptor; }

bool IsTerminal(int descriptor) {
    termios modes;
    return tcgetattr(descriptor, &modes) == 0;
}

bool OpenControllingTerminal(int& descriptor) {
    descriptor = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    return descriptor >= 0;
}

bool TakeTerminal(int descriptor, bool outputAsWritten) {
    TerminalDescriptor = descriptor;
    OutputAsWritten = outputAsWritten;
    if (tcgetattr(descriptor, &SavedModes) != 0) return false;
    ModesSaved = true;
    SetRawModes();
    return true;
}

void SetTerminalScreenHooks(TerminalScreenHook handBack, TerminalScreenHook takeAgain) {
    ScreenHandBack = handBack;
    ScreenTakeAgain = takeAgain;
}

void RestoreTerminalModes() {
    if (ModesSaved) tcsetattr(TerminalDescriptor, TCSADRAIN, &SavedModes);
}

void HandTerminalBack() {
    // The hook writes while the raw modes still hold; the mode change then waits for its output to
    // drain.
    if (ScreenHandBack != nullptr) ScreenHandBack();
    RestoreTerminalModes();
}

void TakeTerminalAgain() {
    // The reverse order: the modes come first, so the hook draws under them.
    if (ModesSaved) SetRawModes();
    if (ScreenTakeAgain != nullptr) ScreenTakeAgain();
}
