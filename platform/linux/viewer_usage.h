// SPDX-License-Identifier: MIT
// The viewer's --help.
#pragma once

// With --help as the only argument: the usage on standard output and exit
// code 0 (1, with a message on standard error, when it could not be
// written). Otherwise nothing.
void AnswerHelpOption();
