// Fuzz target of the navigator's readers of outside bytes: the bytes are a
// list file and a settings file at once. Loads the header index, reads the
// settings section, searches for a pattern taken from the input, and checks
// what each of them promises.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/dos_path.h"
#include "kernel.h"
#include "zepko.h"

namespace {

std::string& scratch() {
    static std::string path = [] {
        char pattern[] = "/tmp/zepko-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        return std::string(pattern);
    }();
    return path;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string file = scratch() + "/INTERRUP.LST";
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    win::TaskStart start;
    start.program_path = scratch() + "/zepko";
    start.lock_dir = scratch();
    win::KernelStart(start);
    TASKINFO info{};
    InitTask(&info);
    std::snprintf(ListFilePath, sizeof ListFilePath, "%s", host::dos_path_of(file).c_str());

    // The header index: positions rise and lie inside the file.
    InitIndexMemory();
    ResetIndex();
    if (FileOpen(ListFilePath)) {
        WORD length;
        if (ReadLine(true, length)) {
            check(length < kLineRoom && LineBuffer[length] == '\0');
            IndexRemainingLines();
        }
        FileClose();
    }
    check(EntryCount <= kMaxEntries);
    DWORD previous = 0;
    for (WORD n = 0; n < EntryCount; ++n) {
        EntryRecord r;
        check(FetchBytes(EntryAddress(n), &r, sizeof r));
        check(r.HeaderPosition < size && (n == 0 || r.HeaderPosition > previous));
        previous = r.HeaderPosition;
    }
    for (WORD v = 0; v < 256; ++v) {
        DWORD address;
        WORD count;
        IntRange(v, address, count);
        check(address / sizeof(EntryRecord) + count <= EntryCount);
    }

    // The settings reader: keys and values inside LineBuffer.
    if (FileOpen(ListFilePath)) {
        if (FindSection("Categories")) {
            char *key, *value;
            while (NextKeyValue(key, value)) {
                check(key >= LineBuffer && value > key && value < LineBuffer + kLineRoom);
            }
        }
        FileClose();
    }

    // The search, with a pattern from the input's first bytes.
    size_t n = size < 32 ? size : 32;
    std::memcpy(PatternText, data, n);
    PatternText[n] = '\0';
    AllowWildcards.State = size & 1;
    IgnoreCase.State = (size >> 1) & 1;
    CollectMatches();
    check(MatchCount <= kMaxMatches);
    for (WORD i = 0; i < MatchCount; ++i) {
        check(MatchPositions[i] >= 1 && MatchPositions[i] <= size);
        check(i == 0 || MatchPositions[i] > MatchPositions[i - 1]);
        DWORD address, header;
        if (FindEntryAt(0, MatchPositions[i], address, header)) check(header <= MatchPositions[i]);
    }
    FreeIndex();
    win::KernelEnd();
    return 0;
}
