// SPDX-License-Identifier: MIT
// Lists: bullets or numbers, items indented under their text; and menus, the
// lists whose every item begins with a link to a heading of the document.
#include "converter/markdown/inline_layout.h"
#include "converter/markdown/layout_state.h"
#include "converter/markdown/pc_glyphs.h"
#include "format/document_text.h"

constexpr uint32_t MenuKeys = 9;

// The link an item begins with, or nullptr.
static cmark_node* LeadingLink(cmark_node* item) {
    cmark_node* paragraph = cmark_node_first_child(item);
    if (paragraph == nullptr || cmark_node_get_type(paragraph) != CMARK_NODE_PARAGRAPH) return nullptr;
    cmark_node* first = cmark_node_first_child(paragraph);
    return first != nullptr && cmark_node_get_type(first) == CMARK_NODE_LINK ? first : nullptr;
}

static bool LeadsToFragment(cmark_node* item) {
    cmark_node* link = LeadingLink(item);
    const char* url = link != nullptr ? cmark_node_get_url(link) : nullptr;
    return url != nullptr && url[0] == '#';
}

static bool EveryItemLeadsToFragment(cmark_node* list) {
    cmark_node* item = cmark_node_first_child(list);
    if (item == nullptr) return false;
    for (; item != nullptr; item = cmark_node_next(item))
        if (!LeadsToFragment(item)) return false;
    return true;
}

// The items nested in a menu's entries stay text under their entry.
static bool IsMenuList(cmark_node* list) {
    for (cmark_node* outer = cmark_node_parent(list); outer != nullptr; outer = cmark_node_parent(outer))
        if (cmark_node_get_type(outer) == CMARK_NODE_LIST && EveryItemLeadsToFragment(outer)) return false;
    return EveryItemLeadsToFragment(list);
}

static uint32_t CountItems(cmark_node* list) {
    uint32_t count = 0;
    for (cmark_node* item = cmark_node_first_child(list); item != nullptr; item = cmark_node_next(item)) ++count;
    return count;
}

// The bullet of a list by how many bulleted lists it stands in.
static char BulletFor(cmark_node* list) {
    uint32_t outer = 0;
    for (cmark_node* node = cmark_node_parent(list); node != nullptr; node = cmark_node_parent(node))
        if (cmark_node_get_type(node) == CMARK_NODE_LIST && cmark_node_get_list_type(node) == CMARK_BULLET_LIST) ++outer;
    return Bullets[outer % sizeof Bullets];
}

struct ListMarkers {
    bool Ordered;
    char Delimiter;       // '.' or ')'
    uint16_t NumberWidth;  // the digits of the widest number
    char Bullet;
};

static uint16_t DigitCount(uint64_t number) {
    uint16_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

// The item's own marker: its number, right-aligned, or the bullet.
static std::string OwnMarker(const ListMarkers& markers, uint64_t number) {
    if (!markers.Ordered) return std::string(1, markers.Bullet) + " ";
    std::string digits = std::to_string(number);
    return std::string(markers.NumberWidth - digits.size(), ' ') + digits + markers.Delimiter + " ";
}

// A menu entry shows its key digit, highlighted, where the item's number or
// bullet stood; the marker follows the digit.
static std::string MenuKey(const ListMarkers& markers, uint32_t key) {
    std::string text(markers.Ordered ? markers.NumberWidth - 1 : 0, ' ');
    text += static_cast<char>(BoldOn);
    text += static_cast<char>('0' + key);
    text += static_cast<char>(BoldOff);
    text += static_cast<char>(MenuMarker);
    if (markers.Ordered) text += markers.Delimiter;
    return text + " ";
}

void LayOutList(MarkdownLayoutState& state, cmark_node* list) {
    bool menu = IsMenuList(list);
    uint32_t count = CountItems(list);
    uint64_t start = menu ? 1 : static_cast<uint64_t>(cmark_node_get_list_start(list));
    ListMarkers markers{cmark_node_get_list_type(list) == CMARK_ORDERED_LIST,
                        cmark_node_get_list_delim(list) == CMARK_PAREN_DELIM ? ')' : '.',
                        DigitCount(start + count - 1), BulletFor(list)};
    uint16_t width = markers.Ordered ? uint16_t(markers.NumberWidth + 2) : uint16_t(2);
    bool tight = cmark_node_get_list_tight(list) != 0;

    uint64_t number = start;
    for (cmark_node* item = cmark_node_first_child(list); item != nullptr; item = cmark_node_next(item), ++number) {
        LinePrefix prefix{OwnMarker(markers, number), std::string(width, ' '), width, false, NoHeading};
        if (menu && number - start < MenuKeys) {
            prefix.MenuHeading = LinkedHeading(state, LeadingLink(item));
            if (prefix.MenuHeading != NoHeading) prefix.First = MenuKey(markers, static_cast<uint32_t>(number));
        }
        state.Prefixes.push_back(prefix);
        LayOutBlocks(state, item);
        // An empty item still shows its marker.
        if (!state.Prefixes.back().Used) EmitLine(state, "", static_cast<uint32_t>(cmark_node_get_start_line(item)));
        state.Prefixes.pop_back();
        if (tight) state.BlankPending = false;
    }
    EndBlock(state);
}
