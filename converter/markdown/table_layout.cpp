// SPDX-License-Identifier: MIT
// Tables: box-drawing lines around cells, each column as wide as its widest
// cell and aligned as the delimiter row says; a table wider than the screen
// has its widest columns narrowed and their cells wrapped.
#include <cmark-gfm-core-extensions.h>

#include <algorithm>

#include "converter/markdown/atoms.h"
#include "converter/markdown/inline_layout.h"
#include "converter/markdown/layout_state.h"
#include "converter/markdown/pc_glyphs.h"
#include "format/document_text.h"

// A column is narrowed no further than this.
constexpr uint16_t NarrowestColumn = 3;

// The cells stay atoms until the widths are settled, so that a cell can be measured on one line
// first and wrapped to its final column later.
struct TableRow {
    std::vector<Atoms> Cells;  // one per column
    bool Header;
    uint32_t SourceLine;
};

static std::vector<TableRow> ReadRows(MarkdownLayoutState& state, cmark_node* table, uint16_t columns) {
    std::vector<TableRow> rows;
    for (cmark_node* row = cmark_node_first_child(table); row != nullptr; row = cmark_node_next(row)) {
        bool header = cmark_gfm_extensions_get_table_row_is_header(row) != 0;
        TableRow laid{{}, header, static_cast<uint32_t>(cmark_node_get_start_line(row))};
        for (cmark_node* cell = cmark_node_first_child(row); cell != nullptr && laid.Cells.size() < columns;
             cell = cmark_node_next(cell))
            laid.Cells.push_back(InlineAtoms(state, cell, header ? BoldOn : 0));
        // A short row is filled up with empty cells, and the loop above stops at the column count,
        // so later code may index Cells by column without a check.
        laid.Cells.resize(columns);
        rows.push_back(std::move(laid));
    }
    return rows;
}

// Each column as wide as its widest cell on one line, then the widest
// columns narrowed one cell at a time until the table fits the room.
static std::vector<uint16_t> ColumnWidths(const std::vector<TableRow>& rows, uint16_t columns, uint16_t room) {
    std::vector<uint16_t> widths(columns, 1);
    for (const TableRow& row : rows)
        for (uint16_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], VisibleWidth(JoinAtoms(row.Cells[c])));
    // Each column takes a bar and two spaces beside its text, and one more bar closes the row: 3
    // columns need 10 cells on top of their widths.
    unsigned total = 3u * columns + 1;
    for (uint16_t width : widths) total += width;
    while (total > room) {
        // Of equally wide columns the first is taken, so they shrink in turn. Widths 30, 10, 30
        // make a total of 80; a room of 60 turns them into 20, 10, 20.
        auto widest = std::max_element(widths.begin(), widths.end());
        // When even the widest column is this narrow none can give more, and the table stays wider
        // than the room.
        if (*widest <= NarrowestColumn) break;
        --*widest;
        --total;
    }
    return widths;
}

static std::string Border(const std::vector<uint16_t>& widths, char left, char tee, char right) {
    std::string line(1, left);
    for (size_t c = 0; c < widths.size(); ++c) {
        // The 2 stands for the spaces EmitRow puts on either side of a cell.
        line.append(widths[c] + 2u, Horizontal);
        line += c + 1 < widths.size() ? tee : right;
    }
    return line;
}

// Pads by visible cells, not bytes, so that style codes do not shift the bars. Centred text leaves
// an odd cell behind it: 4 cells in a width of 9 get 2 spaces before and 3 after. Text wider than
// the column is not cut here.
static std::string Aligned(const std::string& text, uint16_t width, uint8_t alignment) {
    uint16_t used = VisibleWidth(text);
    uint16_t space = used < width ? uint16_t(width - used) : 0;
    uint16_t before = alignment == 'r' ? space : alignment == 'c' ? uint16_t(space / 2) : 0;
    return std::string(before, ' ') + text + std::string(space - before, ' ');
}

static void EmitRow(MarkdownLayoutState& state, const TableRow& row, const std::vector<uint16_t>& widths,
                    const uint8_t* alignments) {
    std::vector<std::vector<std::string>> cells;
    size_t height = 1;
    for (size_t c = 0; c < widths.size(); ++c) {
        // WrapAtoms gives at least one line even for an empty cell, and closes the style in force
        // at a line's end, which keeps the bars out of a cell's style.
        cells.push_back(WrapAtoms(row.Cells[c], widths[c]));
        height = std::max(height, cells.back().size());
    }
    for (size_t k = 0; k < height; ++k) {
        std::string line(1, Vertical);
        for (size_t c = 0; c < widths.size(); ++c) {
            // A cell with fewer lines than the tallest one is continued with blanks, so that the
            // bars run through the whole row.
            std::string text = k < cells[c].size() ? cells[c][k] : std::string();
            line += " " + Aligned(text, widths[c], alignments != nullptr ? alignments[c] : 0) + " " + Vertical;
        }
        EmitLine(state, line, row.SourceLine);
    }
}

void LayOutTable(MarkdownLayoutState& state, cmark_node* table) {
    uint16_t columns = cmark_gfm_extensions_get_table_columns(table);
    if (columns == 0) return;
    const uint8_t* alignments = cmark_gfm_extensions_get_table_alignments(table);
    // All rows are read before the first line goes out, since the top border already needs the
    // final widths.
    std::vector<TableRow> rows = ReadRows(state, table, columns);
    std::vector<uint16_t> widths = ColumnWidths(rows, columns, TextWidth(state));
    uint32_t sourceLine = static_cast<uint32_t>(cmark_node_get_start_line(table));
    EmitLine(state, Border(widths, TopLeft, TopTee, TopRight), sourceLine);
    for (size_t r = 0; r < rows.size(); ++r) {
        EmitRow(state, rows[r], widths, alignments);
        // A table of a header alone goes straight to its bottom border, without a rule between.
        if (rows[r].Header && r + 1 < rows.size()) EmitLine(state, Border(widths, LeftTee, Cross, RightTee), rows[r].SourceLine);
    }
    EmitLine(state, Border(widths, BottomLeft, BottomTee, BottomRight), sourceLine);
    EndBlock(state);
}
