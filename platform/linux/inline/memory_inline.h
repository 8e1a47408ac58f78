// SPDX-License-Identifier: MIT
// Working memory is ordinary memory: a MemoryRef is a pointer.
#pragma once
#include "platform/shared/pointer_memory.h"
