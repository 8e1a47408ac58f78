// SPDX-License-Identifier: MIT
// cvmake's TemplateBlock in a section of its own, corvane_templates, inside
// the loaded image: strip, install -s and dh_strip keep every section a
// program loads, where they cut anything appended after the ELF image. The
// build names the block's file in CORVANE_TEMPLATE_BLOCK_FILE.
asm(".section corvane_templates,\"a\"\n"
    ".globl CarriedTemplateBlock\n"
    ".globl CarriedTemplateBlockEnd\n"
    ".hidden CarriedTemplateBlock\n"
    ".hidden CarriedTemplateBlockEnd\n"
    "CarriedTemplateBlock:\n"
    ".incbin \"" CORVANE_TEMPLATE_BLOCK_FILE "\"\n"
    "CarriedTemplateBlockEnd:\n"
    ".previous\n");
