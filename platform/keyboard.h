// BIOS keys decoded from terminal input (or from standard input when it is
// not a terminal). An extended key reads as 0 followed by its scan code, as
// the CRT's ReadKey gives it.
#pragma once
#include <stdint.h>

// A key is waiting; does not block.
bool KeyPressed();
// Waits for a key without spinning (the console syncs first). At the end of
// the input it returns Esc (27) and InputEnded() becomes true.
uint8_t ReadKey();
bool InputEnded();

// The descriptor keys are read from; standard input unless a test sets another.
void SetKeyInputDescriptor(int descriptor);
