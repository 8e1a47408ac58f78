// SPDX-License-Identifier: MIT
// The Markdown layout: snippets and the lines they become, menus from a
// table of contents, anchors, warnings.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "converter/markdown/heading_anchors.h"
#include "converter/markdown/markdown_layout.h"

namespace {

// The laid-out lines made readable: style codes and menu markers as
// bracketed names (a marker with its target, [m12]), the drawing characters
// as the glyphs they show; one line each, ended by '\n'.
const std::map<char, std::string> Readable = {
    {'\x06', "[b]"}, {'\x05', "[/b]"}, {'\x10', "[i]"}, {'\x11', "[/i]"}, {'\x03', "[u]"}, {'\x04', "[/u]"},
    {'\xC4', "─"},   {'\xCD', "═"},    {'\xB3', "│"},   {'\xDA', "┌"},    {'\xC2', "┬"},   {'\xBF', "┐"},
    {'\xC3', "├"},   {'\xC5', "┼"},    {'\xB4', "┤"},   {'\xC0', "└"},    {'\xC1', "┴"},   {'\xD9', "┘"},
    {'\xFE', "■"},   {'\xF9', "∙"},    {'\x82', "é"},   {'\x81', "ü"},   {'\x9A', "Ü"},
};

// Each byte of the line is translated on its own. A byte that Readable doesn't list is copied
// unchanged, so an unexpected control code stays in the text and fails the comparison. The index
// must lie within layout.Lines; it is not checked.
std::string ReadableLine(const MarkdownLayout& layout, size_t index) {
    std::string text;
    const std::string& line = layout.Lines[index].Text;
    for (size_t at = 0; at < line.size(); ++at) {
        // The marker byte doesn't hold its target, so that is looked up in MenuEntries by line.
        // With no entry for the line the result is a bare "[m]", and two entries would run their
        // numbers together.
        if (line[at] == '\x0F') {
            text += "[m";
            for (const LaidMenuEntry& entry : layout.MenuEntries)
                if (entry.Line == index) text += std::to_string(entry.TargetLine);
            text += "]";
            // Without this the raw marker byte would be added as well, since Readable has no name
            // for it.
            continue;
        }
        auto found = Readable.find(line[at]);
        text += found != Readable.end() ? found->second : std::string(1, line[at]);
    }
    return text;
}

// The last line gets its '\n' too, so an empty line reads as "\n" and a layout without lines as
// "".
std::string Laid(const MarkdownLayout& layout) {
    std::string text;
    for (size_t i = 0; i < layout.Lines.size(); ++i) text += ReadableLine(layout, i) + "\n";
    return text;
}

// The width is the number of screen columns to lay out for; tests that don't depend on wrapping
// leave it at 80.
std::string Laid(const std::string& markdown, uint16_t width = 80) { return Laid(LayOutMarkdown(markdown, {width})); }

// One line for each warning, as line:column: text. A replaced character is given by its code in
// place of the text, and in decimal: U+2192 reads "U+8594".
std::string Warnings(const MarkdownLayout& layout) {
    std::string text;
    for (const LayoutWarning& warning : layout.Warnings)
        text += std::to_string(warning.Line) + ":" + std::to_string(warning.Column) + ": " +
                (warning.ReplacedCharacter != 0 ? "U+" + std::to_string(warning.ReplacedCharacter) : warning.Text) + "\n";
    return text;
}

// One source and the readable text expected of it at the given width; the name only labels a
// failure.
struct Case {
    const char* name;
    const char* markdown;
    uint16_t width;
    const char* expected;
};

// Style codes take no columns when lines are wrapped or cells padded. At width 11, "aaa bbb ccc"
// just fits, while "aaa bbb cccc" would need 12 and breaks after bbb. Where styles nest, the end
// of the inner one is followed by the outer one's code again, which is why "***d***" ends in
// "[/b][i][/i]".
TEST(MarkdownLayout, BlocksBecomeLines) {
    const Case cases[] = {
        {"paragraph wraps at the last space that fits", "aaa bbb ccc ddd\n", 11, "aaa bbb ccc\nddd\n"},
        {"a word one past the width goes down", "aaa bbb cccc\n", 11, "aaa bbb\ncccc\n"},
        {"a word wider than a line is cut", "abcdefghijklmnopqrstuvw\n", 10, "abcdefghij\nklmnopqrst\nuvw\n"},
        {"soft breaks join, hard breaks stay", "one\ntwo  \nthree\\\nfour\n", 80, "one two\nthree\nfour\n"},
        {"one empty line between blocks", "one\n\n\n\ntwo\n", 80, "one\n\ntwo\n"},
        {"emphasis and strong", "a *b* **c** ***d***\n", 80, "a [i]b[/i] [b]c[/b] [i][b]d[/b][i][/i]\n"},
        {"an inner style switches the outer on again", "**a *b* c**\n", 80, "[b]a [i]b[/i][b] c[/b]\n"},
        {"a style wrapped onto the next line is closed and reopened", "**aaaaa bbbbb**\n", 10,
         "[b]aaaaa[/b]\n[b]bbbbb[/b]\n"},
        {"code spans as typed", "run `make *all*` now\n", 80, "run make *all* now\n"},
        {"strikethrough shows its text", "a ~~gone~~ b\n", 80, "a gone b\n"},
        {"heading levels 1 and 2 underlined as wide as their text", "# Title\n\n# One\n\n## Two\n\n### Three\n", 80,
         "[b]One[/b]\n═══\n\n[b]Two[/b]\n───\n\n[b]Three[/b]\n"},
        {"a long heading wraps, underlined as its widest line", "## aaaaa bbbbbb\n", 10,
         "[b]aaaaa[/b]\n[b]bbbbbb[/b]\n──────\n"},
        {"code block verbatim, indented by four, tabs to stops", "```\nif (x)\n\ty  = 1;\n```\n", 80,
         "    if (x)\n            y  = 1;\n"},
        {"indented code block", "text\n\n    code  here\n", 80, "text\n\n    code  here\n"},
        {"bullets and nested bullets", "- one\n- two\n  - inner\n", 80, "■ one\n■ two\n  ∙ inner\n"},
        {"ordered list numbers right-aligned", "9. nine\n10. ten\n", 80, " 9. nine\n10. ten\n"},
        {"ordered list keeps its start and delimiter", "3) three\n4) four\n", 80, "3) three\n4) four\n"},
        {"an item's wrapped lines under its text", "- aaaaa bbbbb ccccc\n", 12, "■ aaaaa\n  bbbbb\n  ccccc\n"},
        {"a loose list has empty lines between items", "- one\n\n- two\n", 80, "■ one\n\n■ two\n"},
        {"an item of two paragraphs", "1. one\n\n   more\n2. two\n", 80, "1. one\n\n   more\n\n2. two\n"},
        {"block quote with a bar, its empty lines too", "> one\n>\n> two\n", 80, "│ one\n│\n│ two\n"},
        {"a list in a quote", "> - a\n", 80, "│ ■ a\n"},
        {"thematic break across the width", "a\n\n---\n\nb\n", 10, "a\n\n──────────\n\nb\n"},
        {"external link with its URL", "see [the site](https://example.com) now\n", 80,
         "see the site (https://example.com) now\n"},
        {"a link whose text is its URL", "<https://example.com> and www.example.com\n", 80,
         "https://example.com and www.example.com\n"},
        {"an e-mail autolink", "<someone@example.com>\n", 80, "someone@example.com\n"},
        {"image alt text in brackets", "![a logo](logo.png)\n", 80, "[a logo]\n"},
        {"inline HTML left out, a break tag breaks", "a <b>bold</b> b<br>c\n", 80, "a bold b\nc\n"},
        {"HTML block left out", "<div>\nhidden\n</div>\n\ntext\n", 80, "text\n"},
        {"entities and UTF-8 in the PC character set", "caf&eacute; Über\n", 80, "café Über\n"},
        {"a table with alignment", "| a | b | c |\n|:--|:-:|--:|\n| long | x | 12 |\n", 80,
         "┌──────┬───┬────┐\n│ [b]a[/b]    │ [b]b[/b] │  [b]c[/b] │\n├──────┼───┼────┤\n"
         "│ long │ x │ 12 │\n└──────┴───┴────┘\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Laid(c.markdown, c.width), c.expected) << c.name;
}

// At width 20 the three borders take 3 columns, the padding 4 and the narrow column 4, which
// leaves 9 for the second: exactly "word word". The five words therefore fill three lines, and the
// first column is blank on the added ones.
TEST(MarkdownLayout, WideTableHasItsWidestCellsWrapped) {
    std::string markdown = "| name | text |\n|---|---|\n| x | " + std::string("word ") + "word word word word |\n";
    EXPECT_EQ(Laid(markdown, 20),
              "┌──────┬───────────┐\n│ [b]name[/b] │ [b]text[/b]      │\n├──────┼───────────┤\n"
              "│ x    │ word word │\n│      │ word word │\n│      │ word      │\n└──────┴───────────┘\n");
}

// The title is taken out of the text together with its underline, even when a paragraph comes
// before it, and its emphasis is dropped. Later headings of level 1 stay in the text.
TEST(MarkdownLayout, FirstLevelOneHeadingIsTheTitle) {
    MarkdownLayout layout = LayOutMarkdown("Intro text\n\n# The *Manual*\n\n# Second\n", {80});
    EXPECT_EQ(layout.Title, "The Manual");
    EXPECT_EQ(Laid(layout), "Intro text\n\n[b]Second[/b]\n══════\n");
    EXPECT_EQ(LayOutMarkdown("no heading\n", {80}).Title, "");
}

// Only the entries numbered 1 to 9 get a menu marker. Ten, Eleven and the nested item are links to
// headings as well, but are merely highlighted.
TEST(MarkdownLayout, TableOfContentsBecomesAMenu) {
    std::string markdown = "# Guide\n\n## Contents\n\n";
    const char* names[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven"};
    // Each item is written as "1."; the list does the counting, up to 11. The anchors keep their
    // capitals, so they also rely on the lenient match with "one", "two" and so on.
    for (const char* name : names) markdown += std::string("1. [") + name + "](#" + name + ")\n";
    // Three spaces put this item under the text of a "1. " item in the source. In the layout it
    // moves to column 5, because the numbers there are as wide as "11. ".
    markdown += "   - [Nested](#one)\n";
    for (const char* name : names) markdown += std::string("\n## ") + name + "\n\ntext\n";
    MarkdownLayout layout = LayOutMarkdown(markdown, {80});
    std::string laid = Laid(layout);
    // Contents: lines 1-2, an empty line, the eleven entries and the nested
    // item on lines 4-15; each heading then takes five lines from line 17.
    EXPECT_NE(laid.find(" [b]1[/b][m17]. [u]One[/u]\n"), std::string::npos) << laid;
    // A heading, its underline, an empty line, the text and another empty line make five lines, so
    // entry n leads to 17 + 5 * (n - 1): 27 for the third and 57 for the ninth.
    EXPECT_NE(laid.find(" [b]3[/b][m27]. [u]Three[/u]\n"), std::string::npos) << laid;
    EXPECT_NE(laid.find(" [b]9[/b][m57]. [u]Nine[/u]\n"), std::string::npos) << laid;
    EXPECT_NE(laid.find("10. [u]Ten[/u]\n11. [u]Eleven[/u]\n    ■ [u]Nested[/u]\n"), std::string::npos) << laid;
    // Lines is indexed from 0 but TargetLine counts from 1, so the target 17 is the line at index
    // 16.
    EXPECT_EQ(ReadableLine(layout, 16), "[b]One[/b]");
    EXPECT_EQ(ReadableLine(layout, 26), "[b]Three[/b]");
    EXPECT_EQ(layout.MenuEntries.size(), 9u);
    EXPECT_EQ(Warnings(layout), "");
}

// The digit takes the bullet's place only where the link finds its heading. An entry without one
// keeps its bullet and plain text, and doesn't stop the rest from being a menu.
TEST(MarkdownLayout, BulletedMenuShowsTheDigitForTheBullet) {
    MarkdownLayout layout = LayOutMarkdown("- [Use](#use)\n- [Gone](#gone)\n\n## Use\n", {80});
    EXPECT_EQ(Laid(layout), "[b]1[/b][m4] [u]Use[/u]\n■ Gone\n\n[b]Use[/b]\n───\n");
    // Line and column count from 1 in the source and point at the link's opening bracket.
    EXPECT_EQ(Warnings(layout), "2:3: no heading for the link #gone; its text is shown\n");
}

// A link inside a paragraph gets the highlight but no marker, so it adds no menu entry.
TEST(MarkdownLayout, LinksToHeadingsInTextAreHighlighted) {
    MarkdownLayout layout = LayOutMarkdown("See [usage](#usage) or [this](#nowhere).\n\n## Usage\n", {80});
    EXPECT_EQ(ReadableLine(layout, 0), "See [u]usage[/u] or this.");
    EXPECT_EQ(Warnings(layout), "1:24: no heading for the link #nowhere; its text is shown\n");
    EXPECT_TRUE(layout.MenuEntries.empty());
}

// An HTML block is reported once, by its first line, so the closing div adds nothing, and the
// comment block gives no warning. Inline tags are reported one by one, and a replaced character is
// reported inside a code block too.
TEST(MarkdownLayout, WarningsNameTheirLine) {
    MarkdownLayout layout = LayOutMarkdown(
        "text\n\n<div align=\"center\">\n</div>\n\n<!-- a comment -->\n\nan <span>x</span>\n\n"
        "a \xE2\x86\x92 b\n\n```\n\xE2\x86\x92\n```\n",
        {80});
    // U+2192 (8594), the rightwards arrow, has no form in the PC character set.
    EXPECT_EQ(Warnings(layout),
              "3:1: HTML left out: <div align=\"center\">\n8:4: HTML left out: <span>\n8:11: HTML left out: </span>\n"
              "10:3: U+8594\n13:1: U+8594\n");
}

TEST(MarkdownLayout, SourceThatIsNotUtf8IsThePcCharacterSet) {
    // A lone 0x82 is not valid UTF-8, so the bytes are taken as they stand, while the Markdown
    // around them still works. The literal is split because "\x81be" would be read as one escape.
    EXPECT_EQ(Laid("caf\x82 \x81" "ber *x*\n"), "café über [i]x[/i]\n");
    // 0x0F and 0x06 are the layout's own codes for a menu marker and for bold; coming from the
    // source they turn into '?', so text can't act as markup.
    EXPECT_EQ(Laid("a\x0f" "b\x06" "c\n"), "a?b?c\n");
}

// Letters become lower case, punctuation and emoji vanish, and each space turns into its own '-'.
// "C++ & you" loses "++" and "&" but keeps both spaces, which gives "c--you".
TEST(HeadingAnchors, FormedAsGitHubFormsThem) {
    struct AnchorCase {
        const char* heading;
        const char* anchor;
    };
    const AnchorCase cases[] = {
        {"Installation", "installation"}, {"Quick start", "quick-start"},
        {"What's new in 2.0?", "whats-new-in-20"}, {"C++ & you", "c--you"},
        {"snake_case-name", "snake_case-name"}, {"Über uns", "über-uns"},
        {"ÉTÉ à Paris", "été-à-paris"}, {"🚀 Launch", "-launch"},
    };
    for (const AnchorCase& c : cases) EXPECT_EQ(GitHubAnchor(c.heading), c.anchor) << c.heading;
}

TEST(HeadingAnchors, RepeatsAndLenientMatches) {
    AnchorTable table;
    // FindHeading answers with the position in this order, counted from 0. The repeated headings
    // get "usage", "usage-1" and "usage-2".
    for (const char* heading : {"Usage", "Usage", "Usage", "🚀 Launch", "Über uns"}) AddHeadingAnchor(table, heading);
    struct FindCase {
        const char* fragment;
        int32_t heading;
    };
    // A fragment may differ from the anchor in letter case, percent encoding or a '-' at either
    // end. One that is empty or just "-" must find nothing, not the heading whose anchor starts
    // with '-'.
    const FindCase cases[] = {
        {"usage", 0},    {"usage-1", 1},      {"usage-2", 2},         {"Usage", 0},   {"-launch", 3},
        {"launch", 3},   {"LAUNCH-", 3},      {"%C3%BCber-uns", 4},   {"über-uns", 4}, {"Über-Uns", 4},
        {"missing", NoHeading}, {"", NoHeading}, {"-", NoHeading},
    };
    for (const FindCase& c : cases) EXPECT_EQ(FindHeading(table, c.fragment), c.heading) << c.fragment;
}

}  // namespace

namespace {

// Anchors written as GitHub forms them, with punctuation and letters outside
// ASCII, and by hand: other letter case, the emoji's '-' left out.
TEST(MarkdownLayout, MenuAnchorsWithPunctuationAndLettersBeyondAscii) {
    MarkdownLayout layout = LayOutMarkdown(
        "- [New](#whats-new-in-20)\n- [About](#über-uns)\n- [Start](#Quick-Start)\n- [Launch](#launch)\n\n"
        "## What's new in 2.0?\n\n## Über uns\n\n## Quick start\n\n## 🚀 Launch\n",
        {80});
    // Only this kind of warning is ruled out; another, such as one for the emoji, doesn't fail the
    // test.
    EXPECT_EQ(Warnings(layout).find("no heading"), std::string::npos) << Warnings(layout);
    // The loop below indexes four entries, so the test has to stop here if there are fewer.
    ASSERT_EQ(layout.MenuEntries.size(), 4u);
    const uint32_t headingLines[] = {6, 9, 12, 15};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(layout.MenuEntries[i].TargetLine, headingLines[i]) << i;
}

}  // namespace
