// SPDX-License-Identifier: MIT
// The functions the module imports from the page's glue (module "corvane").
// The two that wait, wait_for_key and pause, leave the module and come back
// later: the build runs the module through wasm-opt --asyncify with exactly
// these two named, so only the calls that can reach them pay for it.
#pragma once
#include <stdint.h>

#define CORVANE_GLUE(name) __attribute__((import_module("corvane"), import_name(name)))

extern "C" {
// Draws what changed of the cells (VideoMemorySize bytes), the cursor, the
// blink / intensity switch and the border colour.
CORVANE_GLUE("present")
void GluePresent(const uint8_t* cells, uint8_t cursorColumn, uint8_t cursorRow, bool cursorShown, bool blinking,
                 uint8_t border);
CORVANE_GLUE("bell") void GlueBell();
// Waits for milliseconds; the page goes on meanwhile.
CORVANE_GLUE("pause") void GluePause(uint32_t milliseconds);
// The key that waits, as (extended << 8 | code), or -1 for none.
CORVANE_GLUE("peek_key") int32_t GluePeekKey();
// Takes the next key, waiting while there is none.
CORVANE_GLUE("wait_for_key") int32_t GlueWaitForKey();
// The page's argument, the address's query without its '?', decoded: at
// most 255 bytes go to text; returns how many.
CORVANE_GLUE("argument") uint32_t GlueArgument(uint8_t* text);
// A download: begins under a name, takes blocks, ends (the browser saves it).
CORVANE_GLUE("download_begin") bool GlueDownloadBegin(const uint8_t* name, uint32_t length);
CORVANE_GLUE("download_write") bool GlueDownloadWrite(const void* bytes, uint32_t count);
CORVANE_GLUE("download_end") bool GlueDownloadEnd();
// The browser's print: the job's bytes, then its end, when the glue opens
// the print dialogue on them.
CORVANE_GLUE("print_write") bool GluePrintWrite(const void* bytes, uint32_t count);
CORVANE_GLUE("print_end") bool GluePrintEnd();
// Ends the run: the glue throws, so nothing after it runs.
CORVANE_GLUE("exit") void GlueExit(int32_t code);
}
