// SPDX-License-Identifier: MIT
// The DOS platform start-up. The start-up code has set the segments, the
// stack and the DOS handlers already; the arguments are read from the PSP
// when they are asked for, so argc and argv are not needed.
#include "platform/dos/service_start.h"
#include "platform/process.h"

void StartPlatform(int, char**) { StartConsole(); }
