// SPDX-License-Identifier: MIT
#include "converter/viewer_commands.h"

#include "platform/files.h"
#include "platform/program_runner.h"

// Makes the output names from a matched input name, and the commands that use them. Names start
// from BaseName and end in an extension; the EXE and page names can fail, while a DOS name is
// always made, by cutting and replacing. The command builders start from an empty command and
// return false at the first part that does not fit in limit, so after false the command may be
// incomplete and must not be run.
constexpr char ViewerExtension[] = ".EXE";
constexpr char PageExtension[] = ".html";

// The matched name cut before its first '.' after its leading dots: a name
// that begins with a dot keeps it, so that .notes.txt gives .notes and not
// an empty name.
static ShortString BaseName(const ShortString& matchedName) {
    // Counts the bytes kept, so the next byte to look at is at length + 1. For "..a.b" the dots
    // give 2 and the letter 3, and the base is "..a".
    uint8_t length = 0;
    while (length < matchedName.Length() && matchedName[length + 1] == '.') ++length;
    while (length < matchedName.Length() && matchedName[length + 1] != '.') ++length;
    ShortString base = matchedName;
    CutTo(base, length);
    return base;
}

static bool NameWithExtension(const ShortString& matchedName, const char* extension, ShortString& outputName) {
    ShortString base;
    if (!UpperCaseName(BaseName(matchedName), base)) return false;
    // 255 is the most a length byte can count, so ".html" leaves room for a base of 250.
    // outputName is set only after both checks, which keeps it unchanged on failure.
    if (base.Length() + MakeShortString(extension).Length() > 255) return false;
    outputName = base;
    AppendText(outputName, extension);
    return true;
}

bool OutputNameFor(const ShortString& matchedName, ShortString& outputName) {
    return NameWithExtension(matchedName, ViewerExtension, outputName);
}

bool PageNameFor(const ShortString& matchedName, ShortString& outputName) {
    return NameWithExtension(matchedName, PageExtension, outputName);
}

// Besides letters, digits and the bytes from 128 up, a DOS name holds these.
static bool IsDosNameByte(uint8_t byte) {
    constexpr char Marks[] = "!#$%&'()-@^_`{}~";
    // Lower-case letters are not accepted, so the caller has to upper-case the byte first.
    if (byte >= 128 || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')) return true;
    for (const char* mark = Marks; *mark != '\0'; ++mark)
        if (byte == static_cast<uint8_t>(*mark)) return true;
    return false;
}

void DosOutputNameFor(const ShortString& matchedName, ShortString& outputName) {
    constexpr uint8_t DosBaseLength = 8;
    constexpr const char* DeviceNames[] = {"CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4",
                                           "LPT1", "LPT2", "LPT3", "CLOCK$"};
    ShortString base = BaseName(matchedName);
    // Cut before the device names are compared, so that the comparison sees the base as it will be
    // written.
    CutTo(base, DosBaseLength);
    outputName = ShortString();
    for (uint8_t i = 1; i <= base.Length(); ++i) {
        uint8_t byte = UpperCaseByte(base[i]);
        AppendByte(outputName, IsDosNameByte(byte) ? byte : '_');
    }
    // Reached with nothing in the name when the matched name is empty; a name such as ".notes.txt"
    // gives _NOTES instead.
    if (outputName.Length() == 0) AppendByte(outputName, '_');
    // Compared before the extension goes on. The longest device name has 6 bytes, so the added '_'
    // stays within the 8: com1.log gives COM1_.EXE.
    for (const char* device : DeviceNames)
        if (SameText(outputName, device)) AppendByte(outputName, '_');
    AppendText(outputName, ViewerExtension);
}

bool CompressionCommand(const ConversionSettings& settings, const ShortString& outputName, uint8_t limit,
                        ShortString& command) {
    // The compressor field ends in the space that separates it from what follows.
    ShortString program = settings.Compressor;
    // Left in, the space would become part of the program's path in the command word.
    if (program.Length() > 0 && program[program.Length()] == ' ') CutTo(program, program.Length() - 1);
    command = ShortString();
    if (!AppendCommandWord(command, program, limit)) return false;
    // AppendByte and AppendText are not given the limit, so the room for the space and the
    // parameters is checked beforehand.
    if (command.Length() + 1u + settings.CompressorParameters.Length() > limit) return false;
    AppendByte(command, ' ');
    AppendText(command, settings.CompressorParameters);
    return AppendCommandWord(command, outputName, limit);
}

bool TestRunCommand(const ShortString& outputName, uint8_t limit, ShortString& command) {
    command = ShortString();
    return AppendCurrentDirectoryProgram(command, outputName, limit);
}

// The program, then options (with the spaces around them), then the file.
static bool ProgramOnFileCommand(const ShortString& program, const char* options, const ShortString& file,
                                 uint8_t limit, ShortString& command) {
    command = ShortString();
    ShortString between = MakeShortString(options);
    // The options are measured here for the same reason, before AppendText adds them.
    if (!AppendCommandWord(command, program, limit) || command.Length() + between.Length() > limit) return false;
    AppendText(command, between);
    return AppendCommandWord(command, file, limit);
}

bool DosBoxTestRunCommand(const ShortString& dosbox, const ShortString& outputName, uint8_t limit,
                          ShortString& command) {
    return ProgramOnFileCommand(dosbox, " -exit ", outputName, limit, command);
}

bool PageTestRunCommand(const ShortString& opener, const ShortString& outputName, uint8_t limit,
                        ShortString& command) {
    return ProgramOnFileCommand(opener, " ", outputName, limit, command);
}
