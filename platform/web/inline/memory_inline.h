// SPDX-License-Identifier: MIT
// Working memory would be linear memory: a MemoryRef is a pointer. The
// viewer obtains none; the file services name the type.
#pragma once
#include "platform/shared/pointer_memory.h"
