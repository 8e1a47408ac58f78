// SPDX-License-Identifier: MIT
// The web viewer's PC font: 256 glyphs of 8 x 16 pixels, one byte a row
// with the high bit at the left, 4096 bytes in code page 437 order. The
// drawn glyphs come from a text file of the project's own
// (platform/web/font/pc_glyphs.txt); the box-drawing characters, the shades
// and the blocks are made here, so that they join from cell to cell.
//
//   make_pc_font GLYPHS OUT
//
// The glyph file: lines starting with ';' are comments. "XX ROW" (XX a byte
// in hex, or a mark's name) starts a glyph whose rows follow from row ROW
// on, '#' a pixel and '.' none, up to an empty line; rows not given are
// empty. "XX = YY MARK" makes glyph XX of glyph YY with a mark's pixels
// added. A build tool, not product code.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <string>
#include <vector>

constexpr int GlyphRows = 16, GlyphColumns = 8;
using Glyph = std::vector<uint8_t>;

static int Fail(const char* path, int line, const char* what) {
    fprintf(stderr, "%s:%d: %s\n", path, line, what);
    return 1;
}

// The arms of the box-drawing characters B3h to DAh: up, right, down and
// left, 0 none, 1 single, 2 double.
constexpr const char* BoxArms[] = {
    "1010", "1011", "1012", "2021", "0021", "0012", "2022", "2020", "0022", "2002", "2001", "1002", "0011", "1100",
    "1101", "0111", "1110", "0101", "1111", "1210", "2120", "2200", "0220", "2202", "0222", "2220", "0202", "2222",
    "1202", "2101", "0212", "0121", "2100", "1200", "0210", "0120", "2121", "1212", "1001", "0110"};

// A box-drawing glyph on a grid with a margin of one pixel, where the arms
// run on into the next cells. A double arm is a bar five pixels wide whose
// edges are its two lines; bars that meet make one region, and its edge
// (every pixel of it beside one outside it) draws the corners and joins. A
// single arm is a line from the centre out, kept out of the inside of a
// double bar. A double bar starts at the centre when the arms across it are
// single (its end edge lies on their line), else two pixels before it, so
// that the double bars overlap.
static Glyph BoxGlyph(const char* arms) {
    constexpr int CentreX = 3, CentreY = 7, Half = 2, Width = GlyphColumns + 2, Height = GlyphRows + 2;
    bool bar[Height][Width] = {}, line[Height][Width] = {};
    auto weight = [arms](int arm) { return arms[arm] - '0'; };
    for (int arm = 0; arm < 4; ++arm) {
        if (weight(arm) == 0) continue;
        bool vertical = arm % 2 == 0;
        bool acrossDouble = vertical ? (weight(1) == 2 || weight(3) == 2) : (weight(0) == 2 || weight(2) == 2);
        int centre = vertical ? CentreY : CentreX, reach = weight(arm) == 2 && acrossDouble ? Half : 0;
        // The run along the arm, in grid coordinates (the margin is at 0).
        bool towardsStart = arm == 0 || arm == 3;
        int from = towardsStart ? 0 : centre - reach + 1, to = towardsStart ? centre + reach + 1 : (vertical ? Height : Width) - 1;
        int across = vertical ? CentreX + 1 : CentreY + 1;
        for (int along = from; along <= to; ++along)
            for (int offset = -Half; offset <= Half; ++offset) {
                int x = vertical ? across + offset : along, y = vertical ? along : across + offset;
                if (weight(arm) == 2) bar[y][x] = true;
                else if (offset == 0) line[y][x] = true;
            }
    }
    Glyph glyph(GlyphRows, 0);
    for (int y = 1; y <= GlyphRows; ++y)
        for (int x = 1; x <= GlyphColumns; ++x) {
            bool edge = false, inside = bar[y][x];
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) edge = edge || (inside && !bar[y + dy][x + dx]);
            if (edge || (line[y][x] && !(inside && !edge))) glyph[y - 1] |= 0x80 >> (x - 1);
        }
    return glyph;
}

