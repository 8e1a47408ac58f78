// SPDX-License-Identifier: MIT
// What tests of the Linux implementation set up that the programs never do.
#pragma once
#include <stdint.h>

// Tests also name where keys come from (SetKeyInputDescriptor), as the
// viewer does for its controlling terminal.
#include "platform/linux/key_input.h"

// Delays return at once.
void SkipConsoleDelays(bool skip);

// The most bytes the program may hold at once (0: no limit).
void LimitMemory(uint32_t bytes);

// Keys from a pipe count as typed at a terminal (KeysFromTerminal), for the
// tests that stand in for a person.
void TakeKeysAsTyped(bool typed);
