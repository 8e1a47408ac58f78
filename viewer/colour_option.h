// SPDX-License-Identifier: MIT
// The viewer's colours: the stored set, set 0 on a monochrome display, or the colour option.
#pragma once
#include "format/colour_sets.h"
#include "viewer/viewer_state.h"

// Sets the title, main and highlight attributes. A command line of exactly
// one argument names the set 0 to 18; anything else there writes the
// "Valid colours" message at the console's cursor and returns false.
bool ChooseColours(ViewerState& state, const ColourSet& stored);
