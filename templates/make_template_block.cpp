// The template build: turns the six stripped viewer builds into the
// TemplateBlock and the header of its layout, and appends the block to the
// converter's executable.
//
//   make_template_block build BLOCK HEADER VIEWER100 ... VIEWER630
//   make_template_block append EXECUTABLE BLOCK
//
// A build tool that runs on the build machine, so it uses the C library's
// files directly.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "converter/converter_state.h"
#include "converter/template_layout.h"
#include "format/document_block.h"

struct Bytes {
    uint8_t* Data = nullptr;
    uint32_t Size = 0;
};

static bool ReadWholeFile(const char* path, Bytes& bytes) {
    FILE* file = fopen(path, "rb");
    if (!file) return false;
    bool ok = fseek(file, 0, SEEK_END) == 0;
    long size = ok ? ftell(file) : -1;
    ok = size >= 0 && fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.Size = static_cast<uint32_t>(size);
        bytes.Data = static_cast<uint8_t*>(malloc(bytes.Size ? bytes.Size : 1));
        ok = bytes.Data && fread(bytes.Data, 1, bytes.Size, file) == bytes.Size;
    }
    fclose(file);
    return ok;
}

// Writes the file only when its content changes, so that what depends on it
// (the converter's objects, the converter's link) is not redone for nothing.
static bool WriteIfChanged(const char* path, const uint8_t* data, uint32_t size) {
    Bytes old;
    bool same = ReadWholeFile(path, old) && old.Size == size && memcmp(old.Data, data, size) == 0;
    free(old.Data);
    if (same) return true;
    FILE* file = fopen(path, "wb");
    if (!file) return false;
    bool ok = fwrite(data, 1, size, file) == size;
    return fclose(file) == 0 && ok;
}

static int Fail(const char* what, const char* path) {
    fprintf(stderr, "make_template_block: %s: %s\n", path, what);
    return 1;
}

static int BuildTemplateBlock(const char* blockPath, const char* headerPath, char** viewerPaths) {
    TemplateLayout layouts[CapacityClassCount];
    Bytes block;
    block.Data = static_cast<uint8_t*>(malloc(CapacityClassCount * TemplateBufferSize));
    if (!block.Data) return Fail("out of memory", blockPath);
    for (uint32_t i = 0; i < CapacityClassCount; ++i) {
        Bytes image;
        if (!ReadWholeFile(viewerPaths[i], image)) return Fail("cannot read", viewerPaths[i]);
        TemplateLayout& layout = layouts[i];
        if (const char* problem = MeasureTemplate(image.Data, image.Size, CapacityClasses[i], layout))
            return Fail(problem, viewerPaths[i]);
        // The converter reads a template into its TemplateBuffer.
        if (layout.StoredLength > TemplateBufferSize) return Fail("template larger than the TemplateBuffer", viewerPaths[i]);
        layout.Offset = block.Size;
        uint32_t tailStart = layout.HeadLength + CapacityOf(layout.CapacityClass);
        memcpy(block.Data + block.Size, image.Data, layout.HeadLength);
        memcpy(block.Data + block.Size + layout.HeadLength, image.Data + tailStart, image.Size - tailStart);
        block.Size += layout.StoredLength;
        free(image.Data);
    }
    if (!WriteIfChanged(blockPath, block.Data, block.Size)) return Fail("cannot write", blockPath);

    char header[2048];
    int length = snprintf(header, sizeof header,
                          "// The layout of the TemplateBlock at the end of cvmake, as the template\n"
                          "// build measured it in the six viewer builds. Generated: do not edit.\n"
                          "#pragma once\n#include <stdint.h>\n\n#include \"converter/template_layout.h\"\n\n"
                          "constexpr uint32_t TemplateBlockSize = %u;\n\n"
                          "// Class, offset, stored length T, head length M, scan start (0-based).\n"
                          "constexpr TemplateLayout TemplateLayouts[%u] = {\n",
                          block.Size, CapacityClassCount);
    for (const TemplateLayout& layout : layouts)
        length += snprintf(header + length, sizeof header - length, "    {%u, %u, %u, %u, %u},\n",
                           layout.CapacityClass, layout.Offset, layout.StoredLength, layout.HeadLength,
                           layout.ScanStart);
    length += snprintf(header + length, sizeof header - length, "};\n");
    if (!WriteIfChanged(headerPath, reinterpret_cast<const uint8_t*>(header), length))
        return Fail("cannot write", headerPath);
    free(block.Data);
    return 0;
}

// Appends the block unless the executable already ends with it, so that a
// second run after one link changes nothing.
static int AppendTemplateBlock(const char* executablePath, const char* blockPath) {
    Bytes executable, block;
    if (!ReadWholeFile(executablePath, executable)) return Fail("cannot read", executablePath);
    if (!ReadWholeFile(blockPath, block)) return Fail("cannot read", blockPath);
    if (executable.Size >= block.Size &&
        memcmp(executable.Data + executable.Size - block.Size, block.Data, block.Size) == 0)
        return 0;
    FILE* file = fopen(executablePath, "ab");
    if (!file) return Fail("cannot open for appending", executablePath);
    bool ok = fwrite(block.Data, 1, block.Size, file) == block.Size;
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
