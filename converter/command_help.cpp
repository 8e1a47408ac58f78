// SPDX-License-Identifier: MIT
#include "converter/command_help.h"

#include "converter/command_options.h"
#include "converter/version.h"
#include "platform/console.h"

// Writes the texts of --help and --version to the console. The usage is a fixed head, then an
// entry for each row of the option table in table order, then a fixed tail, so a new row appears
// in the help without a change here.
constexpr const char* HelpHead[] = {
    "Usage: cvmake [OPTION]... TEXTFILENAME [COLOUR]",
    "  or:  cvmake [OPTION]... PATTERN...",
    "  or:  cvmake --check [OPTION]... PATTERN...",
    "Writes NAME.EXE, a program that shows the text, for every file that matches",
    "a PATTERN (a name, or a pattern with * and ?). A second argument that is a",
    "number is COLOUR, a colour option from 0 to 18; every other argument is one",
    "more PATTERN. The options, anywhere before a lone --, answer the questions",
    "cvmake would ask; a long one may be cut to a beginning that no other has:",
    "",
};

constexpr const char* HelpTail[] = {
    "  --                    end the options",
    "",
    "A question that no option answers is asked. With every question answered and",
    "--no-test-run, cvmake reads no input. See cvmake(1) for the document format.",
    "Exit status: 0 when every file was converted, 1 after an error, 2 for a",
    "command line that cannot be taken.",
};

// The option's names, "--indent=N" or "--help, -h", then its help from
// column 25, a line for each of its lines; a name that passes column 22
// has its help on the lines below it.
constexpr uint8_t HelpColumn = 25;

static void WriteOptionHelp(const OptionName& option) {
    ConsoleWrite("  ");
    ConsoleWrite(option.Name);
    if (option.Value != nullptr) {
        ConsoleWrite("=");
        ConsoleWrite(option.Value);
    }
    if (option.Short != 0) {
        ConsoleWrite(", -");
        ConsoleWriteChar(static_cast<uint8_t>(option.Short));
    }
    // The limit leaves at least two spaces before the help. "  --compress-args=TEXT" fills 22
    // columns, the cursor stands at 23 and the help follows on the same line; "
    // --print=none|printer|file" fills 27, so its help starts on the next.
    if (ConsoleWhereX() > HelpColumn - 2) ConsoleWriteLine();
    for (const char* line = option.Help; *line != '\0';) {
        while (ConsoleWhereX() < HelpColumn) ConsoleWriteChar(' ');
        for (; *line != '\0' && *line != '\n'; ++line) ConsoleWriteChar(static_cast<uint8_t>(*line));
        ConsoleWriteLine();
        // Only a line break is stepped over. At the closing zero the pointer must stay, since the
        // outer loop ends on it.
        if (*line == '\n') ++line;
    }
}

void WriteHelp() {
    for (const char* line : HelpHead) {
        ConsoleWrite(line);
        ConsoleWriteLine();
    }
    // The header declares the table without its size, so a range-based loop cannot be used here.
    for (uint8_t i = 0; i < OptionCount; ++i) WriteOptionHelp(Options[i]);
    for (const char* line : HelpTail) {
        ConsoleWrite(line);
        ConsoleWriteLine();
    }
}

void WriteVersion() {
    ConsoleWrite("cvmake (Corvane) ");
    ConsoleWrite(ConverterVersion);
    ConsoleWriteLine();
}
