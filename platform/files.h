// SPDX-License-Identifier: MIT
// The DOS file services. Names are ShortStrings; results follow DOS: a
// handle or a failure, counts of bytes transferred.
#pragma once
#include <stdint.h>

#include "format/short_string.h"
#include "platform/memory.h"

struct FileHandle {
    int32_t Number = -1;  // the operating system's handle; -1 when no file is open
};

enum class FileAccess : uint8_t { Read, ReadWrite, Write };

bool OpenFile(const ShortString& name, FileAccess access, FileHandle& file);
// Creates the file, or empties it when it exists; opened for reading and writing.
bool CreateFile(const ShortString& name, FileHandle& file);

// Bytes transferred, or -1 on an error; from a buffer of the program's own,
// or to and from working memory from offset in the block.
int32_t WriteBlock(FileHandle file, const void* buffer, uint32_t count);
int32_t WriteBlock(FileHandle file, MemoryRef block, uint32_t offset, uint32_t count);
int32_t ReadBlock(FileHandle file, MemoryRef block, uint32_t offset, uint32_t count);
bool SeekFile(FileHandle file, uint32_t position);
int64_t FileSize(FileHandle file);
bool CloseFile(FileHandle& file);
bool DeleteFile(const ShortString& name);
// Lets a written viewer be run as a program, where the system asks for that.
bool MakeExecutable(const ShortString& name);

// Directory search with DOS wildcards ('*', '?'; "*.*" matches every name),
// directories and dot entries included, letters compared as the file
// system compares them: on DOS without regard to case, by DOS's own rules
// for "*." and a trailing '?'; on Linux with their case, the directory part
// as given, and a name without wildcards is that one file. Found names keep
// their case.
constexpr uint8_t AttrReadOnly = 0x01, AttrHidden = 0x02, AttrSystem = 0x04;
constexpr uint8_t AttrVolume = 0x08, AttrDirectory = 0x10, AttrArchive = 0x20;
constexpr uint8_t AttrAnyEntry = 0x3F;

struct DirectorySearch {
    ShortString Name;         // the matched name, without directory
    ShortString Directory;    // the pattern's directory as found on disk, ending in a separator; empty for the current one
    uint8_t Attributes = 0;   // AttrDirectory for a directory, else AttrArchive
    void* Handle = nullptr;   // the platform's own search state
};

// The pattern typed by the user as the search takes it and the messages
// show it: upper-cased where names know no case, as typed where they do.
ShortString PatternForSearch(const ShortString& typed);

// 0 when an entry was found, else a DOS error code (18: no more files).
int FindFirst(const ShortString& pattern, uint8_t attributeMask, DirectorySearch& search);
int FindNext(DirectorySearch& search);
void EndSearch(DirectorySearch& search);

// An existing entry (file or directory) of that name.
bool FileExists(const ShortString& name);
bool IsDirectory(const ShortString& name);
// A file (not a directory) that may be run.
bool IsExecutableFile(const ShortString& name);
// What a name stands for, when a file cannot be opened as a text: nothing,
// a directory, a device (CON, a FIFO: no file to read), or a file all the same.
enum class EntryKind : uint8_t { Missing, File, Directory, Device };
EntryKind KindOfEntry(const ShortString& name);
// Whether the two names stand for one existing file, whatever their spelling.
bool SameFile(const ShortString& a, const ShortString& b);
// Whether the name stands for the running program's own executable file.
bool IsOwnExecutable(const ShortString& name);
// Whether name holds a directory part, so that it is no name to look for
// along PATH.
bool NameHasDirectory(const ShortString& name);
// Whether name holds a wildcard ('*' or '?'), so that it names no one file.
bool NameHasWildcard(const ShortString& name);
// directory, then name, with a path separator between them unless the
// directory is empty or ends in one. False when the path would pass 255
// bytes, since a cut path could name another file.
bool JoinPath(const ShortString& directory, const ShortString& name, ShortString& path);

// The name in capitals as the system's character set has them, into
// upperCase: on Linux every letter of a UTF-8 name (résumé gives RÉSUMÉ),
// of any other name the letters a to z; on DOS the letters a to z, since
// DOS keeps its names in capitals already. False when the capitals would
// pass 255 bytes.
bool UpperCaseName(const ShortString& name, ShortString& upperCase);

// The absolute path, '.' and '..' resolved, the real case kept; false when
// it would pass 255 bytes (fullPath is then unchanged).
bool FullPath(const ShortString& name, ShortString& fullPath);

// The text-file line reader: lines end at CR, at CR LF or at a lone LF; a
// Ctrl-Z byte ends the text. Lines come as they are stored, before any
// transcoding (platform/transcode.h): a raw line keeps its first 1020 bytes,
// room for 255 characters of up to four bytes each, and the rest of it up to
// the line end is skipped. Only a regular file opens (not a directory, a
// device, a FIFO or a socket), and no read goes past the size it had when it
// was opened.
constexpr uint16_t MaxRawLineLength = 1020;

struct RawLine {
    uint16_t Length = 0;
    uint32_t Skipped = 0;  // the bytes of the line past its room
    uint8_t Data[MaxRawLineLength];
};

struct TextFile;
TextFile* OpenTextFile(const ShortString& name);
int64_t TextFileSize(TextFile* file);  // bytes as stored, when it was opened
bool TextFileAtEnd(TextFile* file);
bool ReadTextLine(TextFile* file, RawLine& line);  // false when the read fails
bool RestartTextFile(TextFile* file);              // back to the first line; false when that fails
void CloseTextFile(TextFile* file);
