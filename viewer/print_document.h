// SPDX-License-Identifier: MIT
// Printing the document, or sending it to a file (P).
#pragma once
#include "viewer/viewer_state.h"

void PrintDocument(ViewerState& state);
