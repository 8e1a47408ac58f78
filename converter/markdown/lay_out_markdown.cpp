// SPDX-License-Identifier: MIT
// A whole Markdown source: parsed, its headings' anchors formed, its blocks
// laid out, then each menu entry given the line its heading came to.
#include "converter/markdown/inline_layout.h"
#include "converter/markdown/layout_state.h"
#include "converter/markdown/markdown_layout.h"
#include "converter/markdown/pc_text.h"

// Every heading, in document order, before any link to it is laid out. The
// inline content of other blocks holds none and is passed over.
static void EnterHeadings(MarkdownLayoutState& state, cmark_node* document) {
    cmark_iter* iter = cmark_iter_new(document);
    for (cmark_event_type event; (event = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
        cmark_node* node = cmark_iter_get_node(iter);
        if (event != CMARK_EVENT_ENTER) continue;
        if (cmark_node_get_type(node) == CMARK_NODE_PARAGRAPH) cmark_iter_reset(iter, node, CMARK_EVENT_EXIT);
        if (cmark_node_get_type(node) != CMARK_NODE_HEADING) continue;
        state.HeadingIndex[node] = static_cast<uint32_t>(state.HeadingLines.size());
        state.HeadingLines.push_back(1);
        AddHeadingAnchor(state.Anchors, PlainText(node));
    }
    cmark_iter_free(iter);
}

MarkdownLayout LayOutMarkdown(std::string_view source, const MarkdownLayoutOptions& options) {
    ParserInput input = MakeParserInput(source);
    MarkdownTree tree = ParseMarkdown(input.Text);
    MarkdownLayoutState state;
    state.Options = options;
    state.Encoding = input.Encoding;
    EnterHeadings(state, tree.Document);
    LayOutBlocks(state, tree.Document);
    for (const MarkdownLayoutState::PendingEntry& entry : state.PendingEntries)
        state.Result.MenuEntries.push_back({entry.Line, state.HeadingLines[entry.Heading]});
    FreeMarkdownTree(tree);
    return std::move(state.Result);
}
