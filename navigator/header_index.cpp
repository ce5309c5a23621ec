// The header index: 17-byte entry records back to back in a store of up to
// 256 movable 64 KiB global memory blocks (at most one of them locked), and
// IntStart, where the entries of each interrupt number begin.
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
WORD CurrentBlock = 0xFFFF;  // the locked block's number, 0xFFFF when none
BYTE* CurrentSegment;

void release_current() {
    if (CurrentBlock != 0xFFFF && CurrentSegment) GlobalUnlock(StoreBlocks[CurrentBlock]);
    CurrentBlock = 0xFFFF;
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
    CurrentBlock = 0xFFFF;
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
    if (record.Category != '!' && HexPairToByte(record.IntDigits[0], record.IntDigits[1], v) &&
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

namespace {

// At the start of a line: indexes it when it is a header and passes over it
// otherwise. False at the end of the text (the end of the file, or 0x1A
// where ReadLine would fail) or when the index is full.
bool take_line(EntryRecord& record) {
    WORD count;
    if (ReadCursor == ReadEnd && (!FileFill(count) || count == 0)) return false;
    BYTE first = ReadBuffer[ReadCursor];
    if (first == 0x1A) return false;
    if (first != '-') {
        SkipLine();
        return true;
    }
    DWORD position = FileTell();
    WORD length;
    if (!ReadLine(true, length)) return false;
    if (ParseHeader(LineBuffer, length, position, record)) AddEntry(record);
    return !IndexFull;
}

bool line_end(BYTE b) { return b == '\n' || b == '\r'; }

// The first k in [from, end) of the block where a line begins with a dash:
// a '-' after LF or CR (from > 0, so k - 1 is in the block). end when none.
WORD next_dash_line(WORD from, WORD end) {
    WORD k = from;
#if defined(__SSE2__)
    const __m128i dash = _mm_set1_epi8('-'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    auto starts = [&](WORD at) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ReadBuffer + at));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ReadBuffer + at - 1));
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(x, dash), _mm_or_si128(_mm_cmpeq_epi8(y, lf), _mm_cmpeq_epi8(y, cr)))));
    };
    // Thirty-two bytes a round: headers are a few hundred bytes apart.
    for (; k + 32 <= end; k = static_cast<WORD>(k + 32)) {
        unsigned mask = starts(k) | (starts(static_cast<WORD>(k + 16)) << 16);
        if (mask) return static_cast<WORD>(k + std::countr_zero(mask));
    }
    for (; k + 16 <= end; k = static_cast<WORD>(k + 16)) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ReadBuffer + k));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ReadBuffer + k - 1));
        __m128i hit = _mm_and_si128(_mm_cmpeq_epi8(x, dash), _mm_or_si128(_mm_cmpeq_epi8(y, lf), _mm_cmpeq_epi8(y, cr)));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask) return static_cast<WORD>(k + std::countr_zero(mask));
    }
#endif
    for (; k < end; ++k) {
        if (ReadBuffer[k] == '-' && line_end(ReadBuffer[k - 1])) return k;
    }
    return end;
}

}  // namespace

void IndexRemainingLines() {
    EntryRecord record;
    // The block last searched for 0x1A (named by its FilePosition) and the
    // offset of the first 0x1A at or after the cursor in it, -1 for none.
    DWORD searched = kNoPosition;
    int eot = -1;
    while (take_line(record)) {
        // At a line start again. Only lines that begin with a dash can be
        // headers, so the rest of the block is searched for the next one,
        // unless a 0x1A lies ahead in it: 0x1A changes where lines begin
        // and end, so such a block is read line by line.
        if (ReadCursor == ReadEnd || ReadBuffer[ReadCursor] == '-') continue;
        if (searched != FilePosition || (eot >= 0 && ReadCursor > eot)) {
            const void* z = std::memchr(ReadBuffer + ReadCursor, 0x1A, ReadEnd - ReadCursor);
            searched = FilePosition;
            eot = z ? static_cast<int>(static_cast<const BYTE*>(z) - ReadBuffer) : -1;
        }
        if (eot >= 0) continue;
        WORD k = next_dash_line(static_cast<WORD>(ReadCursor + 1), ReadEnd);
        if (k < ReadEnd) {
            ReadCursor = k;
            continue;
        }
        // None in this block: the next block begins a line only when this
        // one ends with a line end (a LF after a final CR then reads as an
        // empty line, which is no header either).
        bool ends_line = line_end(ReadBuffer[ReadEnd - 1]);
        ReadCursor = ReadEnd;
        if (!ends_line) SkipLine();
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
