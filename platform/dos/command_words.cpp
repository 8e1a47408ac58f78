// SPDX-License-Identifier: MIT
// Words of a command for COMMAND.COM, which knows no quoting: a word is its
// bytes as they are, and a word that holds a blank, a control byte or one of
// '<', '>', '|' and '"' cannot be given whole (DOS names hold none of them;
// '&' and '\'' are plain name bytes to COMMAND.COM). A program in the
// current directory is named as .\NAME, so that no name is taken for one of
// the interpreter's own commands (DIR.EXE would run DIR).
#include "platform/program_runner.h"

static bool CanStandAlone(const ShortString& word) {
    for (uint8_t i = 1; i <= word.Length(); ++i) {
        uint8_t byte = word[i];
        if (byte <= ' ' || byte == '<' || byte == '>' || byte == '|' || byte == '"') return false;
    }
    return word.Length() > 0;
}

bool AppendCommandWord(ShortString& text, const ShortString& word, uint8_t limit) {
    if (!CanStandAlone(word) || text.Length() + word.Length() > limit) return false;
    AppendText(text, word);
    return true;
}

bool AppendCurrentDirectoryProgram(ShortString& text, const ShortString& name, uint8_t limit) {
    if (name.Length() + 2u > 255) return false;
    ShortString path = MakeShortString(".\\");
    AppendText(path, name);
    return AppendCommandWord(text, path, limit);
}
