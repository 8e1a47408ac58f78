// SPDX-License-Identifier: MIT
// The template build: turns the six stripped Linux viewer builds, the six
// DOS viewer builds and the six web templates (pages, platform/web), or the
// DOS builds alone (for the converter that runs on DOS), into a TemplateBlock (the sets in the order given) and the header of
// its layout, and appends the block to a converter's executable. A DOS
// template larger than 20480 bytes stops it. A set given as `none` (the DOS
// one in a build without the DOS viewers) puts no templates in the block and
// gets empty layouts, so that a run for its target finds no template.
//
//   make_template_block build BLOCK HEADER [linux LINUX100 ... LINUX630 | linux none]
//                                          [dos DOS100 ... DOS630 | dos none]
//                                          [web WEB100 ... WEB630 | web none]
//   make_template_block append EXECUTABLE BLOCK
//
// A build tool that runs on the build machine, not product code: it uses the
// C library's files and the standard containers directly.
#include <stdio.h>
#include <string.h>

#include <vector>

#include "format/template_layout.h"
#include "format/document_block.h"

using Bytes = std::vector<uint8_t>;

static bool ReadWholeFile(const char* path, Bytes& bytes) {
    FILE* file = fopen(path, "rb");
    if (!file) return false;
    bool ok = fseek(file, 0, SEEK_END) == 0;
    long size = ok ? ftell(file) : -1;
    ok = size >= 0 && fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    fclose(file);
    return ok;
}

// Writes the file only when its content changes, so that what depends on it
// (the converter's objects, the converter's link) is not redone for nothing.
static bool WriteIfChanged(const char* path, const Bytes& data) {
    Bytes old;
    if (ReadWholeFile(path, old) && old == data) return true;
    FILE* file = fopen(path, "wb");
    if (!file) return false;
    bool ok = fwrite(data.data(), 1, data.size(), file) == data.size();
    return fclose(file) == 0 && ok;
}

static int Fail(const char* what, const char* path) {
    fprintf(stderr, "make_template_block: %s: %s\n", path, what);
    return 1;
}

// The most a DOS template may take: beyond it a DOS viewer is no longer the
// small program a document is sent out in.
constexpr uint32_t DosTemplateCeiling = 20480;

// One target's six viewer builds, in class order.
struct TemplateSet {
    const char* Name;
    char** ViewerPaths;  // nullptr: none, the layouts stay empty
    uint32_t Ceiling;  // the most bytes a template of the set may take; 0: no limit
    TemplateLayout Layouts[CapacityClassCount];
};

// Cuts the text buffers out of a set's builds and appends the templates to
// the block, measuring their layouts.
static int AddTemplates(TemplateSet& set, Bytes& block, uint32_t& largest) {
    for (uint32_t i = 0; i < CapacityClassCount; ++i) {
        const char* path = set.ViewerPaths[i];
        Bytes image;
        if (!ReadWholeFile(path, image)) return Fail("cannot read", path);
        TemplateLayout& layout = set.Layouts[i];
        if (const char* problem = MeasureTemplate(image.data(), image.size(), CapacityClasses[i], layout))
            return Fail(problem, path);
        if (set.Ceiling != 0 && layout.StoredLength > set.Ceiling) {
            fprintf(stderr, "make_template_block: %s: the template takes %u bytes, more than the %u it may\n", path,
                    layout.StoredLength, set.Ceiling);
            return 1;
        }
        layout.Offset = block.size();
        uint32_t tailStart = layout.HeadLength + CapacityOf(layout.CapacityClass);
        block.insert(block.end(), image.begin(), image.begin() + layout.HeadLength);
        block.insert(block.end(), image.begin() + tailStart, image.end());
        if (layout.StoredLength > largest) largest = layout.StoredLength;
    }
    return 0;
}

static int WriteLayouts(char* header, size_t size, int length, const TemplateSet& set) {
    length += snprintf(header + length, size - length, "\nconstexpr TemplateLayout %sTemplateLayouts[%u] = {\n",
                       set.Name, CapacityClassCount);
    for (const TemplateLayout& layout : set.Layouts)
        length += snprintf(header + length, size - length, "    {%u, %u, %u, %u, %u},\n", layout.CapacityClass,
                           layout.Offset, layout.StoredLength, layout.HeadLength, layout.ScanStart);
    return length + snprintf(header + length, size - length, "};\n");
}

