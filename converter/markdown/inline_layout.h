// SPDX-License-Identifier: MIT
// Inline content (text, emphasis, code spans, links, images, raw HTML) as atoms.
#pragma once
#include <stdint.h>

#include <string>

#include "converter/markdown/atoms.h"
#include "converter/markdown/layout_state.h"

// The inline content of parent; baseStyle (a switch-on code, or 0) is in
// force throughout, as the bold of a heading.
Atoms InlineAtoms(MarkdownLayoutState& state, cmark_node* parent, uint8_t baseStyle = 0);

// The text of inline content (UTF-8) without its markup and images, as
// GitHub forms a heading's anchor from it.
std::string PlainText(cmark_node* parent);

// The heading a link leads to when its URL is a fragment of this document
// ('#' and an anchor); NoHeading for an external link or a missing heading.
int32_t LinkedHeading(MarkdownLayoutState& state, cmark_node* link);
