// The screen that shows video memory, beyond its cells.
#pragma once

// False when the platform start-up found nowhere to show video memory: the
// output goes to a file or a pipe, or to a terminal that cannot place its
// cursor. Nothing the program draws would be seen then.
bool ScreenShown();

// The next sync shows every cell of video memory again, not only the cells
// that changed: for a screen that something else has written over.
void RedrawScreen();
