// PENDING: replaced by the help work.
#include "viewer/help.h"
void ShowHelp(ViewerState&) {}
