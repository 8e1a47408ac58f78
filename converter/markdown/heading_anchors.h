// SPDX-License-Identifier: MIT
// The anchors of a document's headings as GitHub forms them, and the match of
// a link's '#' fragment against them: exact first, then lenient, since many
// tables of contents are written by hand.
#pragma once
#include <stdint.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A heading's text (UTF-8) as an anchor: lower case, every character but
// letters, digits, marks, '_', '-' and space dropped, each space a '-'.
std::string GitHubAnchor(std::string_view headingText);

// What the lenient match compares: the anchor in lower case without the
// leading and trailing '-' that an emoji or a symbol leaves.
std::string LenientAnchor(std::string_view anchor);

struct AnchorTable {
    std::vector<std::string> Anchors;  // heading k's anchor, in document order
    std::unordered_map<std::string, uint32_t> Exact;
    std::unordered_map<std::string, uint32_t> Lenient;  // the first heading with that key
};

// Enters the next heading; a repeated anchor gets "-1", "-2" and so on.
void AddHeadingAnchor(AnchorTable& table, std::string_view headingText);

constexpr int32_t NoHeading = -1;

// The heading a link's fragment (what follows '#', percent escapes allowed)
// names, or NoHeading.
int32_t FindHeading(const AnchorTable& table, std::string_view fragment);
