// SPDX-License-Identifier: MIT
// The viewer's entry: the platform start-up, display detection, the run.
#include "platform/process.h"
#include "toolkit/cursor.h"
#include "toolkit/display.h"
#include "viewer/run_viewer.h"

int main(int argumentCount, char** arguments) {
    StartPlatform(argumentCount, arguments);
    DetectDisplay();
    StartCursor();
    // On the stack: a static record with non-zero defaults would put its
    // 14 KB, line index included, into the initialised data of every viewer.
    ViewerState state;
    ExitProgram(RunViewer(state, OwnDocument()));
}
