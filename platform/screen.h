// The screen that shows video memory, beyond its cells.
#pragma once

// The next sync shows every cell of video memory again, not only the cells
// that changed: for a screen that something else has written over.
void RedrawScreen();
