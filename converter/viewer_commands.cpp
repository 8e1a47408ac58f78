#include "converter/viewer_commands.h"

bool OutputNameFor(const ShortString& matchedName, ShortString& outputName) {
    constexpr char Extension[] = ".EXE";
    uint8_t baseLength = 0;
    while (baseLength < matchedName.Length() && matchedName[baseLength + 1] != '.') ++baseLength;
    if (baseLength + sizeof Extension - 1 > 255) return false;
    outputName = matchedName;
    CutTo(outputName, baseLength);
    AppendText(outputName, Extension);
    outputName = UpperCaseCopy(outputName);
    return true;
}

bool AppendShellQuoted(ShortString& text, const ShortString& word, uint8_t limit) {
    ShortString quoted = text;
    uint32_t length = quoted.Length() + 2;
    for (uint8_t i = 1; i <= word.Length(); ++i) length += word[i] == '\'' ? 4 : 1;
    if (length > limit) return false;
    AppendByte(quoted, '\'');
    for (uint8_t i = 1; i <= word.Length(); ++i) {
        if (word[i] == '\'')
            AppendText(quoted, "'\\''");
        else
            AppendByte(quoted, word[i]);
    }
    AppendByte(quoted, '\'');
    text = quoted;
    return true;
}

bool CompressionCommand(const ConversionSettings& settings, const ShortString& outputName, uint8_t limit,
                        ShortString& command) {
    // The compressor field ends in the space that separates it from what follows.
    ShortString program = settings.Compressor;
    if (program.Length() > 0 && program[program.Length()] == ' ') CutTo(program, program.Length() - 1);
    command = ShortString();
    if (!AppendShellQuoted(command, program, limit)) return false;
    if (command.Length() + 1u + settings.CompressorParameters.Length() > limit) return false;
    AppendByte(command, ' ');
    AppendText(command, settings.CompressorParameters);
    return AppendShellQuoted(command, outputName, limit);
}

bool TestRunCommand(const ShortString& outputName, uint8_t limit, ShortString& command) {
    // "./" and a name of 254 or 255 bytes would pass a ShortString.
    if (outputName.Length() + 2u > 255) return false;
    ShortString path = MakeShortString("./");
    AppendText(path, outputName);
    command = ShortString();
    return AppendShellQuoted(command, path, limit);
}
