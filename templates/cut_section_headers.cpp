// SPDX-License-Identifier: MIT
// Cuts a stripped ELF program down to what the kernel loads: the section
// header table, the section names and any section after the last loaded byte
// go, and the ELF header says there are no sections. A program runs from its
// program headers alone; a Linux viewer template is copied into every
// document, and these are some 600 bytes of each.
//   cut_section_headers FILE
#include <elf.h>
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>

static bool Fail(const char* path, const char* what) {
    fprintf(stderr, "cut_section_headers: %s: %s\n", path, what);
    return false;
}

static bool CutSectionHeaders(const char* path) {
    std::ifstream input(path, std::ios::binary);
    std::string image((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (!input && !input.eof()) return Fail(path, "cannot be read");
    Elf64_Ehdr header;
    if (image.size() < sizeof header || memcmp(image.data(), ELFMAG, SELFMAG) != 0 ||
        image[EI_CLASS] != ELFCLASS64)
        return Fail(path, "not a 64-bit ELF file");
    memcpy(&header, image.data(), sizeof header);
    size_t end = header.e_phoff + static_cast<size_t>(header.e_phnum) * header.e_phentsize;
    if (header.e_phentsize != sizeof(Elf64_Phdr) || end > image.size()) return Fail(path, "no program headers");
    for (uint16_t i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        memcpy(&segment, image.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        if (segment.p_offset + segment.p_filesz > image.size()) return Fail(path, "a segment past the end");
        if (segment.p_offset + segment.p_filesz > end) end = segment.p_offset + segment.p_filesz;
    }
    header.e_shoff = 0;
    header.e_shnum = 0;
    header.e_shstrndx = SHN_UNDEF;
    memcpy(image.data(), &header, sizeof header);
    image.resize(end);
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output.write(image.data(), static_cast<std::streamsize>(image.size()));
    return output.good() || Fail(path, "cannot be written");
}

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        fprintf(stderr, "usage: cut_section_headers FILE\n");
        return 2;
    }
    return CutSectionHeaders(arguments[1]) ? 0 : 1;
}
