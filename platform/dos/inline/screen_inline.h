// SPDX-License-Identifier: MIT
// The adapter shows its cells whatever the program's output is redirected
// to, and nothing shows them but the adapter: there is always a screen, and
// nothing to show again.
#pragma once

inline bool ScreenShown() { return true; }
inline void RedrawScreen() {}
