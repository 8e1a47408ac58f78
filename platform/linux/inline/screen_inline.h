// SPDX-License-Identifier: MIT
// The terminal may be missing (output to a file or a pipe): the presenter
// knows at run time.
#pragma once

bool ScreenShown();
void RedrawScreen();
