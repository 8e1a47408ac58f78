// SPDX-License-Identifier: MIT
#include "converter/command_line.h"

#include "converter/colour_numbers.h"
#include "converter/command_help.h"
#include "converter/command_options.h"
#include "converter/dialogue.h"
#include "converter/find_compressor.h"
#include "converter/messages.h"
#include "converter/stop_converter.h"
#include "converter/text_edits.h"
#include "platform/process.h"
#include "platform/standard_output.h"

// What an answer is called when it is given twice.
constexpr const char* AnswerNames[] = {"", "compression answer", "compression parameters", "indent",
                                       "test-run answer", "overwrite answer", "colour option", "source format",
                                       "print permission"};

// One option argument as read: the whole text and the value after its first '='.
struct OptionArgument {
    ShortString Text;
    ShortString Value;
    bool HasValue = false;
};

// The options read so far.
struct OptionsRead {
    bool Given[static_cast<int>(Answer::Count)] = {};
    OptionArgument Parameters;  // --compress-args=, kept until the compression answer is known
};

// A long argument is shown cut, so that the pointer to --help always fits the line.
constexpr uint8_t ShownArgumentLength = 80;

// A usage error: one line, exit code 2, as command-line tools end on one.
[[noreturn]] static void RefuseCommandLine(ConverterState& state, ShortString message) {
    AppendText(message, "; try 'cvmake --help'");
    WriteErrorLine(message);
    StopConverter(state, ExitUsage);
}

[[noreturn]] static void RefuseArgument(ConverterState& state, const ShortString& argument, const char* problem,
                                        const ShortString& detail = ShortString(), const char* tail = "") {
    ShortString message = MakeShortString("cvmake: ");
    ShortString shown = ShownName(argument);
    if (shown.Length() > ShownArgumentLength) {
        CutTo(shown, ShownArgumentLength);
        AppendText(shown, "...");
    }
    AppendText(message, shown);
    AppendText(message, ": ");
    AppendText(message, problem);
    AppendText(message, detail);
    AppendText(message, tail);
    RefuseCommandLine(state, message);
}

// How an argument is taken, as getopt_long takes it: "--" ends the options;
// "--name" or "--name=value" is a long option, whose value may also be the
// next argument; '-' and letters are one-letter options; anything else (a
// name, "-", a number such as -1) is an operand.
enum class ArgumentKind : uint8_t { Operand, EndOfOptions, ShortOptions, LongOption, LongOptionValueNext };

// The name of a long option argument, before its first '='.
static ShortString LongOptionName(const ShortString& text) {
    ShortString name = text;
    for (unsigned i = 3; i <= text.Length(); ++i)
        if (text[static_cast<uint8_t>(i)] == '=') {
            CutTo(name, static_cast<uint8_t>(i - 1));
            break;
        }
    return name;
}

static ArgumentKind KindOf(const ShortString& text) {
    if (text.Length() < 2 || text[1] != '-') return ArgumentKind::Operand;
    if (text[2] != '-') return text[2] >= '0' && text[2] <= '9' ? ArgumentKind::Operand : ArgumentKind::ShortOptions;
    if (text.Length() == 2) return ArgumentKind::EndOfOptions;
    ShortString name = LongOptionName(text);
    const OptionName* option;
    bool valueNext = MatchLongOption(name, option) == OptionMatch::Found && option->Value != nullptr &&
                     name.Length() == text.Length();
    return valueNext ? ArgumentKind::LongOptionValueNext : ArgumentKind::LongOption;
}

int NextOperand(const CommandLine& command, int after) {
    for (int position = after + 1; position <= ArgumentCount(); ++position) {
        if (command.OptionsEnd != 0 && position > command.OptionsEnd) return position;
        ArgumentKind kind = KindOf(Argument(position));
        if (kind == ArgumentKind::Operand) return position;
        if (kind == ArgumentKind::LongOptionValueNext) ++position;
    }
    return 0;
}

int NextPattern(const CommandLine& command, int after) {
    int position = NextOperand(command, after);
    return position != 0 && position == command.ColourArgument ? NextOperand(command, position) : position;
}

