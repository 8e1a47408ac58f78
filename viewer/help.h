// SPDX-License-Identifier: MIT
// The help box (F1).
#pragma once
#include "viewer/viewer_state.h"

void ShowHelp(ViewerState& state);
// The panel alone, over rows 3 to 23; ShowHelp draws it, then waits for a key.
void DrawHelpPanel(const ViewerState& state);
