// The help box (F1).
#pragma once
#include "viewer/viewer_state.h"

void ShowHelp(ViewerState& state);
