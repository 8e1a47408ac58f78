// SPDX-License-Identifier: MIT
// The executable writer: a ViewerTemplate with the DocumentText in its text
// buffer and the document's settings patched in, then the compression run
// and the test run.
#include "converter/write_viewer.h"

#include "converter/ask_yes_no.h"
#include "converter/base64_stream.h"
#include "converter/colour_numbers.h"
#include "converter/file_failures.h"
#include "converter/find_program.h"
#include "converter/messages.h"
#include "converter/run_command.h"
#include "converter/stop_converter.h"
#include "converter/template_store.h"
#include "converter/viewer_commands.h"
#include "format/document_block.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/partial_file.h"
#include "platform/process.h"
#include "platform/program_runner.h"
#include "toolkit/display.h"
#include "toolkit/read_key.h"

// Asks before an existing file is replaced, unless the command line
// answered for every file; false when it is to stay.
static bool MayWrite(ConverterState& state, const ShortString& outputName) {
    FileHandle existing;
    if (!OpenFile(outputName, FileAccess::ReadWrite, existing)) return true;
    CloseFile(existing);
    if (state.Command.OverwriteAnswered) {
        if (!state.Command.Overwrite) {
            WriteNamed("", outputName, " already exists: kept");
            ConsoleWriteLine();
        }
        return state.Command.Overwrite;
    }
    ConsoleSetForeground(15);
    WriteName(outputName);
    uint8_t answer = AskYesNo(state, " already exists.  Overwrite ? (Y/N) N", false);
    ConsoleSetForeground(7);
    return answer == AnswerYes;
}

static bool WriteAll(FileHandle file, MemoryRef block, uint32_t offset, uint32_t count) {
    return count == 0 || WriteBlock(file, block, offset, count) == static_cast<int32_t>(count);
}

static bool WriteBytesAt(FileHandle file, uint32_t position, const uint8_t* bytes, uint32_t count) {
    return SeekFile(file, position) && WriteBlock(file, bytes, count) == static_cast<int32_t>(count);
}

// The settings the converter gives the DocumentBlock.
static DocumentSettings SettingsOf(const ConverterState& state) {
    DocumentSettings settings;
    settings.LeftMargin = state.Settings.Indent;
    settings.StoredLength = static_cast<uint16_t>(state.TextLength + 1);
    settings.Colours = AttributesOf(state.Settings.Colours);
    return settings;
}

// A web page: the page up to its block, the block in base64 (the
// template's margin, length and marker, the text and its spaces, the
// template's colours, with the settings patched in), and the rest of the page.
static bool WritePage(ConverterState& state, FileHandle output, uint32_t capacity, uint32_t headLength,
                      uint32_t storedLength) {
    uint32_t blockStart = headLength - BlockText;
    MemoryRef page = state.TemplateBuffer;
    uint8_t head[BlockText], colours[3];
    CopyFromMemory(head, page, blockStart, BlockText);
    CopyFromMemory(colours, page, headLength, sizeof colours);
    auto patch = [&head, &colours, capacity](uint32_t offset, const uint8_t* bytes, uint32_t count) {
        uint8_t* to = offset < BlockText ? head + offset : colours + (offset - BlockColours(capacity));
        for (uint32_t i = 0; i < count; ++i) to[i] = bytes[i];
        return true;
    };
    WriteDocumentSettingsWith(patch, capacity, SettingsOf(state));
    if (!WriteAll(output, page, 0, blockStart)) return false;
    Base64Stream block;
    block.File = output;
    WriteBase64(block, head, BlockText);
    WriteBase64(block, state.TextBuffer, 0, capacity);
    WriteBase64(block, colours, sizeof colours);
    uint32_t tailStart = headLength + sizeof colours;
    return FinishBase64(block) && WriteAll(output, page, tailStart, storedLength - tailStart);
}

// A viewer that could not be written whole is removed, closed first if
// still open: nothing half-written stays. Then the run stops.
[[noreturn]] static void DropViewer(ConverterState& state, FileHandle* open, const ShortString& outputName,
                                    const char* message, const ShortString& name = ShortString()) {
    if (open != nullptr) CloseFile(*open);
    DeleteFile(outputName);
    ForgetPartialFile();
    FatalError(state, message, name);
}

// Head, text and its spaces to the capacity, and tail, then the indent, the
// length word and the colours at their places in the DocumentBlock; a web
// page gets its block whole at once. The text and its spaces go out in one
// write: each write is a call of the system. A viewer that cannot be created
// (a directory or a read-only file of that name) skips the file: false. The
// file is noted as partial until it is a whole viewer, so that an interrupt
// removes it too.
static bool WriteViewerFile(ConverterState& state, const TemplateLayout& layout, uint32_t headLength,
                            const ShortString& outputName) {
    FileHandle output;
    if (!CreateFile(outputName, output)) {
        FileError(state, "Cannot create ", outputName);
        return false;
    }
    NotePartialFile(outputName);
    WriteNamed("Writing to ", outputName);
    ConsoleWriteLine();

    uint32_t capacity = CapacityOf(layout.CapacityClass);
    uint16_t textLength = state.TextLength;
    FillMemory(state.TextBuffer, textLength, ' ', capacity - textLength);
    bool page = state.Target->WebPage;
    bool written = page ? WritePage(state, output, capacity, headLength, layout.StoredLength)
                        : WriteAll(output, state.TemplateBuffer, 0, headLength) &&
                              WriteAll(output, state.TextBuffer, 0, capacity) &&
                              WriteAll(output, state.TemplateBuffer, headLength, layout.StoredLength - headLength);
    if (!written) DropViewer(state, &output, outputName, "File write error");

    uint32_t blockStart = headLength - BlockText;
    auto writeAt = [output, blockStart](uint32_t offset, const uint8_t* bytes, uint32_t count) {
        return WriteBytesAt(output, blockStart + offset, bytes, count);
    };
    if (!page && !WriteDocumentSettingsWith(writeAt, capacity, SettingsOf(state)))
        DropViewer(state, &output, outputName, "Error writing to ", outputName);
    // A close that fails may have lost written data: the file is no viewer then.
    if (!CloseFile(output)) DropViewer(state, nullptr, outputName, "File write error");
    if (!state.Target->DosProgram && !page && !MakeExecutable(outputName))
        DropViewer(state, nullptr, outputName, "Error writing to ", outputName);
    ForgetPartialFile();
    return true;
}

