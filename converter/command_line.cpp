#include "converter/command_line.h"

#include "converter/colour_numbers.h"
#include "converter/command_help.h"
#include "converter/dialogue.h"
#include "converter/find_compressor.h"
#include "converter/messages.h"
#include "converter/stop_converter.h"
#include "converter/text_edits.h"
#include "platform/process.h"
#include "platform/standard_output.h"

enum class Option : uint8_t {
    Help, Version, Compress, CompressArguments, NoCompress, Indent, TestRun, NoTestRun,
    Overwrite, NoOverwrite, Colour, Check, Markdown, Plain, Print, EndOfOptions,
};

// What an option answers; each is answered once at most.
enum class Answer : uint8_t { None, Compression, Parameters, Indent, TestRun, Overwrite, Colour, Format, Print, Count };

// What an answer is called when it is given twice.
constexpr const char* AnswerNames[] = {"", "compression answer", "compression parameters", "indent",
                                       "test-run answer", "overwrite answer", "colour option", "source format",
                                       "print permission"};

struct OptionName {
    const char* Name;
    Option Kind;
    const char* ValueForm;  // the option with its value, for the messages; nullptr: it takes no value
    Answer Gives;
};

constexpr OptionName Options[] = {
    {"--help", Option::Help, nullptr, Answer::None},
    {"--version", Option::Version, nullptr, Answer::None},
    {"--compress", Option::Compress, "--compress=PROGRAM", Answer::Compression},
    {"--compress-args", Option::CompressArguments, "--compress-args=TEXT", Answer::Parameters},
    {"--no-compress", Option::NoCompress, nullptr, Answer::Compression},
    {"--indent", Option::Indent, "--indent=N", Answer::Indent},
    {"--test-run", Option::TestRun, nullptr, Answer::TestRun},
    {"--no-test-run", Option::NoTestRun, nullptr, Answer::TestRun},
    {"--overwrite", Option::Overwrite, nullptr, Answer::Overwrite},
    {"--no-overwrite", Option::NoOverwrite, nullptr, Answer::Overwrite},
    {"--colour", Option::Colour, "--colour=N", Answer::Colour},
    {"--check", Option::Check, nullptr, Answer::None},
    {"--markdown", Option::Markdown, nullptr, Answer::Format},
    {"--plain", Option::Plain, nullptr, Answer::Format},
    {"--print", Option::Print, "--print=none|printer|file", Answer::Print},
    {"--", Option::EndOfOptions, nullptr, Answer::None},
};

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

[[noreturn]] static void RefuseCommandLine(ConverterState& state, ShortString message) {
    AppendText(message, "; try 'cvmake --help'");
    WriteErrorLine(message);
    StopConverter(state, ExitFailure);
}

[[noreturn]] static void RefuseArgument(ConverterState& state, const ShortString& argument, const char* problem,
                                        const char* detail = "", const char* tail = "") {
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

static bool BeginsAsOption(const ShortString& argument) {
    return argument.Length() >= 2 && argument[1] == '-' && argument[2] == '-';
}

// The table entry of an option argument; nullptr for an unknown one.
static const OptionName* FindOption(OptionArgument& argument) {
    ShortString name = argument.Text;
    for (unsigned i = 1; i <= argument.Text.Length(); ++i) {
        if (argument.Text[static_cast<uint8_t>(i)] != '=') continue;
        CutTo(name, static_cast<uint8_t>(i - 1));
        argument.Value = argument.Text;
        DeleteBytes(argument.Value, 1, static_cast<uint8_t>(i));
        argument.HasValue = true;
        break;
    }
    for (const OptionName& option : Options)
        if (SameText(name, option.Name)) return &option;
    return nullptr;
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
    case Option::EndOfOptions: break;
    }
}

// The operands after the options, and what the options answered together.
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
    // A check takes any number of patterns, and no colour.
    if (command.Check) return;
    if (command.OperandCount > 2) RefuseArgument(state, Argument(command.PatternArgument + 2), "one argument too many");
    if (command.OperandCount == 2) {
        ShortString colourArgument = Argument(command.PatternArgument + 1);
        if (command.ColourOption >= 0) RefuseArgument(state, colourArgument, "the colour option is given twice");
        uint8_t colour;
        if (!ParseColourOption(colourArgument, colour))
            RefuseArgument(state, colourArgument, "the colour option is a number from 0 to 18");
        command.ColourOption = colour;
    }
}

void ReadCommandLine(ConverterState& state) {
    CommandLine& command = state.Command;
    OptionsRead read;
    int position = 1;
    for (; position <= ArgumentCount(); ++position) {
        OptionArgument argument;
        argument.Text = Argument(position);
        if (!BeginsAsOption(argument.Text)) break;
        command.OptionsGiven = true;
        // Every value has a shorter limit, so no cut value is ever taken.
        if (ArgumentLength(position) > 255) RefuseArgument(state, argument.Text, "longer than 255 bytes");
        const OptionName* option = FindOption(argument);
        if (option == nullptr) RefuseArgument(state, argument.Text, "unknown option");
        if (option->Kind == Option::EndOfOptions) {
            ++position;
            break;
        }
        if (option->ValueForm == nullptr && argument.HasValue) RefuseArgument(state, argument.Text, "takes no value");
        // Empty parameters are parameters (the prompt left empty with Enter); no other value may be empty.
        bool valueMissing = !argument.HasValue || (argument.Value.Length() == 0 && option->Kind != Option::CompressArguments);
        if (option->ValueForm != nullptr && valueMissing)
            RefuseArgument(state, argument.Text, "needs a value, as in ", option->ValueForm);
        bool& given = read.Given[static_cast<int>(option->Gives)];
        if (option->Gives != Answer::None && given)
            RefuseArgument(state, argument.Text, "the ", AnswerNames[static_cast<int>(option->Gives)], " is given twice");
        given = true;
        TakeOption(state, *option, argument, read);
    }
    command.PatternArgument = position;
    command.OperandCount = ArgumentCount() - position + 1;
    if (command.OptionsGiven) CheckAfterOptions(state, read);
}
