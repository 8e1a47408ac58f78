// SPDX-License-Identifier: MIT
// Laid-out inline text before it is broken into lines: words, the spaces
// between them (where a line may break) and hard line breaks.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

enum class AtomKind : uint8_t { Text, Space, Break };

// A piece of a word (PC characters, or a style code of width 0), a run of
// spaces, or a hard line break. Consecutive Text atoms form one word.
struct Atom {
    AtomKind Kind = AtomKind::Text;
    std::string Bytes;
    uint16_t Width = 0;  // the cells it takes on screen
};
using Atoms = std::vector<Atom>;

// The cells a laid-out line takes: style codes and menu markers take none, a TAB eight.
uint16_t VisibleWidth(const std::string& line);

// The atoms in lines of at most width cells, broken at spaces (the spaces at
// a break dropped), a word wider than a line cut where the line ends. A line
// ends in the main attribute: a style still on at its end is switched off
// there and on again at the start of the next.
std::vector<std::string> WrapAtoms(const Atoms& atoms, uint16_t width);

// The atoms on one line, as if the line had no end.
std::string JoinAtoms(const Atoms& atoms);
