// SPDX-License-Identifier: MIT
#include "converter/markdown_source.h"

// Decides whether a source is read as Markdown: a format set in the command settles it, and
// otherwise the ending of the file name does. The ending is compared through upper-case copies.
static bool EndsWith(const ShortString& name, const char* tail) {
    ShortString upper = UpperCaseCopy(name), wanted = UpperCaseCopy(MakeShortString(tail));
    if (upper.Length() < wanted.Length()) return false;
    // Positions count from 1: for README.MD and .MD, positions 7 to 9 are compared with 1 to 3.
    for (unsigned i = 1; i <= wanted.Length(); ++i)
        if (upper[static_cast<uint8_t>(upper.Length() - wanted.Length() + i)] != wanted[static_cast<uint8_t>(i)])
            return false;
    return true;
}

bool IsMarkdownSource(const ConverterState& state) {
    switch (state.Command.Format) {
    case SourceFormat::Plain: return false;
    case SourceFormat::Markdown: return true;
    case SourceFormat::ByName: break;
    }
    return EndsWith(state.Search.Name, ".md") || EndsWith(state.Search.Name, ".markdown");
}
