// SPDX-License-Identifier: MIT
#include "converter/markdown/inline_layout.h"

#include <string.h>

#include "converter/markdown/pc_text.h"
#include "format/document_text.h"

namespace {

struct InlineLayout {
    MarkdownLayoutState& State;
    Atoms Result;
    std::vector<uint8_t> Styles;  // the switch-on codes in force, innermost last
    uint32_t Depth = 0;
};

}  // namespace

// Inline content nests no deeper than this; what lies deeper shows as text
// without its styles, so that no input can exhaust the stack.
constexpr uint32_t MaxInlineNesting = 64;

static void AddCode(InlineLayout& layout, char code) { AddAtom(layout.Result, AtomKind::Text, std::string_view(&code, 1), 0); }

// The display's codes do not nest: closing an inner style switches the outer
// one on again.
static void PushStyle(InlineLayout& layout, uint8_t onCode) {
    layout.Styles.push_back(onCode);
    AddCode(layout, static_cast<char>(onCode));
}

static void PopStyle(InlineLayout& layout) {
    AddCode(layout, static_cast<char>(SwitchOffCodeFor(layout.Styles.back())));
    layout.Styles.pop_back();
    if (!layout.Styles.empty()) AddCode(layout, static_cast<char>(layout.Styles.back()));
}

static bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The PC text at the end of the atoms' bytes, from start, as words and the
// runs of spaces between them; a TAB is a space.
static void SplitIntoAtoms(InlineLayout& layout, size_t start) {
    std::string& bytes = layout.Result.Bytes;
    for (size_t at = start; at < bytes.size();) {
        bool space = IsSpace(bytes[at]);
        size_t end = at;
        for (; end < bytes.size() && IsSpace(bytes[end]) == space; ++end)
            if (space) bytes[end] = ' ';
        layout.Result.List.push_back({space ? AtomKind::Space : AtomKind::Text, static_cast<uint32_t>(at),
                                      static_cast<uint32_t>(end - at), static_cast<uint16_t>(end - at)});
        at = end;
    }
}

static void AddText(InlineLayout& layout, std::string_view text) {
    size_t start = layout.Result.Bytes.size();
    layout.Result.Bytes += text;
    SplitIntoAtoms(layout, start);
}

static const char* Literal(cmark_node* node) {
    const char* literal = cmark_node_get_literal(node);
    return literal != nullptr ? literal : "";
}

static void AddSourceText(InlineLayout& layout, cmark_node* node) {
    size_t start = layout.Result.Bytes.size();
    AppendSourceText(layout.State, layout.Result.Bytes, Literal(node), node);
    SplitIntoAtoms(layout, start);
}

static bool StartsWith(const char* text, const char* start) { return strncmp(text, start, strlen(start)) == 0; }

// The URL a link's text already says: the text itself, or the text behind
// the scheme the autolink added (www.example.com, someone@example.com).
static bool TextIsUrl(const std::string& text, const char* url) {
    for (const char* scheme : {"", "http://", "https://", "mailto:"})
        if (StartsWith(url, scheme) && text == url + strlen(scheme)) return true;
    return false;
}

static void AddInlines(InlineLayout& layout, cmark_node* parent);

static void AddLink(InlineLayout& layout, cmark_node* link) {
    const char* url = cmark_node_get_url(link);
    if (url == nullptr) url = "";
    if (url[0] == '#') {
        // A link to a heading of the document is highlighted, or shown as
        // plain text when the heading is missing.
        bool found = LinkedHeading(layout.State, link) != NoHeading;
        if (!found) Warn(layout.State, link, std::string("no heading for the link ") + url + "; its text is shown");
        if (found) PushStyle(layout, UnderlineOn);
        AddInlines(layout, link);
        if (found) PopStyle(layout);
        return;
    }
    AddInlines(layout, link);
    if (url[0] == '\0' || TextIsUrl(PlainText(link), url)) return;
    if (cmark_node_first_child(link) != nullptr) AddAtom(layout.Result, AtomKind::Space, " ", 1);
    AddText(layout, "(" + SourceText(layout.State, url, link) + ")");
}

static void AddImage(InlineLayout& layout, cmark_node* image) {
    AddText(layout, "[");
    AddInlines(layout, image);
    AddText(layout, "]");
}

