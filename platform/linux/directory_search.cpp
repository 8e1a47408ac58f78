// SPDX-License-Identifier: MIT
// Find first / find next: DOS wildcard patterns matched as the file system
// tells names apart, letter case counting; the directory part as given; a
// name without wildcards is that one file. Entries in name order.
#include <dirent.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/linux/path_text.h"
#include "platform/shared/wildcard_match.h"

// FindFirst reads every match of one directory into a heap list, sorts it and shows the first
// entry; FindNext only steps along that list. Files created or deleted after FindFirst therefore
// do not change the results. The list hangs on search.Handle, which owns it between calls, and
// EndSearch frees it. FindFirst ends the previous search itself, so the handle must be null or a
// live list when it is called.
constexpr int FoundEntry = 0, PathNotFound = 3, NoMoreFiles = 18;

struct SearchEntry {
    char* Name;
    uint8_t Attributes;
};

struct SearchList {
    SearchEntry* Entries;
    uint32_t Count, Next;
};

// Joins the parts without a separator, since a directory part that isn't empty ends in '/'. stat
// follows links, so a link to a directory counts as one; a dangling link does not.
static bool IsDirectoryAt(const char* directory, const char* name) {
    char path[PATH_MAX];
    if (snprintf(path, sizeof path, "%s%s", *directory ? directory : "./", name) >= static_cast<int>(sizeof path))
        return false;
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Byte order, so capitals sort ahead of small letters: "B" comes before "a".
static int CompareEntries(const void* a, const void* b) {
    return strcmp(static_cast<const SearchEntry*>(a)->Name, static_cast<const SearchEntry*>(b)->Name);
}

static void FreeList(SearchList* list) {
    for (uint32_t i = 0; i < list->Count; ++i) free(list->Entries[i].Name);
    free(list->Entries);
    free(list);
}

static bool AddEntry(SearchList* list, uint32_t& capacity, const char* name, uint8_t attributes) {
    if (list->Count == capacity) {
        uint32_t grown = capacity == 0 ? 64 : capacity * 2;
        void* entries = realloc(list->Entries, grown * sizeof(SearchEntry));
        // The old block is still valid and still in list->Entries here, so FreeList can release
        // it. Capacity runs 64, 128, 256.
        if (entries == nullptr) return false;
        list->Entries = static_cast<SearchEntry*>(entries);
        capacity = grown;
    }
    char* copy = strdup(name);
    if (copy == nullptr) return false;
    list->Entries[list->Count++] = {copy, attributes};
    return true;
}

// A name without wildcards is that one entry, as every other program on
// the system takes it: never its namesakes in another case.
static bool ListMatches(SearchList* list, const char* directory, const uint8_t* pattern, size_t length,
                        uint8_t attributeMask) {
    DIR* listing = opendir(*directory ? directory : ".");
    if (listing == nullptr) return false;
    uint32_t capacity = 0;
    bool complete = true, wildcards = HasWildcard(pattern, length);
    while (dirent* entry = readdir(listing)) {
        // The pattern's length is passed along because it is a slice of a ShortString; the plain
        // comparison relies on no ending zero.
        bool matches = wildcards ? WildcardMatches(pattern, length, entry->d_name, LetterCase::Counts)
                                 : strlen(entry->d_name) == length && memcmp(entry->d_name, pattern, length) == 0;
        if (!matches) continue;
        bool isDirectory = IsDirectoryAt(directory, entry->d_name);
        // Plain files always match; directories only when the mask asks for them.
        if (isDirectory && (attributeMask & AttrDirectory) == 0) continue;
        if (!AddEntry(list, capacity, entry->d_name, isDirectory ? AttrDirectory : AttrArchive)) {
            complete = false;
            break;
        }
    }
    closedir(listing);
    return complete;
}

static void ShowEntry(DirectorySearch& search, const SearchList* list) {
    const SearchEntry& entry = list->Entries[list->Next];
    search.Name = MakeShortString(entry.Name);
    search.Attributes = entry.Attributes;
}

// Names on Linux have their case: the pattern is searched as typed.
ShortString PatternForSearch(const ShortString& typed) { return typed; }

int FindFirst(const ShortString& pattern, uint8_t attributeMask, DirectorySearch& search) {
    EndSearch(search);
    size_t length = pattern.Length(), nameStart = length;
    while (nameStart > 0 && pattern[static_cast<uint8_t>(nameStart)] != '/') --nameStart;
    const uint8_t* bytes = pattern.Data + 1;

    char directory[PATH_MAX];
    memcpy(directory, bytes, nameStart);
    directory[nameStart] = '\0';
    // Zeroed memory is a valid empty list: no entries, and Next at the first one.
    SearchList* list = static_cast<SearchList*>(calloc(1, sizeof(SearchList)));
    if (list == nullptr) return NoMoreFiles;
    bool listed = ListMatches(list, directory, bytes + nameStart, length - nameStart, attributeMask);
    if (!listed || list->Count == 0) {
        FreeList(list);
        // A list cut short for lack of memory is dropped whole and answered like a directory that
        // cannot be opened.
        return listed ? NoMoreFiles : PathNotFound;
    }
    qsort(list->Entries, list->Count, sizeof(SearchEntry), CompareEntries);
    search.Directory = MakeShortString(directory);
    search.Handle = list;
    ShowEntry(search, list);
    return FoundEntry;
}

int FindNext(DirectorySearch& search) {
    SearchList* list = static_cast<SearchList*>(search.Handle);
    // Next stays on the last entry, so further calls give the same answer: with 3 entries it stops
    // at 2.
    if (list == nullptr || list->Next + 1 >= list->Count) return NoMoreFiles;
    ++list->Next;
    ShowEntry(search, list);
    return FoundEntry;
}

void EndSearch(DirectorySearch& search) {
    if (search.Handle != nullptr) FreeList(static_cast<SearchList*>(search.Handle));
    // Cleared so that ending a search twice frees nothing twice, and FindNext afterwards reports
    // no more files.
    search.Handle = nullptr;
}
