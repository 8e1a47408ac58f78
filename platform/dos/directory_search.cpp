// SPDX-License-Identifier: MIT
// Find first / find next through DOS (INT 21h AH=4Eh, 4Fh) over every entry
// of the pattern's directory, in the directory's own order, each name
// matched against the pattern by the wildcard rules both implementations
// keep (platform/shared/wildcard_match.h) and DOS's own for "*." and a
// trailing '?' (dos_wildcards.h): DOS's own search lets "*" stand for names
// without an extension only, and ignores what follows a '*' in a name or an
// extension.
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_wildcards.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/interrupts.h"
#include "platform/files.h"

constexpr int FoundEntry = 0, PathNotFound = 3, NoMoreFiles = 18;

// The disk transfer area DOS fills with each entry it finds.
struct FoundEntryRecord {
    uint8_t Reserved[21];
    uint8_t Attributes;
    uint16_t Time, Date;
    uint32_t Size;
    char Name[13];
} __attribute__((packed));

// The one search of the program: its pattern, and the record of its entry.
// No constructor, so that it can be a static of a program whose start-up runs none.
struct SearchState {
    FoundEntryRecord Entry;
    uint8_t Mask;                // which kinds of entry it takes
    uint8_t PatternLength;       // the name part of the pattern, matched against each entry
    uint8_t Pattern[255];
};

static SearchState Search;

// Every entry of the directory is listed; volume labels and, unless the
// mask asks for them, directories are passed over here.
constexpr uint8_t ListedEntries = AttrReadOnly | AttrHidden | AttrSystem | AttrArchive | AttrDirectory;

static bool Takes(const SearchState& search) {
    uint8_t attributes = search.Entry.Attributes;
    if ((attributes & AttrVolume) != 0) return false;
    if ((attributes & AttrDirectory) != 0 && (search.Mask & AttrDirectory) == 0) return false;
    return DosNameMatches(search.Pattern, search.PatternLength, search.Entry.Name);
}

// The DOS call, with the record as the disk transfer area: another program
// run in between may have left DOS with its own.
static int CallSearch(uint16_t function, const char* path) {
    CallDos(0x1A00, 0, 0, NearOffset(&Search.Entry));
    Registers registers = CallDos(function, 0, ListedEntries, NearOffset(path));
    return registers.Carry ? registers.AX : FoundEntry;
}

// The entries from the DOS call given on (find first, then find next) until
// one that the search takes. A search that has met its last entry is over.
static int NextTaken(DirectorySearch& search, uint16_t function, const char* path) {
    for (;; function = 0x4F00) {
        int result = CallSearch(function, path);
        if (result != FoundEntry) {
            search.Handle = nullptr;
            // "No such file" after the last entry is the end of the list too.
            return result == PathNotFound ? result : NoMoreFiles;
        }
        if (!Takes(Search)) continue;
        search.Name = MakeShortString(Search.Entry.Name);
        search.Attributes = (Search.Entry.Attributes & AttrDirectory) != 0 ? AttrDirectory : AttrArchive;
        return FoundEntry;
    }
}

// DOS names know no case: the pattern is searched, and shown, in capitals.
ShortString PatternForSearch(const ShortString& typed) { return UpperCaseCopy(typed); }

int FindFirst(const ShortString& pattern, uint8_t attributeMask, DirectorySearch& search) {
    EndSearch(search);
    uint8_t nameStart = pattern.Length();
    while (nameStart > 0 && !EndsDirectoryPart(pattern[nameStart])) --nameStart;
    search.Directory = pattern;
    CutTo(search.Directory, nameStart);
    if (search.Directory.Length() + 3u > 255) return PathNotFound;
    Search.PatternLength = static_cast<uint8_t>(pattern.Length() - nameStart);
    for (uint8_t i = 0; i < Search.PatternLength; ++i) Search.Pattern[i] = pattern[nameStart + 1 + i];
    Search.Mask = attributeMask;
    ShortString everything = search.Directory;
    AppendText(everything, "*.*");
    DosPath path(everything);
    search.Handle = &Search;
    return NextTaken(search, 0x4E00, path.Text);
}

int FindNext(DirectorySearch& search) {
    if (search.Handle == nullptr) return NoMoreFiles;
    return NextTaken(search, 0x4F00, "");
}

void EndSearch(DirectorySearch& search) { search.Handle = nullptr; }
