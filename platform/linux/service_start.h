// SPDX-License-Identifier: MIT
// The start-up of each Linux platform service, in the order StartPlatform
// runs them; tests start only the services they use.
#pragma once

// Keeps argc and argv, and ignores SIGPIPE and SIGXFSZ so that such a write fails instead.
void StartProcess(int argumentCount, char** arguments);
// Reads CORVANE_DISPLAY.
void StartBiosVideo();
// The console's window, attribute (07h) and cursor; the converter's console
// also takes the terminal.
void StartConsole();
