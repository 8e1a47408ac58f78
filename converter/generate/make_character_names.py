#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# make_character_names.py OUTPUT: writes the table of character names cvmake
# gives in its warnings (U+2192 RIGHTWARDS ARROW), from Python's Unicode
# database, for the blocks a document is likely to hold: Latin, Greek and
# Cyrillic letters, punctuation, symbols, arrows, mathematics, box drawing,
# shapes, dingbats and the pictographs.
import sys
import unicodedata

BLOCKS = [(0x80, 0x24F), (0x370, 0x4FF), (0x2000, 0x2BFF), (0x1F300, 0x1F6FF), (0x1F900, 0x1F9FF)]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_character_names.py OUTPUT")
    named = [(point, unicodedata.name(chr(point), "")) for low, high in BLOCKS for point in range(low, high + 1)]
    named = [(point, name) for point, name in named if name]
    starts, offset = [], 0
    for _, name in named:
        starts.append(offset)
        offset += len(name)
    starts.append(offset)
    with open(sys.argv[1], "w") as out:
        out.write("// Made by make_character_names.py from Python's Unicode database %s; not to be edited.\n"
                  % unicodedata.unidata_version)
        out.write('#include "converter/character_names.h"\n\n')
        out.write("const uint16_t NamedCount = %d;\n" % len(named))
        out.write("const uint32_t NamedCharacters[] = {\n")
        for i in range(0, len(named), 10):
            out.write("    " + " ".join("0x%X," % point for point, _ in named[i:i + 10]) + "\n")
        out.write("};\nconst uint32_t NameStarts[] = {\n")
        for i in range(0, len(starts), 12):
            out.write("    " + " ".join("%d," % start for start in starts[i:i + 12]) + "\n")
        out.write("};\nconst char NameText[] =\n")
        for i in range(0, len(named), 4):
            out.write('    "' + "".join(name for _, name in named[i:i + 4]) + '"\n')
        out.write(";\n")


main()
