// SPDX-License-Identifier: MIT
#include "converter/markdown/atoms.h"

#include "format/document_text.h"

// Measures text in screen cells and breaks atoms into lines of a given width. AddAtom fills an
// Atoms list; WrapAtoms gathers its text atoms into words and builds the lines in a Wrapping,
// which carries the current line, its width and its style from step to step. Style codes take
// bytes but no cells, so width is counted apart from string length. JoinAtoms puts the same atoms
// on one line instead.
uint16_t VisibleWidth(const std::string& line) {
    uint16_t width = 0;
    for (char c : line) {
        uint8_t byte = static_cast<uint8_t>(c);
        if (byte == Tab) width += TabWidth;
        else if (!IsStyleCode(byte) && byte != MenuMarker) ++width;
    }
    return width;
}

struct Wrapping {
    uint16_t Limit;
    std::vector<std::string> Lines;
    std::string Line;
    uint16_t Width = 0;
    uint8_t Style = 0;  // the switch-on code in force, 0 for none
};

static void AppendByte(Wrapping& wrapping, char c) {
    uint8_t byte = static_cast<uint8_t>(c);
    // One style is in force at a time: a switch-on code replaces the one before, and any
    // switch-off code ends it.
    if (IsStyleCode(byte)) wrapping.Style = IsStyleSwitchOn(byte) ? byte : 0;
    else ++wrapping.Width;
    wrapping.Line += c;
}

// An atom is PC characters, each one cell, or a single style code.
static void AppendAtom(Wrapping& wrapping, const Atoms& atoms, const Atom& atom) {
    std::string_view bytes = atoms.BytesOf(atom);
    // An atom without width may be a style code, so it goes through AppendByte, which keeps Style
    // up to date; the others can be added whole.
    if (atom.Width == 0) {
        for (char c : bytes) AppendByte(wrapping, c);
        return;
    }
    wrapping.Line += bytes;
    wrapping.Width = static_cast<uint16_t>(wrapping.Width + atom.Width);
}

static void EndLine(Wrapping& wrapping) {
    // Each line closes its style and the next one opens it again, so that a line can be shown or
    // framed by itself. The new line may then hold a code while Width is 0, which is why callers
    // test Width and not the string.
    if (wrapping.Style != 0) wrapping.Line += static_cast<char>(SwitchOffCodeFor(wrapping.Style));
    wrapping.Lines.push_back(std::move(wrapping.Line));
    wrapping.Line.clear();
    wrapping.Width = 0;
    if (wrapping.Style != 0) wrapping.Line += static_cast<char>(wrapping.Style);
}

void AddAtom(Atoms& atoms, AtomKind kind, std::string_view bytes, uint16_t width) {
    // The offset is the length of Bytes before the new bytes are added, so this must come before
    // the append.
    atoms.List.push_back({kind, static_cast<uint32_t>(atoms.Bytes.size()), static_cast<uint32_t>(bytes.size()), width});
    atoms.Bytes += bytes;
}

// A word too wide for a line of its own goes on byte by byte.
static void AppendCutWord(Wrapping& wrapping, const Atoms& atoms, size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
        for (char c : atoms.BytesOf(atoms.List[i])) {
            // The line ends only when another visible byte needs room, so a style code after a
            // full line stays on it. With a limit of 5, a word of 12 is cut into 5, 5 and 2.
            if (!IsStyleCode(static_cast<uint8_t>(c)) && wrapping.Width >= wrapping.Limit) EndLine(wrapping);
            AppendByte(wrapping, c);
        }
    }
}

std::vector<std::string> WrapAtoms(const Atoms& atoms, uint16_t width) {
    Wrapping wrapping{width < 1 ? uint16_t(1) : width, {}, {}, 0, 0};
    std::string space;  // the spaces before the next word, kept while the line has text
    const std::vector<Atom>& list = atoms.List;
    for (size_t i = 0; i < list.size();) {
        const Atom& atom = list[i];
        if (atom.Kind == AtomKind::Space) {
            if (wrapping.Width > 0) space += atoms.BytesOf(atom);
            ++i;
            continue;
        }
        if (atom.Kind == AtomKind::Break) {
            EndLine(wrapping);
            space.clear();
            ++i;
            continue;
        }
        // A word is a run of text atoms with no space or break between them, so one that changes
        // style midway is still kept together.
        size_t end = i;
        unsigned wordWidth = 0;
        for (; end < list.size() && list[end].Kind == AtomKind::Text; ++end) wordWidth += list[end].Width;
        // With a limit of 10, 6 cells used and one space waiting, a word of 3 just fits and a word
        // of 4 starts a new line, where the space is dropped.
        if (wrapping.Width > 0 && wrapping.Width + space.size() + wordWidth > wrapping.Limit) {
            EndLine(wrapping);
        } else {
            wrapping.Line += space;
            wrapping.Width = static_cast<uint16_t>(wrapping.Width + space.size());
        }
        space.clear();
        // Only a word wider than the limit by itself gets here, since a shared line was either
        // ended above or had room.
        if (wrapping.Width + wordWidth > wrapping.Limit) {
            AppendCutWord(wrapping, atoms, i, end);
        } else {
            for (size_t k = i; k < end; ++k) AppendAtom(wrapping, atoms, list[k]);
        }
        i = end;
    }
    // A break at the very end adds no empty line, but a list without atoms still gives one line.
    if (wrapping.Width > 0 || wrapping.Lines.empty()) EndLine(wrapping);
    return wrapping.Lines;
}

std::string JoinAtoms(const Atoms& atoms) {
    std::string line;
    for (const Atom& atom : atoms.List) line += atom.Kind == AtomKind::Break ? std::string_view(" ") : atoms.BytesOf(atom);
    return line;
}
