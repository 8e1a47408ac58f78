// What tests of the Linux implementation set up that the programs never do.
#pragma once

// The descriptor keys are read from; standard input unless a test sets another.
void SetKeyInputDescriptor(int descriptor);
