// SPDX-License-Identifier: MIT
// What a print job shows on row 25: its status while the output runs, and its faults.
#pragma once

#include "viewer/viewer_state.h"

// Inline, so that every file that shows one shares one copy in the image.
inline constexpr char PrintingText[] = "  PRINTING (press Esc to cancel)  ";
inline constexpr char SendingToFileText[] = "  SENDING TO FILE ";
inline constexpr char PrinterNotReadyText[] = "   PRINTER NOT READY   ";
inline constexpr char FileNotFoundText[] = "File not found";
inline constexpr char OutOfDiskSpaceText[] = "Out of disk space";

// The bell, then the timed message.
void ReportPrintFault(ViewerState& state, const char* message);

// Shows a status text on row 25 and brings the screen up to date, since the
// output may keep the viewer busy for a while without waiting for a key.
void ShowPrintStatus(const char* text);
