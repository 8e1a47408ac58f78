// SPDX-License-Identifier: MIT
// A document error: its report in the editors' form, and the console's
// message, which names the line, the file and, where there is one, the label
// ("Target text not found, line 34 of skiff.txt: Quick start").
#pragma once
#include <stdint.h>

#include "converter/converter_state.h"
#include "format/short_string.h"

void ReportDocumentError(ConverterState& state, uint16_t line, uint16_t column, const char* consoleHead,
                         const ShortString& label, const ShortString& report);
