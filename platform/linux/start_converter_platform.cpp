// SPDX-License-Identifier: MIT
// The converter's platform start-up: its console streams to the terminal.
#include "platform/linux/service_start.h"
#include "platform/process.h"

void StartPlatform(int argumentCount, char** arguments) {
    StartProcess(argumentCount, arguments);
    StartBiosVideo();
    StartConsole();
}
