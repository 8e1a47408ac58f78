// SPDX-License-Identifier: MIT
// The line index and the main-menu table, built in one pass at start-up.
#pragma once
#include "viewer/viewer_state.h"

// From Text, TextLength and TextStart; sets LineIndex, LineCount and MainMenu.
void BuildLineIndex(ViewerState& state);
