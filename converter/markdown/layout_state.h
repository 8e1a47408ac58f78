// SPDX-License-Identifier: MIT
// The state of one Markdown layout, shared by the block, list, table and
// inline layout: the result so far, the prefixes of the containers the
// current block stands in, and the document's headings.
#pragma once
#include <stdint.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "converter/markdown/heading_anchors.h"
#include "converter/markdown/markdown_layout.h"
#include "converter/markdown/parse_markdown.h"
#include "platform/transcode.h"

// What a container puts in front of each line it holds: a list item its
// bullet or number on its first line and spaces as wide on the others, a
// block quote its bar on all. A menu entry's first prefix holds its marker.
struct LinePrefix {
    std::string First, Rest;
    uint16_t Width = 0;  // the cells each takes
    bool Used = false;   // the first line has been laid out
    int32_t MenuHeading = NoHeading;  // the heading the marker in First leads to
};

// Containers nest no deeper than this; deeper blocks are left out with a
// warning, so that no input can exhaust the stack.
constexpr uint32_t MaxNesting = 48;

struct MarkdownLayoutState {
    MarkdownLayoutOptions Options;
    SourceEncoding Encoding;
    MarkdownLayout Result;

    AnchorTable Anchors;
    // Each heading node's place in the anchor table, and the viewer line it
    // stands on (the title's is 1; so is that of a heading left out).
    std::unordered_map<cmark_node*, uint32_t> HeadingIndex;
    std::vector<uint32_t> HeadingLines;
    bool TitleTaken = false;

    std::vector<LinePrefix> Prefixes;
    bool BlankPending = false;  // an empty line goes before the next line
    uint32_t Nesting = 0;

    // Menu entries whose heading may stand further down: resolved at the end.
    struct PendingEntry {
        uint32_t Line;
        uint32_t Heading;
    };
    std::vector<PendingEntry> PendingEntries;
};

// The cells left for text inside the current containers (at least 1).
uint16_t TextWidth(const MarkdownLayoutState& state);

// Appends a line inside the current containers, after the pending empty
// line; returns its index.
uint32_t EmitLine(MarkdownLayoutState& state, const std::string& text, uint32_t sourceLine);
// The blocks that follow stand one empty line apart.
void EndBlock(MarkdownLayoutState& state);

// A warning at the node's place in the source, or at a line and column.
void WarnAt(MarkdownLayoutState& state, uint32_t line, uint32_t column, const std::string& text);
void Warn(MarkdownLayoutState& state, cmark_node* node, const std::string& text);
// The start of source text as a warning quotes it: its first line, cut short.
std::string Excerpt(MarkdownLayoutState& state, const char* text);

// Text from the parser in the PC character set; each character that
// becomes '?' is warned of at the line and column given.
std::string SourceText(MarkdownLayoutState& state, std::string_view text, uint32_t line, uint32_t column);
std::string SourceText(MarkdownLayoutState& state, std::string_view text, cmark_node* node);
// The same, appended to pc.
void AppendSourceText(MarkdownLayoutState& state, std::string& pc, std::string_view text, uint32_t line,
                      uint32_t column);
void AppendSourceText(MarkdownLayoutState& state, std::string& pc, std::string_view text, cmark_node* node);

// Blocks: each child of parent laid out in turn.
void LayOutBlocks(MarkdownLayoutState& state, cmark_node* parent);
void LayOutList(MarkdownLayoutState& state, cmark_node* list);
void LayOutTable(MarkdownLayoutState& state, cmark_node* table);
