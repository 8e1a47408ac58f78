/* SPDX-License-Identifier: MIT
   A DOS program in the small model with one far data segment, laid out as an
   MZ executable whose header the data statements below write, with no
   relocations. Linked to ELF first, so that --gc-sections drops what is not
   used, then copied to the raw image (objcopy -O binary) with its loadable
   sections .header, .text, .fardata and .dgroup.

   Every segment starts at offset 0: the code (CS), the far data (found by
   the start-up as CS + __far_data_distance) and DGROUP (DS = ES = SS) with
   its read-only data, data, bss and the stack at its top.

   The stack size comes from the build: --defsym=__stack_size=N. */
OUTPUT_FORMAT(elf32-i386)
ENTRY(_start)

HEADER_SIZE = 32;

SECTIONS {
  .header 0 : AT(0) {
    SHORT(0x5A4D)                           /* "MZ" */
    SHORT(__image_size % 512)               /* bytes in the last page */
    SHORT((__image_size + 511) / 512)       /* pages of 512 bytes */
    SHORT(0)                                /* relocations */
    SHORT(HEADER_SIZE / 16)                 /* header paragraphs */
    SHORT(__extra_paragraphs)               /* least memory past the image */
    SHORT(__extra_paragraphs)               /* most: the rest stays free */
    SHORT(__dgroup_paragraph)               /* SS, from the image start */
    SHORT(__stack_top)                      /* SP */
    SHORT(0)                                /* checksum */
    SHORT(_start)                           /* IP */
    SHORT(__text_paragraph)                 /* CS, from the image start */
    SHORT(0x1C)                             /* relocation table offset */
    SHORT(0)                                /* overlay */
    LONG(0)
  }

  .text 0 : AT(HEADER_SIZE) {
    KEEP(*(.text.start))
    *(.text .text.*)
    . = ALIGN(16);
  }

  /* The viewer's DocumentBlock, its text buffer up to 63000 bytes, is the
     far data: DGROUP could not hold it beside the line index and the stack;
     so is the converter's transcoding table. */
  .fardata 0 : AT(LOADADDR(.text) + SIZEOF(.text)) {
    *(.data.DocumentBlock)
    *(.fardata .fardata.*)
    . = ALIGN(16);
  }

  .dgroup 0 : AT(LOADADDR(.fardata) + SIZEOF(.fardata)) {
    *(.rodata .rodata.*)
    __init_array_start = .;
    KEEP(*(.init_array .init_array.* .ctors .ctors.*))
    __init_array_end = .;
    *(.data .data.*)
    . = ALIGN(16);
  }

  .bss SIZEOF(.dgroup) (NOLOAD) : {
    __bss_start = .;
    *(.bss .bss.*) *(COMMON)
    __bss_end = .;
    . = ALIGN(16);
    __stack_bottom = .;
    . += __stack_size;
    __stack_top = .;
  }

  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.rel*) *(.got*) *(.iplt) *(.igot*) }

  __image_size       = LOADADDR(.dgroup) + SIZEOF(.dgroup);
  __text_paragraph   = (LOADADDR(.text) - HEADER_SIZE) / 16;
  __dgroup_paragraph = (LOADADDR(.dgroup) - HEADER_SIZE) / 16;
  __far_data_distance = (LOADADDR(.fardata) - LOADADDR(.text)) / 16;
  __extra_paragraphs = (__stack_top - SIZEOF(.dgroup) + 15) / 16;

  ASSERT(SIZEOF(.text) <= 0x10000, "the code does not fit its 64 KB segment")
  ASSERT(SIZEOF(.fardata) <= 0x10000, "the far data does not fit its 64 KB segment")
  ASSERT(__stack_top <= 0xFFFE, "data, bss and stack do not fit the 64 KB of DGROUP")
  ASSERT(__init_array_end == __init_array_start, "a static constructor would never run: the start-up runs none")
}
