// SPDX-License-Identifier: MIT
// The viewer's run: start-up, the key loop and the exit.
#pragma once
#include <stdint.h>

#include "platform/keyboard.h"
#include "viewer/document_source.h"
#include "viewer/viewer_state.h"

// Start-up up to the first page. With a bad colour option it writes the
// "Valid colours" message and returns false.
bool StartViewer(ViewerState& state, const DocumentSource& document);

// One turn of the key loop for a key as ReadKeyExt gives it: the code is
// upper-cased, then dispatched. False after Esc.
bool HandleKey(ViewerState& state, BiosKey key);

// Blinking back on, the screen cleared in the start-up attribute, the cursor
// shown at the top left.
void ExitViewer(ViewerState& state);

// The whole run; returns the exit code. Where no screen is shown, the run
// is ShowWithoutScreen instead.
int RunViewer(ViewerState& state, const DocumentSource& document);
