// SPDX-License-Identifier: MIT
// Keys from the page: the glue turns each keydown (and each click on a key
// of the screen) into a BIOS key and queues it. A wait with no key queued
// leaves the module and gives the browser its event loop back.
#include "platform/keyboard.h"

#include "platform/web/web_platform.h"

// Only keys queued before the module last gave the browser its event loop
// back can be seen: a running module receives no events.
bool KeyPressed() { return GluePeekKey() >= 0; }

BiosKey ReadKeyExt() {
    if (GluePeekKey() < 0) PresentScreen();
    int32_t key = GlueWaitForKey();
    return BiosKey{static_cast<uint8_t>(key & 0xFF), (key & 0x100) != 0};
}

// The page's keyboard never runs out.
bool InputEnded() { return false; }
