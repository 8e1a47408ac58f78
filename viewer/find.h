// SPDX-License-Identifier: MIT
// Find (F) and repeat (R): case-blind, through style codes, never across a menu marker.
#pragma once
#include <stdint.h>

#include "viewer/viewer_state.h"

void FindOrRepeat(ViewerState& state, uint8_t key);  // 'F' or 'R'
// Repaints the match that ends at LastFound, on the current page, in attr.
void HighlightMatch(ViewerState& state, TextAttr attr);
