#include "platform/linux/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

static termios SavedModes;
static bool ModesSaved = false;
static TerminalScreenHook ScreenHandBack = nullptr;
static TerminalScreenHook ScreenTakeAgain = nullptr;

static void SetRawModes() {
    termios raw = SavedModes;
    raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | INPCK);
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
}

bool IsTerminal(int descriptor) {
    termios modes;
    return tcgetattr(descriptor, &modes) == 0;
}

bool TakeTerminal() {
    if (tcgetattr(STDIN_FILENO, &SavedModes) != 0) return false;
    ModesSaved = true;
    SetRawModes();
    return true;
}

void SetTerminalScreenHooks(TerminalScreenHook handBack, TerminalScreenHook takeAgain) {
    ScreenHandBack = handBack;
    ScreenTakeAgain = takeAgain;
}

void RestoreTerminalModes() {
    if (ModesSaved) tcsetattr(STDIN_FILENO, TCSADRAIN, &SavedModes);
}

void HandTerminalBack() {
    if (ScreenHandBack != nullptr) ScreenHandBack();
    RestoreTerminalModes();
}

void TakeTerminalAgain() {
    if (ModesSaved) SetRawModes();
    if (ScreenTakeAgain != nullptr) ScreenTakeAgain();
}
