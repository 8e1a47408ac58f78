// SPDX-License-Identifier: MIT
// Words of a command for a POSIX shell: quoted in single quotes, and a
// program in the current directory named as ./NAME, since the shell does not
// look there.
#include "platform/program_runner.h"

bool AppendCommandWord(ShortString& text, const ShortString& word, uint8_t limit) {
    ShortString quoted = text;
    uint32_t length = quoted.Length() + 2;
    for (uint8_t i = 1; i <= word.Length(); ++i) length += word[i] == '\'' ? 4 : 1;
    if (length > limit) return false;
    AppendByte(quoted, '\'');
    for (uint8_t i = 1; i <= word.Length(); ++i) {
        // An embedded quote ends the quoted part, stands escaped, and opens the next part.
        if (word[i] == '\'')
            AppendText(quoted, "'\\''");
        else
            AppendByte(quoted, word[i]);
    }
    AppendByte(quoted, '\'');
    text = quoted;
    return true;
}

bool AppendCurrentDirectoryProgram(ShortString& text, const ShortString& name, uint8_t limit) {
    // "./" and a name of 254 or 255 bytes would pass a ShortString.
    if (name.Length() + 2u > 255) return false;
    ShortString path = MakeShortString("./");
    AppendText(path, name);
    return AppendCommandWord(text, path, limit);
}
