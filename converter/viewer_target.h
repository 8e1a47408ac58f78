// SPDX-License-Identifier: MIT
// The kind of viewer a run writes, and what the converter takes from it.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "format/template_layout.h"

struct ViewerTarget {
    // The value of CORVANE_TARGET that chooses it.
    const char* Name;
    // The name the compression prompt starts with: a program that packs
    // this target's executables.
    const char* DefaultCompressor;
    // Its six templates in the TemplateBlock, in class order.
    const TemplateLayout* Layouts;
    // A DOS program: its name is a DOS name and it needs no execute bits.
    bool DosProgram;
    // Its test run is in DOSBox, since this converter runs on another system.
    bool TestRunInDosBox;
    // A web page, NAME.html: its templates carry the DocumentBlock as raw
    // bytes where the page has it in base64; it is no program (no execute
    // bits, no compression) and a browser opens it for its test run.
    bool WebPage;
};

// The targets whose templates this converter carries, the one it writes
// unless CORVANE_TARGET names another first. Each build of the converter
// has its own table, beside its TemplateBlock (carried_targets_*.cpp).
extern const ViewerTarget CarriedTargets[];
extern const uint8_t CarriedTargetCount;
// What the message for a CORVANE_TARGET of no carried target says after the value.
extern const char UnknownTargetAdvice[];

// The target a value of CORVANE_TARGET names, without regard to the case of
// its letters; an empty value names the default. nullptr for any other value.
const ViewerTarget* ViewerTargetNamed(const ShortString& name);
