// SPDX-License-Identifier: MIT
// Lines into the layout: the prefixes of the containers, the empty lines
// between blocks, warnings.
#include "converter/markdown/atoms.h"
#include "converter/markdown/layout_state.h"
#include "converter/markdown/pc_text.h"
#include "format/document_text.h"

// Readable text even in deeply nested containers: lines go wider than the
// screen rather than narrower than this.
constexpr uint16_t NarrowestText = 10;

uint16_t TextWidth(const MarkdownLayoutState& state) {
    unsigned used = 0;
    for (const LinePrefix& prefix : state.Prefixes) used += prefix.Width;
    // At width 80, two quotes use 4 cells and leave 76; with 75 used, 75 + 10 passes 80 and the
    // result is 10. Comparing the sum keeps the unsigned subtraction from wrapping when the
    // prefixes are wider than the screen.
    return used + NarrowestText > state.Options.Width ? NarrowestText : uint16_t(state.Options.Width - used);
}

static void RemoveTrailingSpaces(std::string& line) {
    size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
}

// The empty line between two blocks keeps the bars of the quotes around both.
static std::string EmptyLine(const MarkdownLayoutState& state) {
    // A prefix not yet used belongs to a container whose first line is still to come; that
    // container starts below the empty line, so it is left out.
    std::string line;
    for (const LinePrefix& prefix : state.Prefixes)
        if (prefix.Used) line += prefix.Rest;
    RemoveTrailingSpaces(line);
    return line;
}

uint32_t EmitLine(MarkdownLayoutState& state, const std::string& text, uint32_t sourceLine) {
    std::vector<LaidLine>& lines = state.Result.Lines;
    // This must come before the loop below, which marks the prefixes as used: the empty line would
    // otherwise show the bar of a quote that has not begun. No empty line opens the document.
    if (state.BlankPending && !lines.empty()) lines.push_back({EmptyLine(state), sourceLine});
    state.BlankPending = false;
    uint32_t index = static_cast<uint32_t>(lines.size());
    std::string line;
    for (LinePrefix& prefix : state.Prefixes) {
        if (prefix.Used) {
            line += prefix.Rest;
            continue;
        }
        // Noted once, with the container's first line. The heading may lie further down and have
        // no line yet, so LayOutMarkdown looks its line up after all blocks are laid out.
        if (prefix.MenuHeading != NoHeading)
            state.PendingEntries.push_back({index, static_cast<uint32_t>(prefix.MenuHeading)});
        line += prefix.First;
        prefix.Used = true;
    }
    line += text;
    // Trimmed with the prefixes in place, so an empty code line in a quote leaves just the bar.
    RemoveTrailingSpaces(line);
    lines.push_back({std::move(line), sourceLine});
    return index;
}

// Sets a flag and writes nothing: several blocks ending together give one empty line, and the last
// block leaves none at the end.
void EndBlock(MarkdownLayoutState& state) { state.BlankPending = true; }

void WarnAt(MarkdownLayoutState& state, uint32_t line, uint32_t column, const std::string& text) {
    state.Result.Warnings.push_back({line, column, text});
}

void Warn(MarkdownLayoutState& state, cmark_node* node, const std::string& text) {
    WarnAt(state, static_cast<uint32_t>(cmark_node_get_start_line(node)),
           static_cast<uint32_t>(cmark_node_get_start_column(node)), text);
}

constexpr size_t ExcerptLength = 40;

std::string Excerpt(MarkdownLayoutState& state, const char* text) {
    std::string_view source(text);
    // Only the first line is converted; without a newline, find gives npos and substr takes the
    // whole text. Characters replaced here raise no warnings of their own.
    std::string excerpt = PcText(source.substr(0, source.find('\n')), state.Encoding);
    if (excerpt.size() > ExcerptLength) excerpt = excerpt.substr(0, ExcerptLength) + "...";
    return excerpt;
}

void AppendSourceText(MarkdownLayoutState& state, std::string& pc, std::string_view text, uint32_t line,
                      uint32_t column) {
    std::vector<ReplacedCharacter> replaced;
    AppendPcText(pc, text, state.Encoding, &replaced);
    // Column 0 means that the column is not known and stays 0. Otherwise the offset in the text is
    // added: column 5 and offset 3 give 8.
    for (const ReplacedCharacter& character : replaced)
        state.Result.Warnings.push_back({line, column == 0 ? 0 : column + static_cast<uint32_t>(character.Offset),
                                         std::string(), character.CodePoint});
}

void AppendSourceText(MarkdownLayoutState& state, std::string& pc, std::string_view text, cmark_node* node) {
    AppendSourceText(state, pc, text, static_cast<uint32_t>(cmark_node_get_start_line(node)),
                     static_cast<uint32_t>(cmark_node_get_start_column(node)));
}

std::string SourceText(MarkdownLayoutState& state, std::string_view text, uint32_t line, uint32_t column) {
    std::string pc;
    AppendSourceText(state, pc, text, line, column);
    return pc;
}

std::string SourceText(MarkdownLayoutState& state, std::string_view text, cmark_node* node) {
    std::string pc;
    AppendSourceText(state, pc, text, node);
    return pc;
}
