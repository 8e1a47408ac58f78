// SPDX-License-Identifier: MIT
// The TemplateBlock at the end of the converter's own executable: which
// ViewerTemplate a text takes, and reading it into the TemplateBuffer.
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "converter/viewer_target.h"
#include "format/template_layout.h"

// The target's smallest template whose text buffer holds textLength bytes.
const TemplateLayout& TemplateFor(const ViewerTarget& target, uint16_t textLength);

// Reads the template into state.TemplateBuffer and finds its head length M
// by the marker scan. Every failure ends the run with its message.
uint32_t ReadTemplate(ConverterState& state, const TemplateLayout& layout);
