// SPDX-License-Identifier: MIT
// The names a written viewer goes by: its file name, and the commands of the
// compression run and the test run that name it.
#pragma once

#include "converter/converter_state.h"
#include "format/short_string.h"

// The matched name cut before its first '.' after its leading dots, with
// ".EXE", in capitals as the system has them: readme.txt gives README.EXE,
// résumé.txt RÉSUMÉ.EXE, .notes.txt .NOTES.EXE. The file goes to the
// current directory. False when the name would pass 255 bytes (outputName
// is then unchanged).
bool OutputNameFor(const ShortString& matchedName, ShortString& outputName);
// The same with ".html", for a web page: readme.txt gives README.html.
bool PageNameFor(const ShortString& matchedName, ShortString& outputName);

// The name of a DOS viewer: the matched name cut before its first '.' and
// to 8 characters, upper-cased, every character a DOS name cannot hold made
// '_', with ".EXE": "my notes.txt" gives MY_NOTES.EXE. An empty name becomes
// "_", and a DOS device name (CON, PRN, ...) gets a '_' behind it, since DOS
// would open the device for it.
void DosOutputNameFor(const ShortString& matchedName, ShortString& outputName);

// The compression command: the program's path as one command word, a space,
// the parameters as the author typed them (options, so not one word), and
// the output name as one word. False when it would not fit in limit bytes.
bool CompressionCommand(const ConversionSettings& settings, const ShortString& outputName, uint8_t limit,
                        ShortString& command);

// The test-run command: the viewer run from the current directory. False
// when it would not fit in limit bytes.
bool TestRunCommand(const ShortString& outputName, uint8_t limit, ShortString& command);

// The test run of a DOS viewer: DOSBox (its path as found) runs it and ends
// with it. False when it would not fit in limit bytes.
bool DosBoxTestRunCommand(const ShortString& dosbox, const ShortString& outputName, uint8_t limit,
                          ShortString& command);

// The test run of a web page: the desktop's opener (its path as found)
// opens it. False when it would not fit in limit bytes.
bool PageTestRunCommand(const ShortString& opener, const ShortString& outputName, uint8_t limit,
                        ShortString& command);
