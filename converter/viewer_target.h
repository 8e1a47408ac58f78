// The kind of viewer a run writes, and what the converter takes from it.
#pragma once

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
    // A DOS program: its name is a DOS name, it needs no execute bits, and
    // its test run is in DOSBox.
    bool DosProgram;
};

// Programs for a Linux terminal, packed by gzexe.
extern const ViewerTarget LinuxViewers;
// MS-DOS programs, packed by LZEXE.
extern const ViewerTarget DosViewers;

// The target a value of CORVANE_TARGET names; an empty value names the
// default, Linux. nullptr for any other value.
const ViewerTarget* ViewerTargetNamed(const ShortString& name);
