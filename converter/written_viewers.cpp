// SPDX-License-Identifier: MIT
#include "converter/written_viewers.h"

#include "platform/files.h"

// Each record is a block of its own, the newest first: the next record's
// ref, then the viewer's name and the source path as ShortString images.
constexpr uint32_t NameAt = sizeof(MemoryRef);

static MemoryRef NextRecord(MemoryRef record) {
    MemoryRef next;
    CopyFromMemory(&next, record, 0, sizeof next);
    return next;
}

static uint32_t LoadName(MemoryRef record, uint32_t offset, ShortString& name) {
    uint8_t length = ReadMemoryByte(record, offset);
    name = ShortString();
    CopyFromMemory(name.Data, record, offset, length + 1u);
    return offset + length + 1u;
}

bool NoteWrittenViewer(ConverterState& state) {
    const ShortString& output = state.OutputName;
    const ShortString& source = state.SourcePath;
    uint32_t sourceAt = NameAt + output.Length() + 1u;
    MemoryRef record = ObtainMemory(sourceAt + source.Length() + 1u);
    if (!MemoryObtained(record)) return false;
    CopyToMemory(record, 0, &state.WrittenViewers, sizeof(MemoryRef));
    CopyToMemory(record, NameAt, output.Data, output.Length() + 1u);
    CopyToMemory(record, sourceAt, source.Data, source.Length() + 1u);
    state.WrittenViewers = record;
    return true;
}

// The viewers all go to the current directory under names the converter
// made: one name is one file.
bool FindWrittenViewer(const ConverterState& state, const ShortString& outputName, ShortString& source) {
    for (MemoryRef record = state.WrittenViewers; MemoryObtained(record); record = NextRecord(record)) {
        ShortString written;
        uint32_t sourceAt = LoadName(record, NameAt, written);
        if (!SameText(written, outputName)) continue;
        LoadName(record, sourceAt, source);
        return true;
    }
    return false;
}

// Only a match named like a viewer can be one; the file itself decides,
// since the match may lie in another directory.
bool IsWrittenViewer(const ConverterState& state, const DirectorySearch& search) {
    for (MemoryRef record = state.WrittenViewers; MemoryObtained(record); record = NextRecord(record)) {
        ShortString written, path;
        LoadName(record, NameAt, written);
        bool namedLikeIt = SameText(UpperCaseCopy(search.Name), UpperCaseCopy(written));
        if (namedLikeIt && JoinPath(search.Directory, search.Name, path) && SameFile(path, written)) return true;
    }
    return false;
}

void ForgetWrittenViewers(ConverterState& state) {
    while (MemoryObtained(state.WrittenViewers)) {
        MemoryRef next = NextRecord(state.WrittenViewers);
        ReleaseMemory(state.WrittenViewers);
        state.WrittenViewers = next;
    }
}
