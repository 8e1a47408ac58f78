// PENDING: replaced by the find work.
#include "viewer/find.h"
void FindOrRepeat(ViewerState&, uint8_t) {}
void HighlightMatch(ViewerState&, TextAttr) {}
