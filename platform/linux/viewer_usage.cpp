// SPDX-License-Identifier: MIT
#include "platform/linux/viewer_usage.h"

#include <string.h>
#include <unistd.h>

#include "platform/linux/output_buffer.h"
#include "platform/linux/program_name.h"
#include "platform/process.h"
#include "platform/standard_output.h"

// After "Usage: NAME".
constexpr char UsageText[] =
    " [COLOUR]\n"
    "Shows the document this program carries in the terminal, a page at a time.\n"
    "COLOUR, 0 to 18, replaces the document's colours with that colour set.\n"
    "\n"
    "Keys: Down, Up, Space, PgDn, PgUp, Home, End and the mouse wheel move;\n"
    "1 to 9 follow a menu entry on the page, Alt-1 to Alt-9 an entry of the\n"
    "main menu, Alt-0 shows the main menu; F or / finds a text, R or n finds\n"
    "it again; P prints or saves the document where its author allows it;\n"
    "F1 shows the help box; Ctrl-L draws the screen again; Esc or q leaves.\n"
    "\n"
    "With standard output a file or a pipe, a document that may be saved to a\n"
    "file writes its text there (UTF-8, LF line ends); any other is refused.\n"
    "See corvane(1).\n";

// Puts the whole usage together in one buffer, writes it and ends the program; it returns only
// when the arguments are not a lone --help.
void AnswerHelpOption() {
    if (ArgumentCount() != 1 || !SameText(Argument(1), "--help")) return;
    constexpr char Start[] = "Usage: ";
    // Both sizeof values count a closing zero byte, so the buffer has two bytes to spare.
    uint8_t usage[sizeof Start + ProgramPrefixRoom + sizeof UsageText];
    // The zero byte stays out, as it would otherwise be printed in the middle of the text.
    memcpy(usage, Start, sizeof Start - 1);
    uint32_t length = sizeof Start - 1;
    // The name without the ": " after it.
    uint32_t prefix = CopyProgramPrefix(usage + length);
    // A prefix of 8 bytes, "viewer: ", adds 6, and the usage text then overwrites the ": ". The
    // test keeps the unsigned subtraction from wrapping when the prefix is shorter than 2.
    length += prefix > 2 ? prefix - 2 : 0;
    memcpy(usage + length, UsageText, sizeof UsageText - 1);
    length += sizeof UsageText - 1;
    bool written = WriteFully(STDOUT_FILENO, usage, length);
    if (!written) WriteProgramErrorLine("The usage could not be written to standard output");
    ExitProgram(written ? 0 : 1);
}