// Runs one of the writer's commands and returns its exit status; an
// interpreter that could not be started stops the run. A command that does
// not fit is not cut, since a cut name could name another file: the run
// stops instead.
static uint8_t RunOrStop(ConverterState& state, bool fits, const ShortString& command, const ShortString& outputName,
                         ChildOutput output = ChildOutput::Shown) {
    if (!fits) FatalError(state, "Command too long for ", outputName);
    uint8_t exitStatus;
    int16_t result = RunCommand(command, exitStatus, output);
    if (result == ProgramNotFound) FatalError(state, "", CommandInterpreter(), " not found");
    if (result != ProgramRan) FatalError(state, "Not enough memory");
    return exitStatus;
}

// The compression run. A compression program that fails (the interpreter
// also fails when it cannot start the program) leaves the viewer as it is
// on disk; the file counts as failed and its test run is not made. False then.
static bool Compress(ConverterState& state) {
    const ConversionSettings& settings = state.Settings;
    ConsoleWriteLine();
    WriteNamed("Running ", settings.Compressor);
    ConsoleWriteLine();
    ShortString command;
    bool fits = CompressionCommand(settings, state.OutputName, CommandLimit, command);
    uint8_t exitStatus = RunOrStop(state, fits, command, state.OutputName);
    if (exitStatus != 0) {
        StartErrorLine();
        WriteNamed("Compression program failed on ", state.OutputName, ", exit status ");
        ConsoleWriteNumber(exitStatus);
        EndFileError(state);
        return false;
    }
    ConsoleWriteLine();
    return true;
}

// A graphical desktop is there to open a page in: an X or a Wayland display.
static bool DesktopShown() {
    ShortString display;
    return (GetEnvironment("DISPLAY", display) && display.Length() > 0) ||
           (GetEnvironment("WAYLAND_DISPLAY", display) && display.Length() > 0);
}

// The test run: the viewer itself, DOSBox with a DOS viewer in it, or the
// desktop's browser with a page. False, after a line that says so, for a
// DOS viewer with no DOSBox to run it in or a page with no desktop to open
// it: the run goes on without its test. DOSBox's console talk (its
// configuration, the sound library) stays out of the log.
static bool TestRun(ConverterState& state) {
    const ShortString& outputName = state.OutputName;
    ShortString command;
    bool fits;
    ChildOutput output = ChildOutput::Shown;
    if (state.Target->WebPage) {
        ShortString opener;
        if (!DesktopShown() || !FindProgram(MakeShortString("xdg-open"), true, opener)) {
            WriteNamed("", outputName, " is a web page, and no desktop was found to open it in: not test run");
            ConsoleWriteLine();
            return false;
        }
        fits = PageTestRunCommand(opener, outputName, CommandLimit, command);
    } else if (state.Target->TestRunInDosBox) {
        ShortString dosbox;
        if (!FindProgram(MakeShortString("dosbox"), true, dosbox)) {
            WriteNamed("", outputName, " is a DOS program, and no DOSBox was found to test it in");
            ConsoleWriteLine();
            return false;
        }
        fits = DosBoxTestRunCommand(dosbox, outputName, CommandLimit, command);
        output = ChildOutput::Silenced;
    } else {
        fits = TestRunCommand(outputName, CommandLimit, command);
    }
    RunOrStop(state, fits, command, outputName, output);
    return true;
}

bool WriteViewer(ConverterState& state) {
    const TemplateLayout& layout = TemplateFor(*state.Target, state.TextLength);
    const ShortString& outputName = state.OutputName;
    uint32_t headLength = ReadTemplate(state, layout);
    if (!MayWrite(state, outputName) || !WriteViewerFile(state, layout, headLength, outputName)) return false;

    if (state.Settings.Compress && !Compress(state)) return true;
    if (state.Settings.TestRun) {
        WriteNamed("Test running ", outputName);
        ConsoleWriteLine();
        if (!TestRun(state)) return true;
        ConsoleWriteLine();
        ConsoleSetAttr(MakeAttr(14, 0));
        ConsoleWriteLine();
        ConsoleWrite("Press any key to return to Corvane ");
        WaitForKeyAndDrain();
        StopIfInputEnded(state);
        ConsoleSetForeground(7);
        ConsoleWriteLine();
    }
    return true;
}
