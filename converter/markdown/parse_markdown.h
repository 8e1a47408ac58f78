// SPDX-License-Identifier: MIT
// The parser: cmark-gfm with GitHub's table, strikethrough and autolink
// extensions, the dialect of the README files people write.
#pragma once

#include <cmark-gfm.h>

#include <string_view>

// The document tree of UTF-8 text, and the parser it came from (the tree's
// nodes of the extensions refer to it); FreeMarkdownTree gives both back.
// One tree at a time: they share the parser's arena.
struct MarkdownTree {
    cmark_parser* Parser = nullptr;
    cmark_node* Document = nullptr;
};
MarkdownTree ParseMarkdown(std::string_view text);
void FreeMarkdownTree(MarkdownTree& tree);

// What a node is, by the name of its type, for the node types of the extensions.
bool IsNodeType(cmark_node* node, const char* typeName);
