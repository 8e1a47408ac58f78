// SPDX-License-Identifier: MIT
// Document memory is ordinary memory: a TextRef is a pointer. The viewer's
// file is patched with its document after the build, so the reads must not be
// folded into the template's bytes.
#pragma once
#include "platform/shared/pointer_document_memory.h"
