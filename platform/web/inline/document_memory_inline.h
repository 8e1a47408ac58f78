// SPDX-License-Identifier: MIT
// Document memory is the module's linear memory: a TextRef is a pointer. The
// reads must not be folded into the values the block holds at build time:
// the page copies the document's block over them before the run.
#pragma once
#include "platform/shared/pointer_document_memory.h"
