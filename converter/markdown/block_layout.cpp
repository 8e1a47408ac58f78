// SPDX-License-Identifier: MIT
// Blocks: paragraphs, headings, code blocks, quotes, breaks and raw HTML;
// lists and tables have files of their own.
#include <string.h>

#include <algorithm>

#include "converter/markdown/atoms.h"
#include "converter/markdown/inline_layout.h"
#include "converter/markdown/layout_state.h"
#include "converter/markdown/pc_glyphs.h"
#include "converter/markdown/pc_text.h"
#include "format/document_text.h"

// Turns the nodes of a parsed cmark tree into lines, block by block. LayOutBlocks goes through a
// node's children and LayOutBlock hands each to the routine for its type; a quote calls
// LayOutBlocks again for its content, so the two recurse. Text reaches the result through
// EmitLine, which puts the prefixes of the containers in state.Prefixes before it, and EndBlock
// asks for an empty line ahead of whatever comes next. The headings must stand in
// state.HeadingIndex before the walk starts, since LayOutHeading finds there the slot that takes
// its line.
constexpr uint16_t CodeIndent = 4;

static uint32_t StartLine(cmark_node* node) { return static_cast<uint32_t>(cmark_node_get_start_line(node)); }

static void EmitLines(MarkdownLayoutState& state, const std::vector<std::string>& lines, uint32_t sourceLine) {
    for (const std::string& line : lines) EmitLine(state, line, sourceLine);
}

// In a tight list the paragraphs of an item follow each other and the next
// item without an empty line.
static bool InTightItem(cmark_node* node) {
    cmark_node* item = cmark_node_parent(node);
    // Only a direct child of the item counts: a paragraph in a quote inside a tight item has the
    // quote as its parent and still gets its empty line.
    if (item == nullptr || cmark_node_get_type(item) != CMARK_NODE_ITEM) return false;
    return cmark_node_get_list_tight(cmark_node_parent(item)) != 0;
}

static void LayOutParagraph(MarkdownLayoutState& state, cmark_node* paragraph) {
    EmitLines(state, WrapAtoms(InlineAtoms(state, paragraph), TextWidth(state)), StartLine(paragraph));
    if (!InTightItem(paragraph)) EndBlock(state);
}

// The title on one line without styles. TABs become spaces first, so that the trimming below finds
// them at the ends too; a heading of nothing but spaces gives an empty title.
static std::string TitleText(MarkdownLayoutState& state, cmark_node* heading) {
    std::string title = SourceText(state, PlainText(heading), heading);
    for (char& c : title)
        if (c == '\t') c = ' ';
    size_t first = title.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : title.substr(first, title.find_last_not_of(' ') - first + 1);
}

// The first level-1 heading is the title; the others stand in bold, levels 1
// and 2 underlined as wide as their text.
static void LayOutHeading(MarkdownLayoutState& state, cmark_node* heading) {
    uint32_t index = state.HeadingIndex[heading];
    int level = cmark_node_get_heading_level(heading);
    if (level == 1 && !state.TitleTaken) {
        state.TitleTaken = true;
        state.Result.Title = TitleText(state, heading);
        state.HeadingLines[index] = 1;
        return;
    }
    uint32_t sourceLine = StartLine(heading);
    std::vector<std::string> lines = WrapAtoms(InlineAtoms(state, heading, BoldOn), TextWidth(state));
    uint16_t widest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        uint32_t laid = EmitLine(state, lines[i], sourceLine);
        // EmitLine returns an index from 0, HeadingLines counts from 1. With four lines laid and
        // an empty line pending, the empty line takes index 4, the heading index 5, and 6 is
        // stored.
        if (i == 0) state.HeadingLines[index] = laid + 1;
        widest = std::max(widest, VisibleWidth(lines[i]));
    }
    // The width comes from VisibleWidth, not from the string's size, which would count the bold
    // codes and make the rule too long.
    if (level <= 2 && widest > 0) EmitLine(state, std::string(widest, level == 1 ? DoubleHorizontal : Horizontal), sourceLine);
    EndBlock(state);
}