// The sets named on the command line: each name followed by its six builds or by none.
static bool ReadSets(int count, char** arguments, std::vector<TemplateSet>& sets) {
    while (count > 0) {
        bool none = count >= 2 && strcmp(arguments[1], "none") == 0;
        int used = none ? 2 : 1 + static_cast<int>(CapacityClassCount);
        if (count < used) return false;
        char** viewerPaths = none ? nullptr : arguments + 1;
        if (strcmp(arguments[0], "linux") == 0)
            sets.push_back({"Linux", viewerPaths, 0, {}});
        else if (strcmp(arguments[0], "dos") == 0)
            sets.push_back({"Dos", viewerPaths, DosTemplateCeiling, {}});
        else if (strcmp(arguments[0], "web") == 0)
            sets.push_back({"Web", viewerPaths, 0, {}});
        else
            return false;
        count -= used;
        arguments += used;
    }
    return !sets.empty();
}

static int BuildTemplateBlock(const char* blockPath, const char* headerPath, std::vector<TemplateSet>& sets) {
    Bytes block;
    uint32_t largest = 0;
    for (TemplateSet& set : sets)
        if (set.ViewerPaths)
            if (int status = AddTemplates(set, block, largest)) return status;
    if (!WriteIfChanged(blockPath, block)) return Fail("cannot write", blockPath);

    char header[4096];
    int length = snprintf(header, sizeof header,
                          "// The layout of the TemplateBlock at the end of the converter, as the template\n"
                          "// build measured it in the viewer builds of each set it holds.\n"
                          "// Generated: do not edit.\n"
                          "#pragma once\n#include <stdint.h>\n\n#include \"format/template_layout.h\"\n\n"
                          "constexpr uint32_t TemplateBlockSize = %zu;\n"
                          "constexpr uint32_t LargestTemplate = %u;\n\n"
                          "// Class, offset, stored length T, head length M, scan start (0-based).",
                          block.size(), largest);
    for (const TemplateSet& set : sets) length = WriteLayouts(header, sizeof header, length, set);
    if (!WriteIfChanged(headerPath, Bytes(header, header + length))) return Fail("cannot write", headerPath);
    return 0;
}

// Appends the block unless the executable already ends with it, so that a
// second run after one link changes nothing.
static int AppendTemplateBlock(const char* executablePath, const char* blockPath) {
    Bytes executable, block;
    if (!ReadWholeFile(executablePath, executable)) return Fail("cannot read", executablePath);
    if (!ReadWholeFile(blockPath, block)) return Fail("cannot read", blockPath);
    if (executable.size() >= block.size() &&
        memcmp(executable.data() + executable.size() - block.size(), block.data(), block.size()) == 0)
        return 0;
    FILE* file = fopen(executablePath, "ab");
    if (!file) return Fail("cannot open for appending", executablePath);
    bool ok = fwrite(block.data(), 1, block.size(), file) == block.size();
    if (fclose(file) != 0 || !ok) return Fail("cannot append the TemplateBlock", executablePath);
    return 0;
}

int main(int argumentCount, char** arguments) {
    std::vector<TemplateSet> sets;
    if (argumentCount >= 4 && strcmp(arguments[1], "build") == 0 && ReadSets(argumentCount - 4, arguments + 4, sets))
        return BuildTemplateBlock(arguments[2], arguments[3], sets);
    if (argumentCount == 4 && strcmp(arguments[1], "append") == 0)
        return AppendTemplateBlock(arguments[2], arguments[3]);
    fprintf(stderr, "usage: make_template_block build BLOCK HEADER [linux LINUX100 ... LINUX630 | linux none]\n"
                    "                                              [dos DOS100 ... DOS630 | dos none]\n"
                    "                                              [web WEB100 ... WEB630 | web none]\n"
                    "       make_template_block append EXECUTABLE BLOCK\n");
    return 2;
}
