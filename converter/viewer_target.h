// The kind of viewer a run writes, and what the converter takes from it.
#pragma once

struct ViewerTarget {
    // The name the compression prompt starts with: a program that packs
    // this target's executables.
    const char* DefaultCompressor;
};

// Programs for a Linux terminal, packed by gzexe.
extern const ViewerTarget LinuxViewers;