static bool IsLineBreakTag(const char* html) {
    for (const char* tag : {"<br>", "<br/>", "<br />", "<BR>", "<BR/>", "<BR />"})
        if (strcmp(html, tag) == 0) return true;
    return false;
}

// Raw HTML is left out: a line break tag breaks the line, a comment goes
// without a word, anything else with a warning.
static void AddHtml(InlineLayout& layout, cmark_node* html) {
    const char* text = Literal(html);
    if (IsLineBreakTag(text)) AddAtom(layout.Result, AtomKind::Break, "", 0);
    else if (!StartsWith(text, "<!--")) Warn(layout.State, html, "HTML left out: " + Excerpt(layout.State, text));
}

static void AddInline(InlineLayout& layout, cmark_node* node) {
    switch (cmark_node_get_type(node)) {
    case CMARK_NODE_TEXT:
    case CMARK_NODE_CODE: AddSourceText(layout, node); return;
    case CMARK_NODE_SOFTBREAK: AddAtom(layout.Result, AtomKind::Space, " ", 1); return;
    case CMARK_NODE_LINEBREAK: AddAtom(layout.Result, AtomKind::Break, "", 0); return;
    case CMARK_NODE_HTML_INLINE: AddHtml(layout, node); return;
    case CMARK_NODE_LINK: AddLink(layout, node); return;
    case CMARK_NODE_IMAGE: AddImage(layout, node); return;
    case CMARK_NODE_EMPH:
    case CMARK_NODE_STRONG: {
        uint8_t code = cmark_node_get_type(node) == CMARK_NODE_EMPH ? ItalicsOn : BoldOn;
        PushStyle(layout, code);
        AddInlines(layout, node);
        PopStyle(layout);
        return;
    }
    default: AddInlines(layout, node); return;  // strikethrough shows its text
    }
}

static void AddInlines(InlineLayout& layout, cmark_node* parent) {
    if (layout.Depth >= MaxInlineNesting) {
        AddText(layout, SourceText(layout.State, PlainText(parent), parent));
        return;
    }
    ++layout.Depth;
    for (cmark_node* child = cmark_node_first_child(parent); child != nullptr; child = cmark_node_next(child))
        AddInline(layout, child);
    --layout.Depth;
}

// Room for the atoms of a paragraph of a few lines from the start.
constexpr size_t AtomsReserved = 128;

Atoms InlineAtoms(MarkdownLayoutState& state, cmark_node* parent, uint8_t baseStyle) {
    InlineLayout layout{state, {}, {}, 0};
    layout.Result.List.reserve(AtomsReserved);
    layout.Result.Bytes.reserve(AtomsReserved * 8);
    if (baseStyle != 0) PushStyle(layout, baseStyle);
    AddInlines(layout, parent);
    if (baseStyle != 0) PopStyle(layout);
    return layout.Result;
}

// Walked without recursion: the text nodes of parent in order.
std::string PlainText(cmark_node* parent) {
    cmark_node* only = cmark_node_first_child(parent);
    if (only != nullptr && cmark_node_next(only) == nullptr && cmark_node_get_type(only) == CMARK_NODE_TEXT)
        return Literal(only);
    std::string text;
    cmark_iter* iter = cmark_iter_new(parent);
    for (cmark_event_type event; (event = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
        cmark_node* node = cmark_iter_get_node(iter);
        if (event != CMARK_EVENT_ENTER) continue;
        switch (cmark_node_get_type(node)) {
        case CMARK_NODE_TEXT:
        case CMARK_NODE_CODE: text += Literal(node); break;
        case CMARK_NODE_SOFTBREAK:
        case CMARK_NODE_LINEBREAK: text += ' '; break;
        case CMARK_NODE_IMAGE: cmark_iter_reset(iter, node, CMARK_EVENT_EXIT); break;
        default: break;
        }
    }
    cmark_iter_free(iter);
    return text;
}

int32_t LinkedHeading(MarkdownLayoutState& state, cmark_node* link) {
    const char* url = cmark_node_get_url(link);
    if (url == nullptr || url[0] != '#') return NoHeading;
    return FindHeading(state.Anchors, url + 1);
}
