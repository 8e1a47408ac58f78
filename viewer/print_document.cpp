// PENDING: replaced by the printing work.
#include "viewer/print_document.h"
void PrintDocument(ViewerState&) {}
