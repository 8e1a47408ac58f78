// The names a written viewer goes by: its file name, and the shell commands
// of the compression run and the test run that name it.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

// The matched name cut before its first '.', with ".EXE", upper-cased:
// readme.txt gives README.EXE. The file goes to the current directory.
// False when the name would pass 255 bytes (outputName is then unchanged).
bool OutputNameFor(const ShortString& matchedName, ShortString& outputName);

// Appends word quoted for the shell: in single quotes, an embedded ' as '\''.
// False when the result would pass limit bytes (the text is then unchanged).
bool AppendShellQuoted(ShortString& text, const ShortString& word, uint8_t limit);

// The compression command: the program's path quoted, a space, the
// parameters as the author typed them (options, so not quoted), and the
// quoted output name. False when it would not fit in limit bytes.
bool CompressionCommand(const ConversionSettings& settings, const ShortString& outputName, uint8_t limit,
                        ShortString& command);

// The test-run command: ./NAME.EXE quoted, since a POSIX shell does not look
// in the current directory. False when it would not fit in limit bytes.
bool TestRunCommand(const ShortString& outputName, uint8_t limit, ShortString& command);