// Source TABs go to the next multiple of eight columns of the code line.
static std::string ExpandTabs(const std::string& line) {
    std::string expanded;
    for (char c : line) {
        // With three characters so far a TAB adds 8 - 3 = 5 spaces; at a multiple of eight it adds
        // a full eight.
        if (c == '\t') expanded.append(TabWidth - expanded.size() % TabWidth, ' ');
        else expanded += c;
    }
    return expanded;
}

static void LayOutCodeBlock(MarkdownLayoutState& state, cmark_node* code) {
    const char* literal = cmark_node_get_literal(code);
    int fenceLength = 0, fenceOffset = 0;
    char fenceCharacter = 0;
    // The text of a fenced block begins on the line after the opening fence, that of an indented
    // block on the node's own line.
    uint32_t sourceLine = StartLine(code) + (cmark_node_get_fenced(code, &fenceLength, &fenceOffset, &fenceCharacter) ? 1 : 0);
    uint32_t column = static_cast<uint32_t>(cmark_node_get_start_column(code));
    for (const char* at = literal != nullptr ? literal : ""; *at != '\0'; ++sourceLine) {
        const char* end = strchr(at, '\n');
        // The last line may lack its newline and then runs to the terminator. A final newline adds
        // no empty line: "a\nb\n" gives two lines.
        size_t length = end != nullptr ? size_t(end - at) : strlen(at);
        std::string text = SourceText(state, std::string_view(at, length), sourceLine, column);
        // TABs are expanded before the indent goes in front, so their stops count from the start
        // of the code and not from the screen's edge.
        EmitLine(state, std::string(CodeIndent, ' ') + ExpandTabs(text), sourceLine);
        at = end != nullptr ? end + 1 : at + length;
    }
    EndBlock(state);
}

static void LayOutHtmlBlock(MarkdownLayoutState& state, cmark_node* html) {
    const char* literal = cmark_node_get_literal(html);
    // A comment is dropped silently. Nothing is emitted and EndBlock is not called, so the spacing
    // of the blocks around stays as it was.
    if (literal != nullptr && strncmp(literal, "<!--", 4) != 0) Warn(state, html, "HTML left out: " + Excerpt(state, literal));
}

static void LayOutQuote(MarkdownLayoutState& state, cmark_node* quote) {
    std::string bar = std::string(1, Vertical) + " ";
    state.Prefixes.push_back({bar, bar, 2, false, NoHeading});
    LayOutBlocks(state, quote);
    // The empty line after the quote is written by a later EmitLine, when this bar is already
    // gone, so it shows only the bars of outer quotes.
    state.Prefixes.pop_back();
    EndBlock(state);
}

static void LayOutBlock(MarkdownLayoutState& state, cmark_node* block) {
    switch (cmark_node_get_type(block)) {
    case CMARK_NODE_PARAGRAPH: LayOutParagraph(state, block); return;
    case CMARK_NODE_HEADING: LayOutHeading(state, block); return;
    case CMARK_NODE_CODE_BLOCK: LayOutCodeBlock(state, block); return;
    case CMARK_NODE_HTML_BLOCK: LayOutHtmlBlock(state, block); return;
    case CMARK_NODE_THEMATIC_BREAK:
        EmitLine(state, std::string(TextWidth(state), Horizontal), StartLine(block));
        EndBlock(state);
        return;
    case CMARK_NODE_BLOCK_QUOTE: LayOutQuote(state, block); return;
    case CMARK_NODE_LIST: LayOutList(state, block); return;
    // The table type comes from a cmark extension and is told by its name. A node of another type
    // is not lost: its children are laid out in its place.
    default:
        if (IsNodeType(block, "table")) LayOutTable(state, block);
        else LayOutBlocks(state, block);
        return;
    }
}

void LayOutBlocks(MarkdownLayoutState& state, cmark_node* parent) {
    // Bounds the recursion, and with it the stack, on deeply nested input. The warning carries the
    // position of the container whose content is dropped.
    if (state.Nesting >= MaxNesting) {
        Warn(state, parent, "blocks nested more than " + std::to_string(MaxNesting) + " deep are left out");
        return;
    }
    ++state.Nesting;
    for (cmark_node* child = cmark_node_first_child(parent); child != nullptr; child = cmark_node_next(child))
        LayOutBlock(state, child);
    --state.Nesting;
}
