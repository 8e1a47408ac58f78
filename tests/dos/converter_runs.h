// SPDX-License-Identifier: MIT
// CVMAKE.EXE in DOSBox beside cvmake on Linux writing DOS viewers, for the
// DOS converter's tests: the same source and the same answers give the same
// viewer, byte for byte.
//
//   ConverterSession session;                         // CVMAKE.EXE on drive C:
//   session.AddFileBytes("NOTES.TXT", text);
//   size_t run = session.AddRun("CVMAKE NOTES.TXT", AnswerKeys("\r\r\r"));
//   ASSERT_TRUE(session.Run()) << session.Failure();
//   EXPECT_EQ(session.DriveFile("NOTES.EXE"), LinuxDosViewer("NOTES.TXT", text, "\r\r\r"));
#pragma once
#include <stdint.h>

#include <string>

#include "dos/dosbox_session.h"

// A DOSBox session with CVMAKE.EXE in the root of drive C:.
class ConverterSession : public DosBoxSession {
public:
    explicit ConverterSession(const std::string& machine = "svga_s3");
};

// The dialogue's answers as keys: each byte a character key (Enter, Esc and
// Backspace with their scan codes), as cvmake reads them from a pipe.
DosKeys AnswerKeys(const std::string& answers);

// Runs cvmake on Linux with CORVANE_TARGET=dos in directory, with arguments
// and the answers piped in; its exit code (-1 when it did not end normally).
int RunCvmakeForDos(const std::string& directory, const std::string& arguments, const std::string& answers);

// The DOS viewer cvmake on Linux writes for source, stored as sourceName,
// with the answers and the colour option (none when empty); empty when it
// wrote none.
std::string LinuxDosViewer(const std::string& sourceName, const std::string& source, const std::string& answers,
                           const std::string& colourOption = "");

// Whether a row of the screen, without its trailing spaces, is line.
bool ScreenHasRow(const DosScreen& screen, const std::string& line);
// The row (from 1) of the screen that begins with text; 0 when none does.
uint8_t RowBeginning(const DosScreen& screen, const std::string& text);
