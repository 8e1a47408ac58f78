// Find first / find next: DOS wildcard patterns matched without regard to
// case, the directory part resolved without regard to case, entries in name
// order.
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

constexpr int FoundEntry = 0, PathNotFound = 3, NoMoreFiles = 18;

struct SearchEntry {
    char* Name;
    uint8_t Attributes;
};

struct SearchList {
    SearchEntry* Entries;
    uint32_t Count, Next;
};

static bool IsDirectoryAt(const char* directory, const char* name) {
    char path[PATH_MAX];
    if (snprintf(path, sizeof path, "%s%s", *directory ? directory : "./", name) >= static_cast<int>(sizeof path))
        return false;
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

static bool SameNameIgnoringCase(const char* a, const char* b, size_t bLength) {
    if (strlen(a) != bLength) return false;
    for (size_t i = 0; i < bLength; ++i)
        if (!SameLetters(static_cast<uint8_t>(a[i]), static_cast<uint8_t>(b[i]))) return false;
    return true;
}

// Appends the component to directory (a path ending in '/', or empty): the
// name as given when such a directory exists, else the first directory in
// name order whose name differs only in case.
static bool ResolveComponent(char* directory, size_t capacity, const char* component, size_t length) {
    char wanted[NAME_MAX + 1];
    if (length > NAME_MAX) return false;
    memcpy(wanted, component, length);
    wanted[length] = '\0';
    const char* chosen = wanted;
    char best[NAME_MAX + 1] = "";
    bool special = strcmp(wanted, ".") == 0 || strcmp(wanted, "..") == 0;
    if (!special && !IsDirectoryAt(directory, wanted)) {
        DIR* listing = opendir(*directory ? directory : ".");
        if (listing == nullptr) return false;
        while (dirent* entry = readdir(listing)) {
            if (!SameNameIgnoringCase(entry->d_name, wanted, length)) continue;
            if ((best[0] == '\0' || strcmp(entry->d_name, best) < 0) && IsDirectoryAt(directory, entry->d_name))
                strcpy(best, entry->d_name);
        }
        closedir(listing);
        if (best[0] == '\0') return false;
        chosen = best;
    }
    size_t used = strlen(directory);
    if (used + strlen(chosen) + 2 > capacity) return false;
    strcpy(directory + used, chosen);
    strcat(directory, "/");
    return true;
}

static bool ResolveDirectory(const uint8_t* part, size_t length, char* directory, size_t capacity) {
    directory[0] = '\0';
    size_t i = 0;
    if (length > 0 && part[0] == '/') {
        strcpy(directory, "/");
        i = 1;
    }
    while (i < length) {
        size_t end = i;
        while (end < length && part[end] != '/') ++end;
        if (end > i && !ResolveComponent(directory, capacity, reinterpret_cast<const char*>(part + i), end - i))
            return false;
        i = end + 1;
    }
    return true;
}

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
        if (entries == nullptr) return false;
        list->Entries = static_cast<SearchEntry*>(entries);
        capacity = grown;
    }
    char* copy = strdup(name);
    if (copy == nullptr) return false;
    list->Entries[list->Count++] = {copy, attributes};
    return true;
}

static bool ListMatches(SearchList* list, const char* directory, const uint8_t* pattern, size_t length,
                        uint8_t attributeMask) {
    DIR* listing = opendir(*directory ? directory : ".");
    if (listing == nullptr) return false;
    uint32_t capacity = 0;
    bool complete = true;
    while (dirent* entry = readdir(listing)) {
        if (!WildcardMatches(pattern, length, entry->d_name)) continue;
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

int FindFirst(const ShortString& pattern, uint8_t attributeMask, DirectorySearch& search) {
    EndSearch(search);
    size_t length = pattern.Length(), nameStart = length;
    while (nameStart > 0 && pattern[static_cast<uint8_t>(nameStart)] != '/') --nameStart;
    const uint8_t* bytes = pattern.Data + 1;

    char directory[PATH_MAX];
    if (!ResolveDirectory(bytes, nameStart, directory, sizeof directory)) return PathNotFound;
    SearchList* list = static_cast<SearchList*>(calloc(1, sizeof(SearchList)));
    if (list == nullptr) return NoMoreFiles;
    bool listed = ListMatches(list, directory, bytes + nameStart, length - nameStart, attributeMask);
    if (!listed || list->Count == 0) {
        FreeList(list);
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
    if (list == nullptr || list->Next + 1 >= list->Count) return NoMoreFiles;
    ++list->Next;
    ShowEntry(search, list);
    return FoundEntry;
}

void EndSearch(DirectorySearch& search) {
    if (search.Handle != nullptr) FreeList(static_cast<SearchList*>(search.Handle));
    search.Handle = nullptr;
}
