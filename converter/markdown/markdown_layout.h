// SPDX-License-Identifier: MIT
// The Markdown front end: a Markdown source laid out into the lines of a
// DocumentText, with its title, its menu entries and its warnings.
#pragma once
#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

// One line of the document as it will stand in the DocumentText, without its
// CR: PC characters, style codes and, for a menu entry, a MenuMarker whose
// target digits are still to come.
struct LaidLine {
    std::string Text;
    uint32_t SourceLine = 0;  // the source line of the block it was laid out from
};

// A menu entry: the line that holds its MenuMarker (a line holds one at
// most) and the line (a viewer line number, from 1) of the heading it leads to.
struct LaidMenuEntry {
    uint32_t Line = 0;  // index into MarkdownLayout::Lines
    uint32_t TargetLine = 1;
};

// A warning in the PC character set, or a character that became '?'.
struct LayoutWarning {
    uint32_t Line = 0;
    uint32_t Column = 0;  // 0 when the warning has no column
    std::string Text;
    uint32_t ReplacedCharacter = 0;  // the code point shown as '?'; the text is empty then
};

struct MarkdownLayout {
    std::string Title;  // the first level-1 heading, PC characters; empty when there is none
    std::vector<LaidLine> Lines;
    std::vector<LaidMenuEntry> MenuEntries;
    std::vector<LayoutWarning> Warnings;
};

struct MarkdownLayoutOptions {
    uint16_t Width = 80;  // the screen's columns less the indent
};

// Lays out a whole Markdown source (UTF-8, or else the PC character set).
MarkdownLayout LayOutMarkdown(std::string_view source, const MarkdownLayoutOptions& options);
