// SPDX-License-Identifier: MIT
#include "converter/markdown/parse_markdown.h"

#include <cmark-gfm-core-extensions.h>
#include <string.h>

// Turns UTF-8 text into a cmark-gfm tree with the extensions named here attached, and frees parser
// and tree together.
constexpr const char* Extensions[] = {"table", "strikethrough", "autolink"};

MarkdownTree ParseMarkdown(std::string_view text) {
    cmark_gfm_core_extensions_ensure_registered();
    // The tree is built in the parser's arena and given back whole at once.
    cmark_parser* parser = cmark_parser_new_with_mem(CMARK_OPT_DEFAULT, cmark_get_arena_mem_allocator());
    for (const char* name : Extensions) {
        cmark_syntax_extension* extension = cmark_find_syntax_extension(name);
        // An extension the library does not know is passed over, and its syntax is then read as
        // ordinary text.
        if (extension != nullptr) cmark_parser_attach_syntax_extension(parser, extension);
    }
    cmark_parser_feed(parser, text.data(), text.size());
    return MarkdownTree{parser, cmark_parser_finish(parser)};
}

void FreeMarkdownTree(MarkdownTree& tree) {
    cmark_parser_free(tree.Parser);
    // The parser is freed first because the reset takes back the memory it lives in; node pointers
    // and strings from the tree are dead afterwards.
    cmark_arena_reset();
    tree = MarkdownTree();
}

bool IsNodeType(cmark_node* node, const char* typeName) {
    return strcmp(cmark_node_get_type_string(node), typeName) == 0;
}
