// The template build: turns the six stripped viewer builds into the
// TemplateBlock and the header of its layout, and appends the block to the
// converter's executable.
//
//   make_template_block build BLOCK HEADER VIEWER100 ... VIEWER630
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

static int BuildTemplateBlock(const char* blockPath, const char* headerPath, char** viewerPaths) {
    TemplateLayout layouts[CapacityClassCount];
    Bytes block;
    uint32_t largest = 0;
    for (uint32_t i = 0; i < CapacityClassCount; ++i) {
        Bytes image;
        if (!ReadWholeFile(viewerPaths[i], image)) return Fail("cannot read", viewerPaths[i]);
        TemplateLayout& layout = layouts[i];
        if (const char* problem = MeasureTemplate(image.data(), image.size(), CapacityClasses[i], layout))
            return Fail(problem, viewerPaths[i]);
        layout.Offset = block.size();
        uint32_t tailStart = layout.HeadLength + CapacityOf(layout.CapacityClass);
        block.insert(block.end(), image.begin(), image.begin() + layout.HeadLength);
        block.insert(block.end(), image.begin() + tailStart, image.end());
        if (layout.StoredLength > largest) largest = layout.StoredLength;
    }
    if (!WriteIfChanged(blockPath, block)) return Fail("cannot write", blockPath);

    char header[2048];
    int length = snprintf(header, sizeof header,
                          "// The layout of the TemplateBlock at the end of cvmake, as the template\n"
                          "// build measured it in the six viewer builds. Generated: do not edit.\n"
                          "#pragma once\n#include <stdint.h>\n\n#include \"format/template_layout.h\"\n\n"
                          "constexpr uint32_t TemplateBlockSize = %zu;\n"
                          "constexpr uint32_t LargestTemplate = %u;\n\n"
                          "// Class, offset, stored length T, head length M, scan start (0-based).\n"
                          "constexpr TemplateLayout TemplateLayouts[%u] = {\n",
                          block.size(), largest, CapacityClassCount);
    for (const TemplateLayout& layout : layouts)
        length += snprintf(header + length, sizeof header - length, "    {%u, %u, %u, %u, %u},\n",
                           layout.CapacityClass, layout.Offset, layout.StoredLength, layout.HeadLength,
                           layout.ScanStart);
    length += snprintf(header + length, sizeof header - length, "};\n");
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
    if (argumentCount == 4 + static_cast<int>(CapacityClassCount) && strcmp(arguments[1], "build") == 0)
        return BuildTemplateBlock(arguments[2], arguments[3], arguments + 4);
    if (argumentCount == 4 && strcmp(arguments[1], "append") == 0)
        return AppendTemplateBlock(arguments[2], arguments[3]);
    fprintf(stderr, "usage: make_template_block build BLOCK HEADER VIEWER100 ... VIEWER630\n"
                    "       make_template_block append EXECUTABLE BLOCK\n");
    return 2;
}