// The program is looked for and refused as the dialogue does it; without
// --compress-args it gets no parameters, as when their prompt is left with Esc.
static void TakeCompressor(ConverterState& state, const OptionArgument& argument) {
    ShortString name = argument.Value, path;
    RemoveTrailingSpaces(name);
    CompressorSearch search = FindCompressor(name, path);
    if (search == CompressorSearch::NotFound) RefuseArgument(state, argument.Text, "no such program here or along PATH");
    if (search == CompressorSearch::PathTooLong)
        RefuseArgument(state, argument.Text, "the program's full path is longer than 89 bytes");
    ConversionSettings& settings = state.Settings;
    settings.Compress = true;
    settings.Compressor = path;
    AppendByte(settings.Compressor, ' ', CompressorLimit);
    settings.CompressorParameters = ShortString();
}

static bool ParsePrintPermission(const ShortString& value, PrintPermission& permission) {
    constexpr struct {
        const char* Name;
        PrintPermission Permission;
    } Permissions[] = {{"none", PrintPermission::None}, {"printer", PrintPermission::Printer}, {"file", PrintPermission::File}};
    for (const auto& known : Permissions) {
        if (!SameText(value, known.Name)) continue;
        permission = known.Permission;
        return true;
    }
    return false;
}

static void TakeOption(ConverterState& state, const OptionName& option, const OptionArgument& argument,
                       OptionsRead& read) {
    ConversionSettings& settings = state.Settings;
    CommandLine& command = state.Command;
    switch (option.Kind) {
    case Option::Help:
        WriteHelp();
        StopConverter(state, ExitNormal);
    case Option::Version:
        WriteVersion();
        StopConverter(state, ExitNormal);
    case Option::Compress: TakeCompressor(state, argument); break;
    case Option::NoCompress: settings.Compress = false; break;
    case Option::CompressArguments:
        // The parameters and their space must fit their field whole.
        if (argument.Value.Length() + 1u > ParametersLimit)
            RefuseArgument(state, argument.Text, "the parameters are longer than 79 bytes");
        read.Parameters = argument;
        break;
    case Option::Indent:
        if (!ParseIndent(argument.Value, settings.Indent))
            RefuseArgument(state, argument.Text, "the indent is a number from 0 to 79");
        break;
    case Option::TestRun:
    case Option::NoTestRun: settings.TestRun = option.Kind == Option::TestRun; break;
    case Option::Overwrite:
    case Option::NoOverwrite: command.Overwrite = option.Kind == Option::Overwrite; break;
    case Option::Colour: {
        uint8_t colour;
        if (!ParseColourOption(argument.Value, colour))
            RefuseArgument(state, argument.Text, "the colour option is a number from 0 to 18");
        command.ColourOption = colour;
        break;
    }
    case Option::Check: command.Check = true; break;
    case Option::Markdown:
    case Option::Plain: command.Format = option.Kind == Option::Markdown ? SourceFormat::Markdown : SourceFormat::Plain; break;
    case Option::Print:
        if (!ParsePrintPermission(argument.Value, settings.Print))
            RefuseArgument(state, argument.Text, "the print permission is none, printer or file");
        break;
    }
}

// The operands, and what the options answered together.
static void CheckAfterOptions(ConverterState& state, const OptionsRead& read) {
    CommandLine& command = state.Command;
    if (read.Given[static_cast<int>(Answer::Parameters)]) {
        if (!state.Settings.Compress)
            RefuseArgument(state, read.Parameters.Text, "needs --compress=PROGRAM");
        state.Settings.CompressorParameters = read.Parameters.Value;
        AppendByte(state.Settings.CompressorParameters, ' ', ParametersLimit);
    }
    command.CompressionAnswered = read.Given[static_cast<int>(Answer::Compression)];
    command.IndentAnswered = read.Given[static_cast<int>(Answer::Indent)];
    command.TestRunAnswered = read.Given[static_cast<int>(Answer::TestRun)];
    command.OverwriteAnswered = read.Given[static_cast<int>(Answer::Overwrite)];

    if (command.OperandCount == 0) RefuseCommandLine(state, MakeShortString("cvmake: the text file name is missing"));
    if (command.ColourArgument == 0) return;
    ShortString colourArgument = Argument(command.ColourArgument);
    if (command.ColourOption >= 0) RefuseArgument(state, colourArgument, "the colour option is given twice");
    uint8_t colour;
    if (!ParseColourOption(colourArgument, colour))
        RefuseArgument(state, colourArgument, "the colour option is a number from 0 to 18");
    command.ColourOption = colour;
}

