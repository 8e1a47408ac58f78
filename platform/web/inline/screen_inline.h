// SPDX-License-Identifier: MIT
// The page always shows the cells: the glue draws every cell that changed at
// each sync, so there is always a screen and nothing to show again.
#pragma once

inline bool ScreenShown() { return true; }
inline void RedrawScreen() {}
