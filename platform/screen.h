// SPDX-License-Identifier: MIT
// The screen that shows video memory, beyond its cells:
//
//   bool ScreenShown();
//     False when the platform start-up found nowhere to show video memory:
//     the output goes to a file or a pipe, or to a device that cannot show
//     a screen of cells. Nothing the program draws would be seen then.
//   void RedrawScreen();
//     The next sync shows every cell of video memory again, not only the
//     cells that changed: for a screen that something else has written over.
//
// Each implementation's screen_inline.h (in its inline/ folder) declares
// them, or defines them inline where they are constants: a PC's adapter
// always shows its cells, so there the code for no screen drops out.
#pragma once

#include "screen_inline.h"