// One-letter options, one or several after a '-' (-h, -V, -hV).
static void TakeShortOptions(ConverterState& state, const ShortString& text, OptionsRead& read) {
    for (uint8_t i = 2; i <= text.Length(); ++i) {
        const OptionName* option = MatchShortOption(text[i]);
        if (option == nullptr) {
            ShortString letter = MakeShortString("-");
            AppendByte(letter, text[i]);
            RefuseArgument(state, letter, "unknown option");
        }
        TakeOption(state, *option, OptionArgument{}, read);
    }
}

// The refusal of a name that begins more than one option, naming them all.
[[noreturn]] static void RefuseAmbiguous(ConverterState& state, const OptionArgument& argument) {
    ShortString name = LongOptionName(argument.Text), candidates;
    for (uint8_t i = 0; i < OptionCount; ++i) {
        ShortString option = MakeShortString(Options[i].Name);
        ShortString start = option;
        CutTo(start, name.Length());
        if (!SameText(start, name)) continue;
        AppendText(candidates, " ");
        AppendText(candidates, option);
    }
    RefuseArgument(state, argument.Text, "ambiguous option, which may be", candidates);
}

// A long option at position, and its value, which may be the next argument;
// the position of its last argument.
static int TakeLongOption(ConverterState& state, int position, OptionsRead& read) {
    OptionArgument argument;
    argument.Text = Argument(position);
    ShortString name = LongOptionName(argument.Text);
    if (name.Length() < argument.Text.Length()) {
        argument.Value = argument.Text;
        DeleteBytes(argument.Value, 1, static_cast<uint8_t>(name.Length() + 1));
        argument.HasValue = true;
    }
    const OptionName* option;
    OptionMatch match = MatchLongOption(name, option);
    if (match == OptionMatch::Unknown) RefuseArgument(state, argument.Text, "unknown option");
    if (match == OptionMatch::Ambiguous) RefuseAmbiguous(state, argument);
    if (option->Value == nullptr && argument.HasValue) RefuseArgument(state, argument.Text, "takes no value");
    if (option->Value != nullptr && !argument.HasValue && position < ArgumentCount()) {
        ++position;
        if (ArgumentLength(position) > 255) RefuseArgument(state, Argument(position), "longer than 255 bytes");
        argument.Value = Argument(position);
        argument.HasValue = true;
        AppendText(argument.Text, " ");
        AppendText(argument.Text, argument.Value);
    }
    // Empty parameters are parameters (the prompt left empty with Enter); no other value may be empty.
    bool valueMissing = !argument.HasValue || (argument.Value.Length() == 0 && option->Kind != Option::CompressArguments);
    if (option->Value != nullptr && valueMissing) {
        ShortString form = MakeShortString(option->Name);
        AppendText(form, "=");
        AppendText(form, option->Value);
        RefuseArgument(state, argument.Text, "needs a value, as in ", form);
    }
    bool& given = read.Given[static_cast<int>(option->Gives)];
    if (option->Gives != Answer::None && given)
        RefuseArgument(state, argument.Text, "the ", MakeShortString(AnswerNames[static_cast<int>(option->Gives)]),
                       " is given twice");
    given = true;
    TakeOption(state, *option, argument, read);
    return position;
}

// An operand: the first is a pattern, a second that is a number is the
// colour argument, and every other is one more pattern.
static void NoteOperand(CommandLine& command, int position) {
    ++command.OperandCount;
    int32_t number;
    if (command.OperandCount == 2 && ParseNumber(Argument(position), number, true)) command.ColourArgument = position;
}

void ReadCommandLine(ConverterState& state) {
    CommandLine& command = state.Command;
    OptionsRead read;
    for (int position = 1; position <= ArgumentCount(); ++position) {
        ShortString text = Argument(position);
        ArgumentKind kind = command.OptionsEnd != 0 ? ArgumentKind::Operand : KindOf(text);
        if (kind == ArgumentKind::Operand) {
            NoteOperand(command, position);
            continue;
        }
        command.OptionsGiven = true;
        if (kind == ArgumentKind::EndOfOptions) {
            command.OptionsEnd = position;
            continue;
        }
        // Every value has a shorter limit, so no cut value is ever taken.
        if (ArgumentLength(position) > 255) RefuseArgument(state, text, "longer than 255 bytes");
        if (kind == ArgumentKind::ShortOptions) TakeShortOptions(state, text, read);
        else position = TakeLongOption(state, position, read);
    }
    // A check takes every operand for a pattern, and no colour.
    if (command.Check) command.ColourArgument = 0;
    if (command.OptionsGiven) CheckAfterOptions(state, read);
}
