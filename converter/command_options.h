// SPDX-License-Identifier: MIT
// The converter's options: the one table that names them, which the command
// line reads and --help shows.
#pragma once
#include <stdint.h>

#include "format/short_string.h"

enum class Option : uint8_t {
    Help, Version, Compress, CompressArguments, NoCompress, Indent, TestRun, NoTestRun,
    Overwrite, NoOverwrite, Colour, Check, Markdown, Plain, Print,
};

// What an option answers; each is answered once at most.
enum class Answer : uint8_t { None, Compression, Parameters, Indent, TestRun, Overwrite, Colour, Format, Print, Count };

struct OptionName {
    const char* Name;   // the long name, with its "--"
    char Short;         // the one-letter name after a single '-', or 0
    Option Kind;
    const char* Value;  // what its value is called (--indent=N); nullptr: it takes no value
    Answer Gives;
    const char* Help;   // for --help: lines of up to 55 characters, apart by '\n'
};

extern const OptionName Options[];
extern const uint8_t OptionCount;

// How a long option names a table entry, as getopt_long takes it: the
// whole name, or the beginning of exactly one name.
enum class OptionMatch : uint8_t { Found, Unknown, Ambiguous };

// The entry the name (without its '=' and value) stands for, in found.
OptionMatch MatchLongOption(const ShortString& name, const OptionName*& found);
// The entry of a one-letter name; nullptr when there is none.
const OptionName* MatchShortOption(uint8_t letter);
