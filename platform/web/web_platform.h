// SPDX-License-Identifier: MIT
// What the web platform's files share among themselves.
#pragma once
#include <stdint.h>

#include "platform/web/glue_imports.h"

// Hands the cells, the cursor and the switches to the glue, which draws what
// changed: the page's one sync.
void PresentScreen();

// The console's window, attribute (07h) and cursor, as the program starts.
void StartWebConsole();