// The shades B0h to B2h and the blocks DBh to DFh.
static void AddBlocks(std::vector<Glyph>& font) {
    constexpr uint8_t Shades[3][2] = {{0x88, 0x22}, {0xAA, 0x55}, {0x77, 0xDD}};
    for (int shade = 0; shade < 3; ++shade)
        for (int row = 0; row < GlyphRows; ++row) font[0xB0 + shade][row] = Shades[shade][row % 2];
    for (int row = 0; row < GlyphRows; ++row) {
        bool lower = row >= GlyphRows / 2;
        font[0xDB][row] = 0xFF;
        font[0xDC][row] = lower ? 0xFF : 0;
        font[0xDD][row] = 0xF0;
        font[0xDE][row] = 0x0F;
        font[0xDF][row] = lower ? 0 : 0xFF;
    }
}

struct GlyphFile {
    std::map<std::string, Glyph> Named;  // by hex byte or mark name
    std::vector<std::string> Compositions;
};

static int ReadGlyphFile(const char* path, GlyphFile& glyphs) {
    FILE* file = fopen(path, "r");
    if (!file) return Fail(path, 0, "cannot read");
    char text[256];
    int number = 0;
    Glyph* current = nullptr;
    int row = 0;
    while (fgets(text, sizeof text, file)) {
        ++number;
        std::string line(text);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (!line.empty() && line[0] == ';') continue;
        if (line.empty()) {
            current = nullptr;
            continue;
        }
        if (current) {
            if (row >= GlyphRows || line.size() != GlyphColumns || line.find_first_not_of("#.") != std::string::npos)
                return fclose(file), Fail(path, number, "a row is 8 of '#' and '.', at most 16 rows");
            for (int x = 0; x < GlyphColumns; ++x)
                if (line[x] == '#') (*current)[row] |= 0x80 >> x;
            ++row;
            continue;
        }
        char name[32], mark[32], base[32];
        if (sscanf(text, "%31s = %31s %31s", name, base, mark) == 3) {
            glyphs.Compositions.push_back(line);
        } else if (sscanf(text, "%31s %d", name, &row) == 2 && row >= 0 && row < GlyphRows) {
            current = &(glyphs.Named[name] = Glyph(GlyphRows, 0));
        } else {
            return fclose(file), Fail(path, number, "expected \"XX ROW\" or \"XX = YY MARK\"");
        }
    }
    fclose(file);
    return 0;
}

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        fprintf(stderr, "usage: make_pc_font GLYPHS OUT\n");
        return 2;
    }
    const char* path = arguments[1];
    GlyphFile glyphs;
    if (int status = ReadGlyphFile(path, glyphs)) return status;
    std::vector<Glyph> font(256, Glyph(GlyphRows, 0));
    for (const auto& [name, glyph] : glyphs.Named) {
        char* end;
        long byte = strtol(name.c_str(), &end, 16);
        if (*end == '\0' && name.size() == 2) font[byte] = glyph;
    }
    for (const std::string& composition : glyphs.Compositions) {
        char name[32], base[32], mark[32];
        sscanf(composition.c_str(), "%31s = %31s %31s", name, base, mark);
        if (!glyphs.Named.count(base) || !glyphs.Named.count(mark))
            return Fail(path, 0, ("unknown glyph or mark in: " + composition).c_str());
        Glyph& glyph = font[strtol(name, nullptr, 16)];
        for (int row = 0; row < GlyphRows; ++row) glyph[row] = glyphs.Named[base][row] | glyphs.Named[mark][row];
    }
    for (uint8_t byte = 0xB3; byte <= 0xDA; ++byte) font[byte] = BoxGlyph(BoxArms[byte - 0xB3]);
    AddBlocks(font);

    FILE* out = fopen(arguments[2], "wb");
    if (!out) return Fail(arguments[2], 0, "cannot write");
    bool ok = true;
    for (const Glyph& glyph : font) ok = ok && fwrite(glyph.data(), 1, glyph.size(), out) == glyph.size();
    return fclose(out) == 0 && ok ? 0 : Fail(arguments[2], 0, "cannot write");
}
