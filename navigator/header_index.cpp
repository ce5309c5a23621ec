// The header index: entry records (17 bytes each) back to back in a store of up to
// 256 movable 64 KiB global memory blocks (at most one of them locked), and
// IntStart, where the entries of each interrupt number begin.
#include "zepko.h"

WORD EntryCount;
DWORD WritePosition;
WORD IntStart[257];
WORD LastNewInt = kNoInt;
WORD TypoCount;
bool IndexFull;
DWORD IndexEnd = kNoPosition;

namespace {

HGLOBAL StoreBlocks[kStoreBlocks];
constexpr WORD kNoBlock = 0xFFFF;
WORD CurrentBlock = kNoBlock;  // the locked block's number
BYTE* CurrentSegment;

void release_current() {
    if (CurrentBlock != kNoBlock && CurrentSegment) GlobalUnlock(StoreBlocks[CurrentBlock]);
    CurrentBlock = kNoBlock;
    CurrentSegment = nullptr;
}

// Makes block number `block` the locked one; allocates it first when asked.
BYTE* reach_block(DWORD block, bool allocate) {
    if (block >= kStoreBlocks) return nullptr;
    if (block == CurrentBlock) return CurrentSegment;
    if (StoreBlocks[block] == 0) {
        if (!allocate) return nullptr;
        StoreBlocks[block] = GlobalAlloc(GMEM_MOVEABLE, kStoreBlockSize);
        if (StoreBlocks[block] == 0) return nullptr;
    }
    release_current();
    BYTE* segment = static_cast<BYTE*>(GlobalLock(StoreBlocks[block]));
    if (!segment) return nullptr;
    CurrentBlock = static_cast<WORD>(block);
    CurrentSegment = segment;
    return segment;
}

// Copies count bytes between the store and `bytes`, over a block boundary
// when the record straddles one.
bool transfer(DWORD address, BYTE* bytes, WORD count, bool write) {
    while (count > 0) {
        DWORD block = address >> 16;
        DWORD offset = address & 0xFFFF;
        BYTE* segment = reach_block(block, write);
        if (!segment) return false;
        DWORD here = kStoreBlockSize - offset;
        WORD n = here < count ? static_cast<WORD>(here) : count;
        if (write)
            std::memcpy(segment + offset, bytes, n);
        else
            std::memcpy(bytes, segment + offset, n);
        bytes += n;
        address += n;
        count = static_cast<WORD>(count - n);
    }
    return true;
}

}  // namespace

void InitIndexMemory() {
    for (HGLOBAL& h : StoreBlocks) h = 0;
    CurrentBlock = kNoBlock;
    CurrentSegment = nullptr;
}

void FreeIndex() {
    release_current();
    for (HGLOBAL& h : StoreBlocks) {
        if (h) GlobalFree(h);
        h = 0;
    }
}

bool StoreBytes(DWORD address, const void* bytes, WORD count) {
    return transfer(address, static_cast<BYTE*>(const_cast<void*>(bytes)), count, true);
}

bool FetchBytes(DWORD address, void* bytes, WORD count) {
    return transfer(address, static_cast<BYTE*>(bytes), count, false);
}

bool FetchDword(DWORD address, DWORD& value) {
    BYTE b[4];
    if (!FetchBytes(address, b, 4)) return false;
    value = TemplateDword(b);
    return true;
}

bool FetchByte(DWORD address, BYTE& value) {
    DWORD block = address >> 16;
    if (block == CurrentBlock && CurrentSegment) {  // the common case, no Windows call
        value = CurrentSegment[address & 0xFFFF];
        return true;
    }
    return FetchBytes(address, &value, 1);
}

void ResetIndex() {
    EntryCount = 0;
    WritePosition = 0;
    LastNewInt = kNoInt;
    TypoCount = 0;
    IndexFull = false;
    IndexEnd = kNoPosition;
    for (int v = 0; v < 256; ++v) IntStart[v] = kNoEntry;
    IntStart[256] = 0;
}

void AddEntry(const EntryRecord& record) {
    // Entry numbers are 16 bits and 0xFFFF means "none": past the last
    // number the rest of the list is left out rather than wrapped.
    if (EntryCount >= kMaxEntries) {
        if (!IndexFull) IndexEnd = record.HeaderPosition;  // the last indexed entry ends here
        IndexFull = true;
        return;
    }
    WORD n = EntryCount;
    StoreBytes(WritePosition, &record, sizeof record);  // a failed store still uses its entry number
    WritePosition += sizeof record;
    BYTE v;
    if (record.Category != kSectionsCategory && HexPairToByte(record.IntDigits[0], record.IntDigits[1], v) &&
        IntStart[v] == kNoEntry) {
        IntStart[v] = n;
        // A first entry lower than the one before means that one was mistyped
        // upward: withdraw its claim; the real first entry claims it later.
        if (LastNewInt != kNoInt && v < LastNewInt) {
            IntStart[LastNewInt] = kNoEntry;
            ++TypoCount;
        }
        LastNewInt = v;
    }
    ++EntryCount;
}

void IndexRemainingLines() {
    // Only lines that begin with a dash can be headers.
    EntryRecord record;
    while (SkipToDashLine()) {
        const DWORD position = FileTell();
        WORD length;
        if (!ReadLine(true, length)) break;
        if (ParseHeader(LineBuffer, length, position, record)) AddEntry(record);
        if (IndexFull) break;
    }
    IntStart[256] = EntryCount;
}

void IntRange(WORD value, DWORD& address, WORD& count) {
    address = 0;
    count = 0;
    if (value > 255 || IntStart[value] == kNoEntry) return;
    WORD start = IntStart[value];
    WORD v = static_cast<WORD>(value + 1);
    while (v < 256 && IntStart[v] == kNoEntry) ++v;  // IntStart[256] ends the scan
    WORD next = IntStart[v];
    // After the typo workaround a following start may lie below this one:
    // that range is empty rather than a wrapped count.
    if (next <= start) return;
    count = static_cast<WORD>(next - start);
    address = EntryAddress(start);
}

bool FindEntryAt(DWORD startAddress, DWORD position, DWORD& address, DWORD& headerPosition) {
    if (EntryCount == 0) return false;
    DWORD last = EntryAddress(static_cast<WORD>(EntryCount - 1));
    if (startAddress > last) return false;
    constexpr DWORD kPositionOffset = offsetof(EntryRecord, HeaderPosition);
    DWORD here;
    if (!FetchDword(startAddress + kPositionOffset, here) || here > position) return false;
    DWORD found = startAddress;
    for (DWORD at = startAddress + sizeof(EntryRecord); at <= last; at += sizeof(EntryRecord)) {
        DWORD next;
        if (!FetchDword(at + kPositionOffset, next)) return false;
        if (next > position) break;
        found = at;
        here = next;
    }
    address = found;
    headerPosition = here;
    return true;
}
