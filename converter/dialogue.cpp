// SPDX-License-Identifier: MIT
#include "converter/dialogue.h"

#include "converter/ask_yes_no.h"
#include "converter/find_compressor.h"
#include "converter/messages.h"
#include "converter/stop_converter.h"
#include "converter/text_edits.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "toolkit/converter_line_editor.h"

constexpr int16_t CompressorWidth = 25, ParametersWidth = 15, IndentWidth = 3;
constexpr uint8_t IndentDigits = 3;
constexpr int32_t HighestIndent = 79;

bool ParseIndent(const ShortString& text, uint8_t& indent) {
    int32_t value;
    if (!ParseNumber(text, value, true) || value < 0 || value > HighestIndent) return false;
    indent = static_cast<uint8_t>(value);
    return true;
}

static void Prompt(ConverterState& state, int16_t width, const char* prompt, ShortString& value, uint8_t& lastKey) {
    PromptLine(ConsoleWhereX(), ConsoleWhereY(), width, MakeShortString(prompt), value, lastKey, state.InsertMode);
    StopIfInputEnded(state);
}

// A refused answer from a pipe or a file would be followed by more of the
// same, perhaps for ever: the run ends with the refusal instead.
static void StopUnlessTyped(ConverterState& state, const char* head, const ShortString& name, const char* tail) {
    if (!KeysFromTerminal()) FatalError(state, head, name, tail);
}

// A compression program that cannot be taken: its message and the bell,
// and the dialogue goes back to its first question (false).
static bool RefuseCompressor(ConverterState& state, const char* head, const ShortString& name, const char* tail) {
    StopUnlessTyped(state, head, name, tail);
    WriteNamed(head, name, tail);
    ConsoleBell();
    ConsoleWriteLine();
    ConsoleWriteLine();
    return false;
}

// The name prompt and the search; false sends the dialogue back to its first
// question (the prompt left with Esc, no such program, or one whose path
// the compressor field cannot hold whole).
static bool ChooseCompressor(ConverterState& state) {
    ConversionSettings& settings = state.Settings;
    ShortString name = MakeShortString(state.Target->DefaultCompressor);
    uint8_t lastKey;
    Prompt(state, CompressorWidth, "Name of compression program: ", name, lastKey);
    ConsoleWriteLine();
    if (lastKey == EndedByEsc) return false;
    RemoveTrailingSpaces(name);

    ShortString path;
    CompressorSearch search = FindCompressor(name, path);
    if (search == CompressorSearch::NotFound) return RefuseCompressor(state, "", name, " not found");
    if (search == CompressorSearch::PathTooLong)
        return RefuseCompressor(state, "Compression program path too long: ", path, ".  Max length: 89 bytes.");
    settings.Compressor = path;
    settings.CompressorParameters = ShortString();
    WriteNamed("Compression program found as ", settings.Compressor);
    ConsoleWriteLine();
    ConsoleWriteLine();

    ShortString parameters;
    Prompt(state, ParametersWidth, "Parameters (other than .EXE file name): ", parameters, lastKey);
    ConsoleWriteLine();
    if (lastKey != EndedByEsc) {
        AppendText(settings.CompressorParameters, parameters, ParametersLimit);
        AppendByte(settings.CompressorParameters, ' ', ParametersLimit);
    }
    ConsoleWriteLine();
    AppendByte(settings.Compressor, ' ', CompressorLimit);
    return true;
}

// The compression question, again until it is answered N or Enter, or a
// compression program has been found.
static void AskCompression(ConverterState& state) {
    for (;;) {
        ConsoleWriteLine();
        ConsoleWrite("Do you wish to automatically run an independent compression");
        ConsoleWriteLine();
        uint8_t answer = AskYesNo(state, "program on the new executable file(s)? (Y/N)  N", true);
        state.Settings.Compress = answer == AnswerYes;
        ConsoleWriteLine();
        if (answer == AnswerEsc) {
            if (AskYesNo(state, "Quit? (Y/N) N", false) == AnswerYes) StopConverter(state, ExitNormal);
            continue;
        }
        if (!state.Settings.Compress || ChooseCompressor(state)) return;
    }
}

// Asked again, behind the previous answer, until Esc or a number from 0 to 79.
static void AskIndent(ConverterState& state) {
    ShortString text = MakeShortString("0");
    state.Settings.Indent = 0;
    for (;;) {
        uint8_t lastKey;
        Prompt(state, IndentWidth, "Number of extra spaces to indent text from left: ", text, lastKey);
        CutTo(text, IndentDigits);
        if (lastKey == EndedByEsc || ParseIndent(text, state.Settings.Indent)) break;
        StopUnlessTyped(state, "Invalid indent: ", text, ".  Must be range 0..79");
    }
    ConsoleWriteLine();
    ConsoleWriteLine();
}

static void AskTestRun(ConverterState& state) {
    uint8_t answer = AskYesNo(state, "Automatically test run the new executables once created ? (Y/N) N", false);
    state.Settings.TestRun = answer == AnswerYes;
    ConsoleWriteLine();
}

// A web page is no program for a compression program to pack, whatever
// the command line asked.
static void LeaveUncompressed(ConverterState& state) {
    state.Settings.Compress = false;
    ConsoleWrite("Web pages are written as they are: no compression program is run");
    ConsoleWriteLine();
    ConsoleWriteLine();
}

void RunDialogue(ConverterState& state) {
    const CommandLine& command = state.Command;
    if (state.Target->WebPage) LeaveUncompressed(state);
    else if (!command.CompressionAnswered) AskCompression(state);
    if (!command.IndentAnswered) AskIndent(state);
    if (!command.TestRunAnswered) AskTestRun(state);
}
