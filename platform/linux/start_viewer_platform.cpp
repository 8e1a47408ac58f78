// SPDX-License-Identifier: MIT
// The viewer's platform start-up: its screen is video memory, mirrored on the
// terminal by the presenter.
#include "platform/linux/key_input.h"
#include "platform/linux/presenter.h"
#include "platform/linux/service_start.h"
#include "platform/linux/terminal_mode.h"
#include "platform/linux/viewer_usage.h"
#include "platform/process.h"
#include "platform/screen.h"

void StartPlatform(int argumentCount, char** arguments) {
    StartProcess(argumentCount, arguments);
    AnswerHelpOption();
    StartBiosVideo();
    StartConsole();
    StartPresenter();
    // The keys come from the terminal the screen is shown on, one that
    // places its cursor and so answers status reports.
    if (ScreenShown()) SetKeyTerminal(TakenTerminal());
}
