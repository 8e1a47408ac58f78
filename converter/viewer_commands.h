// The names a written viewer goes by: its file name, and the commands of the
// compression run and the test run that name it.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

// The matched name cut before its first '.', with ".EXE", upper-cased:
// readme.txt gives README.EXE. The file goes to the current directory.
// False when the name would pass 255 bytes (outputName is then unchanged).
bool OutputNameFor(const ShortString& matchedName, ShortString& outputName);

// The compression command: the program's path as one command word, a space,
// the parameters as the author typed them (options, so not one word), and
// the output name as one word. False when it would not fit in limit bytes.
bool CompressionCommand(const ConversionSettings& settings, const ShortString& outputName, uint8_t limit,
                        ShortString& command);

// The test-run command: the viewer run from the current directory. False
// when it would not fit in limit bytes.
bool TestRunCommand(const ShortString& outputName, uint8_t limit, ShortString& command);
