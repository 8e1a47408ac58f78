// SPDX-License-Identifier: MIT
// Where the keys come from.
#pragma once

// The descriptor keys are read from: standard input until the program (or a
// test) names another, such as the controlling terminal.
void SetKeyInputDescriptor(int descriptor);
