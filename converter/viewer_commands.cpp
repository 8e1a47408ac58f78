#include "converter/viewer_commands.h"

#include "platform/program_runner.h"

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

bool CompressionCommand(const ConversionSettings& settings, const ShortString& outputName, uint8_t limit,
                        ShortString& command) {
    // The compressor field ends in the space that separates it from what follows.
    ShortString program = settings.Compressor;
    if (program.Length() > 0 && program[program.Length()] == ' ') CutTo(program, program.Length() - 1);
    command = ShortString();
    if (!AppendCommandWord(command, program, limit)) return false;
    if (command.Length() + 1u + settings.CompressorParameters.Length() > limit) return false;
    AppendByte(command, ' ');
    AppendText(command, settings.CompressorParameters);
    return AppendCommandWord(command, outputName, limit);
}

bool TestRunCommand(const ShortString& outputName, uint8_t limit, ShortString& command) {
    command = ShortString();
    return AppendCurrentDirectoryProgram(command, outputName, limit);
}
