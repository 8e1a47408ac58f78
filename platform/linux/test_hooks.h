// What tests of the Linux implementation set up that the programs never do.
#pragma once
#include <stdint.h>

// The descriptor keys are read from; standard input unless a test sets another.
void SetKeyInputDescriptor(int descriptor);

// Delays return at once.
void SkipConsoleDelays(bool skip);

// The most bytes the program may hold at once (0: no limit).
void LimitMemory(uint32_t bytes);
