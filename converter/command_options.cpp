// SPDX-License-Identifier: MIT
#include "converter/command_options.h"

#include <string.h>

// Holds the option table and finds the row that a long name, a beginning of one, or a single
// letter stands for. The command line acts on the row found, and a non-null Value there tells it
// that a value must follow. Rows with the same Answer exclude each other: --compress after
// --no-compress is refused as given twice, while Answer::None lets --check be repeated.
const OptionName Options[] = {
    {"--compress", 0, Option::Compress, "PROGRAM", Answer::Compression,
     "run PROGRAM on every new viewer (looked for along PATH)"},
    {"--compress-args", 0, Option::CompressArguments, "TEXT", Answer::Parameters,
     "the parameters for PROGRAM, before the viewer's name"},
    {"--no-compress", 0, Option::NoCompress, nullptr, Answer::Compression, "run no compression program"},
    {"--indent", 0, Option::Indent, "N", Answer::Indent, "N extra spaces, 0 to 79, before every line"},
    {"--test-run", 0, Option::TestRun, nullptr, Answer::TestRun, "start every new viewer once as a test"},
    {"--no-test-run", 0, Option::NoTestRun, nullptr, Answer::TestRun, "start none"},
    {"--overwrite", 0, Option::Overwrite, nullptr, Answer::Overwrite, "replace a viewer that already exists"},
    {"--no-overwrite", 0, Option::NoOverwrite, nullptr, Answer::Overwrite, "keep it, and skip its file"},
    {"--colour", 0, Option::Colour, "N", Answer::Colour, "colour option N, 0 to 18, for every PATTERN"},
    {"--check", 0, Option::Check, nullptr, Answer::None,
     "prepare every file the PATTERNs match and report each\n"
     "problem as FILE:LINE:COLUMN: warning|error: TEXT on\n"
     "standard error; write nothing, ask nothing"},
    {"--markdown", 0, Option::Markdown, nullptr, Answer::Format, "read every file as Markdown (.md and .markdown are)"},
    {"--plain", 0, Option::Plain, nullptr, Answer::Format, "read every file as plain text"},
    {"--print", 0, Option::Print, "none|printer|file", Answer::Print,
     "what a Markdown document's reader may print: none\n"
     "(the default), printer, or file (the printer or a file)"},
    {"--help", 'h', Option::Help, nullptr, Answer::None, "show this help and exit"},
    {"--version", 'V', Option::Version, nullptr, Answer::None, "show the version and exit"},
};
const uint8_t OptionCount = sizeof Options / sizeof Options[0];

OptionMatch MatchLongOption(const ShortString& name, const OptionName*& found) {
    found = nullptr;
    bool ambiguous = false;
    for (const OptionName& option : Options) {
        uint8_t length = static_cast<uint8_t>(strlen(option.Name));
        // The length test comes first, so that memcmp never reads past the end of the option's
        // name.
        if (name.Length() > length || memcmp(option.Name, &name.Data[1], name.Length()) != 0) continue;
        // A whole name wins at once, even where it begins another: --compress is found although
        // --compress-args starts with it, while --comp is ambiguous.
        if (name.Length() == length) {
            found = &option;
            return OptionMatch::Found;
        }
        // A second partial match makes the name ambiguous; found then holds the last one and means
        // nothing to the caller.
        ambiguous = ambiguous || found != nullptr;
        found = &option;
    }
    if (ambiguous) return OptionMatch::Ambiguous;
    return found != nullptr ? OptionMatch::Found : OptionMatch::Unknown;
}

// Case counts: 'V' finds --version, 'v' finds nothing. Rows whose Short is 0 are passed over, so a
// zero byte in an argument matches none of them.
const OptionName* MatchShortOption(uint8_t letter) {
    for (const OptionName& option : Options)
        if (option.Short != 0 && static_cast<uint8_t>(option.Short) == letter) return &option;
    return nullptr;
}
