// SPDX-License-Identifier: MIT
// Laid-out inline text before it is broken into lines: words, the spaces
// between them (where a line may break) and hard line breaks.
#pragma once
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

enum class AtomKind : uint8_t { Text, Space, Break };

// A piece of a word (PC characters, or a style code of width 0), a run of
// spaces, or a hard line break. Consecutive Text atoms form one word. The
// bytes of all the atoms of a block stand in one string, each atom's from Start.
struct Atom {
    AtomKind Kind;
    uint32_t Start, Length;
    uint16_t Width;  // the cells it takes on screen
};

struct Atoms {
    std::string Bytes;
    std::vector<Atom> List;

    std::string_view BytesOf(const Atom& atom) const { return std::string_view(Bytes).substr(atom.Start, atom.Length); }
};

void AddAtom(Atoms& atoms, AtomKind kind, std::string_view bytes, uint16_t width);

// The cells a laid-out line takes: style codes and menu markers take none, a TAB eight.
uint16_t VisibleWidth(const std::string& line);

// The atoms in lines of at most width cells, broken at spaces (the spaces at
// a break dropped), a word wider than a line cut where the line ends. A line
// ends in the main attribute: a style still on at its end is switched off
// there and on again at the start of the next.
std::vector<std::string> WrapAtoms(const Atoms& atoms, uint16_t width);

// The atoms on one line, as if the line had no end.
std::string JoinAtoms(const Atoms& atoms);
