// SPDX-License-Identifier: MIT
// Menu entries on the page (digit keys) and the main menu (Alt-0 to Alt-9).
#pragma once
#include <stdint.h>

#include "viewer/viewer_state.h"

void FollowMarker(ViewerState& state, uint16_t markerPosition);
void MenuDigitKey(ViewerState& state, uint8_t digit);  // '1' to '9'
void MainMenuKey(ViewerState& state, uint8_t entry);   // 0 to 9
bool HasMainMenu(const ViewerState& state);
