// SPDX-License-Identifier: MIT
// TextAttr: one screen attribute byte, foreground in bits 0-3, background in bits 4-7.
#pragma once
#include <stdint.h>

using TextAttr = uint8_t;
