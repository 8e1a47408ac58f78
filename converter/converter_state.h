// SPDX-License-Identifier: MIT
// The converter's one state record: the dialogue's settings and the run state.
#pragma once
#include <stdint.h>

#include "converter/diagnostics.h"
#include "converter/template_block_layout.h"
#include "format/document_text.h"
#include "converter/viewer_target.h"
#include "format/short_string.h"
#include "format/text_attr.h"
#include "platform/files.h"
#include "platform/memory.h"

// The colour set as the converter keeps it: five colour numbers.
struct ColourNumbers {
    uint8_t TitleForeground = 0, TitleBackground = 7;
    uint8_t MainForeground = 7, MainBackground = 0;
    uint8_t HighlightForeground = 14;
};

// What a Markdown document lets its reader do, as --print= says (a text
// file says it by its first byte).
enum class PrintPermission : uint8_t { None, Printer, File };

// The answers of the dialogue and the command line, the same for every file of a run.
struct ConversionSettings {
    ColourNumbers Colours;
    bool Compress = false;
    ShortString Compressor;            // full path of the program followed by a space, at most 90 bytes
    ShortString CompressorParameters;  // the typed parameters and a space, or empty; at most 80 bytes
    uint8_t Indent = 0;                // 0 to 79
    bool TestRun = false;
    PrintPermission Print = PrintPermission::None;
};

// How the sources are read: by their names (.md and .markdown are
// Markdown), or all as --plain or --markdown says.
enum class SourceFormat : uint8_t { ByName, Plain, Markdown };

// The command line as read before the banner: where the pattern and the
// colour argument stand, and the questions the options answered (their
// answers are in ConversionSettings, but for the overwrite question, which is
// asked for each file).
struct CommandLine {
    int OperandCount = 0;        // the patterns and the colour argument, wherever they stand
    int ColourArgument = 0;      // the position of a second operand that is a number, the colour; 0 none
    int OptionsEnd = 0;          // the position of "--", after which every argument is an operand; 0 none
    bool OptionsGiven = false;
    int16_t ColourOption = -1;   // checked already: from --colour=, or from the colour argument after options; -1 none
    bool CompressionAnswered = false;  // the compression question, the program's name and its parameters
    bool IndentAnswered = false;
    bool TestRunAnswered = false;
    bool OverwriteAnswered = false;
    bool Overwrite = false;
    bool Check = false;  // --check: every file prepared and reported on, nothing written or asked
    SourceFormat Format = SourceFormat::ByName;
};

// A pattern and a source path hold up to 255 bytes: names are not held
// to eight and three characters. A longer one is refused, never cut, since a
// cut name could name another file.
constexpr uint8_t PatternLimit = 255, CompressorLimit = 90, ParametersLimit = 80;
// The TemplateBuffer holds the largest template of the TemplateBlock this
// converter carries, as the template build measured it.
constexpr uint32_t TemplateBufferSize = LargestTemplate;
constexpr uint32_t TextBufferSize = 65535;

constexpr uint32_t MaxSourceSize = 80000;  // bytes of a text file as stored
constexpr uint16_t MaxTextLength = 63000;  // bytes of DocumentText
constexpr uint16_t LineBlockExtra = 22;    // a line copy takes its length + 22 bytes

// The lines of the file being converted, exactly as read.
struct SourceLines {
    MemoryRef Line[MaxLines] = {};       // ShortString images (length byte, then the bytes), each its own block
    MemoryRef UpperLine[MaxLines] = {};  // upper-case copies of the lines holding '<' and '>', else no block
    uint16_t Count = 0;
    bool UpperCopiesMade = false;       // the copies are made at the first label of a file
};

// The DocumentText being appended (document_lines.h).
struct DocumentProgress {
    uint16_t LinesAppended = 0;
    uint8_t Spinner = 1;     // the progress mark's state, 1 to 8
    bool TextFull = false;   // the text passed its limit: nothing more is appended
};

struct ConverterState {
    const ViewerTarget* Target = &CarriedTargets[0];  // the viewers this run writes
    CommandLine Command;
    ConversionSettings Settings;
    ShortString Pattern;          // the first argument as the search takes it (PatternForSearch)
    DirectorySearch Search;       // its Directory (real case) and Name make the source path
    ShortString SourcePath;       // Search.Directory + Search.Name
    ShortString OutputName;       // the viewer written for the current file, NAME.EXE
    uint16_t FailedFiles = 0;     // files that were skipped or not converted as asked
    MemoryRef WrittenViewers;     // the viewers this run wrote and their sources (written_viewers.h)
    TextAttr SavedAttr = 0x07;
    bool InsertMode = true;       // the line editor's mode, for the whole run

    // Per-file working memory, obtained at the start of a file and released at its end.
    MemoryRef TemplateBuffer;           // TemplateBufferSize bytes
    MemoryRef TextBuffer;               // TextBufferSize bytes; DocumentText byte p is at offset p - 1
    uint16_t TextLength = 0;            // n, the DocumentText length
    SourceLines Lines;
    DocumentProgress Progress;
    Diagnostics Reports;                // on the current file
};
