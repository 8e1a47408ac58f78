// SPDX-License-Identifier: MIT
// The web viewer's start and end. The page's address stands for the command
// line: NAME.html?7 runs it as with the argument 7. A page has no
// environment, so no variable is ever set.
#include "platform/process.h"

#include "platform/web/web_platform.h"

// The argument as a ShortString keeps it: a length byte, then the bytes.
// Plain bytes, so that the module needs no constructor run before main.
static uint8_t ArgumentBytes[256];

void StartPlatform(int, char**) {
    ArgumentBytes[0] = static_cast<uint8_t>(GlueArgument(ArgumentBytes + 1));
    StartWebConsole();
}

int ArgumentCount() { return ArgumentBytes[0] > 0 ? 1 : 0; }

ShortString Argument(int position) {
    ShortString argument;
    if (position != 1) return argument;
    for (uint16_t i = 0; i <= ArgumentBytes[0]; ++i) argument.Data[i] = ArgumentBytes[i];
    return argument;
}

uint32_t ArgumentLength(int position) { return position == 1 ? ArgumentBytes[0] : 0; }
bool GetEnvironment(const char*, ShortString&) { return false; }

// The last screen stays on the page; the glue throws, so the module stops
// here and does not come back.
void ExitProgram(int code) {
    PresentScreen();
    GlueExit(code);
    __builtin_unreachable();
}
