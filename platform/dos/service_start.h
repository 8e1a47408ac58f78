// SPDX-License-Identifier: MIT
// The start-up of the DOS platform services that keep state, run by StartPlatform.
#pragma once

// Takes the start-up attribute from the screen cell under the cursor.
void StartConsole();
