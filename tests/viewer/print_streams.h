// SPDX-License-Identifier: MIT
// The byte streams a print job is expected to send, for the unit and the
// end-to-end tests of printing. Documents are NumberedLines: "L1", "L2", ...
#pragma once
#include <string>

inline std::string LineEnds(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "\r\n";
    return text;
}

// Epson ESC C n, which starts every printer job.
inline std::string PageLengthCommand(int lines) { return std::string("\x1b" "C") + static_cast<char>(lines); }

// The number's last digit in column 73, the full stop in 74, then five empty lines.
inline std::string PageHeader(int page) {
    std::string number = std::to_string(page);
    return std::string(73 - number.size(), ' ') + number + "." + LineEnds(6);
}

// Lines "Lfirst" to "Llast" as they are sent to the printer: each ended by CR LF.
inline std::string PrintedLines(int first, int last, const char* lineEnd = "\r\n") {
    std::string text;
    for (int line = first; line <= last; ++line) {
        text += 'L';
        text += std::to_string(line);
        text += lineEnd;
    }
    return text;
}

// The same lines as a file saved on Linux holds them: each ended by LF.
inline std::string SavedLines(int first, int last) { return PrintedLines(first, last, "\n"); }
