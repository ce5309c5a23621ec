// The file layer: one open file at a time, read through one 8192-byte buffer
// with the DOS services of DOS3Call, and the readers on top of it: lines,
// the search's stretches of text, the header lines for loading, settings
// sections and key=value lines. The rules of the text (byte_scan.h) are
// applied here and nowhere else: a line ends at LF, CR or CR LF, and 0x1A
// ends the text.
#include <bit>
#include <cstdint>

#include "byte_scan.h"
#include "zepko.h"

WORD FileHandle;
DWORD FilePosition;
BYTE ReadBuffer[kReadBufferSize];
WORD ReadCursor;
WORD ReadEnd;
char LineBuffer[kLineRoom];

namespace {

constexpr WORD kLineMax = kLineRoom - 1;
constexpr WORD kNoOffset = 0xFFFF;  // no offset in the block

void empty_buffer() { ReadCursor = ReadEnd = 0; }

// Reads the next block into the emptied buffer; false at the end of the
// file or on a read error.
bool fill_block() {
    WORD count = 0;
    return FileFill(count) && count != 0;
}

// How many blocks FileFill has read; what is known of a block (its map, where
// its 0x1A lies) is valid for the block it was found in.
DWORD FillCount = 0;
// How many lines in a row ReadLine has read in the block, each beginning
// where the one before ended. A reader of a line here and there (the index
// builder reads only the header lines and passes over the rest) should not
// pay for mapping all of the block: its lines are found with a plain
// search, and the block is mapped once two lines in a row have been read.
WORD LinesInRow = 0;
WORD LastLineEnd = kNoOffset;  // where the last line read in the block ended

// The line-end rule, for the byte b just taken that ended a line (LF, CR or
// 0x1A): a LF directly after a CR, in the next block too, belongs to the
// same line end.
void take_line_end(BYTE b) {
    if (b != kReturn) return;
    if (ReadCursor == ReadEnd && !fill_block()) return;
    if (ReadBuffer[ReadCursor] == kLineFeed) ++ReadCursor;
}

// Where the bytes that end a plain run lie in the block, one bit a byte:
// the line ends LF, CR and 0x1A in EndBits, the tabs in TabBits. Built once
// a block when ReadLine reads lines in a row there. A bit at ReadEnd in
// EndBits (and none after it) ends every search at the block's end, so a
// line costs a few word operations to find its ends, whatever its length.
uint64_t EndBits[kReadBufferSize / 64 + 2];
uint64_t TabBits[kReadBufferSize / 64 + 2];
DWORD BitsFill = ~DWORD{0};  // the FillCount the bits were built for

void map_block() {
    const size_t words = (ReadEnd + 63u) / 64u;  // the words holding bytes
    MapRunEnds(ReadBuffer, words, EndBits, TabBits);
    // The bytes past ReadEnd are left from an earlier block: no bits for them.
    const size_t end_word = ReadEnd / 64u;
    const uint64_t end_bit = uint64_t{1} << (ReadEnd % 64u);
    const bool held = end_word < words;
    EndBits[end_word] = (held ? EndBits[end_word] & (end_bit - 1) : 0) | end_bit;
    TabBits[end_word] = held ? TabBits[end_word] & (end_bit - 1) : 0;
    EndBits[end_word + 1] = TabBits[end_word + 1] = 0;
    BitsFill = FillCount;
}

inline bool block_mapped() { return BitsFill == FillCount; }

// At the start of a line: maps the block once this is the second line in
// a row read there.
void note_line_start() {
    if (ReadCursor == ReadEnd || block_mapped()) return;
    LinesInRow = ReadCursor == LastLineEnd ? static_cast<WORD>(LinesInRow + 1) : 0;
    if (LinesInRow >= 2) map_block();
}

// The bits of the 64 bytes from pos on, from the two words that hold them.
inline uint64_t window(const uint64_t* bits, WORD pos) {
    const size_t w = pos / 64u;
    const unsigned off = pos % 64u;
    return (bits[w] >> off) | ((bits[w + 1] << 1) << (63 - off));
}

// The position of the first byte that ends a plain run (a tab too) at or
// after pos, ReadEnd if none: from the map when the block has one.
inline WORD next_run_end(WORD pos) {
    if (!block_mapped()) return static_cast<WORD>(pos + FindRunEnd(ReadBuffer + pos, ReadEnd - pos, true));
    const uint64_t bits = window(EndBits, pos) | window(TabBits, pos);
    if (bits) return static_cast<WORD>(pos + std::countr_zero(bits));
    for (size_t p = pos + 64u;;) {  // a run of more than 64 bytes; the end bit stops it
        const size_t v = p / 64u;
        const uint64_t b = (EndBits[v] | TabBits[v]) & (~uint64_t{0} << (p % 64u));
        if (b) return static_cast<WORD>(v * 64u + static_cast<size_t>(std::countr_zero(b)));
        p = (v + 1) * 64u;
    }
}

// The next tab stop after column n.
inline WORD tab_stop(WORD n) { return static_cast<WORD>((n / 8 + 1) * 8); }

// Whether 64 bytes may be moved from the block at `from` to LineBuffer at `to`.
inline bool room_for_64(WORD to, size_t from) { return to <= kLineRoom - 64 && from + 64u <= kReadBufferSize; }

// Copies len bytes of the block at `from` into LineBuffer at `to`: a run of
// up to 64 bytes as one fixed 64-byte move where both buffers have room for
// it (the bytes moved past len are overwritten later or lie after the
// line's NUL), so that the length decides no branch.
inline void copy_run(WORD to, WORD from, WORD len) {
    if (len <= 64 && room_for_64(to, from)) {
        std::memcpy(LineBuffer + to, ReadBuffer + from, 64);
    } else {
        std::memcpy(LineBuffer + to, ReadBuffer + from, len);
    }
}

// The common case in a mapped block: the line ends within the next 64 bytes
// and fits with its tabs expanded. Copies it to LineBuffer from column n in
// 64-byte pieces between its tabs and leaves the cursor on the byte that
// ends it. False, with nothing moved, in any other case.
inline bool take_short_line(bool expandTabs, WORD& n) {
    if (!block_mapped()) return false;
    const WORD pos = ReadCursor;
    const uint64_t ends = window(EndBits, pos);
    if (ends == 0) return false;
    const unsigned len = static_cast<unsigned>(std::countr_zero(ends));
    const uint64_t before_end = (uint64_t{1} << len) - 1;  // len < 64
    uint64_t tabs = expandTabs ? window(TabBits, pos) & before_end : 0;
    WORD m = n;
    unsigned done = 0;  // bytes of the line taken
    for (;;) {
        if (!room_for_64(m, pos + done)) return false;
        std::memcpy(LineBuffer + m, ReadBuffer + pos + done, 64);
        const unsigned upto = tabs ? static_cast<unsigned>(std::countr_zero(tabs)) : len;
        m = static_cast<WORD>(m + (upto - done));
        if (!tabs) break;
        std::memcpy(LineBuffer + m, "        ", 8);
        m = tab_stop(m);
        done = upto + 1;
        tabs &= tabs - 1;
    }
    n = m;
    ReadCursor = static_cast<WORD>(pos + len);
    return true;
}

// Expands a tab at column n (to the next stop, as far as the line has
// room); false when the line is full.
inline bool expand_tab(WORD& n) {
    const WORD stop = tab_stop(n);
    if (n + 8 <= kLineRoom) {
        std::memcpy(LineBuffer + n, "        ", 8);
    } else {
        std::memset(LineBuffer + n, ' ', static_cast<size_t>((stop > kLineMax ? kLineMax : stop) - n));
    }
    n = stop > kLineMax ? kLineMax : stop;
    return stop <= kLineMax;
}

// The offset of the first 0x1A at or after the cursor in the block,
// kNoOffset when none; found once a block and again only past it.
WORD EndOfTextAt = kNoOffset;
DWORD EndOfTextFill = ~DWORD{0};  // the FillCount EndOfTextAt was found for

WORD end_of_text_ahead() {
    if (EndOfTextFill != FillCount || (EndOfTextAt != kNoOffset && ReadCursor > EndOfTextAt)) {
        const void* z = std::memchr(ReadBuffer + ReadCursor, kEndOfText, ReadEnd - ReadCursor);
        EndOfTextAt = z ? static_cast<WORD>(static_cast<const BYTE*>(z) - ReadBuffer) : kNoOffset;
        EndOfTextFill = FillCount;
    }
    return EndOfTextAt;
}

char* skip_spaces(char* p) {
    while (*p == ' ') ++p;
    return p;
}

}  // namespace

bool FileOpen(const char* path) {
    FilePosition = 0;
    empty_buffer();
    DOSREGS r{};
    r.ax = 0x3D00;  // open, read only, compatibility sharing
    r.ds_dx = const_cast<char*>(path);
    DOS3Call(r);
    if (r.carry) {
        FileHandle = 0;
        return false;
    }
    FileHandle = r.ax;
    return true;
}

bool FileClose() {
    FilePosition = 0;
    empty_buffer();
    if (FileHandle == 0) return false;
    DOSREGS r{};
    r.ax = 0x3E00;
    r.bx = FileHandle;
    DOS3Call(r);
    FileHandle = 0;
    return !r.carry;
}

bool FileFill(WORD& count) {
    empty_buffer();
    count = 0;
    if (FileHandle == 0) return false;
    DOSREGS r{};
    r.ax = 0x3F00;
    r.bx = FileHandle;
    r.cx = kReadBufferSize;
    r.ds_dx = ReadBuffer;
    DOS3Call(r);
    if (r.carry) return false;
    count = r.ax > kReadBufferSize ? kReadBufferSize : r.ax;
    ++FillCount;
    LinesInRow = 0;
    LastLineEnd = kNoOffset;
    FilePosition += count;
    ReadEnd = count;
    return true;
}

bool FileSeek(DWORD offset) {
    FilePosition = offset;
    empty_buffer();
    if (FileHandle == 0) return false;
    DOSREGS r{};
    r.ax = 0x4200;  // from the start of the file
    r.bx = FileHandle;
    r.cx = HIWORD(offset);
    r.dx = LOWORD(offset);
    DOS3Call(r);
    return !r.carry;
}

bool ReadLine(bool expandTabs, WORD& length) {
    note_line_start();
    WORD n = 0;
    bool line_end = false;  // a line end rather than the end of the text ended the line
    for (;;) {
        if (ReadCursor == ReadEnd && !fill_block()) break;  // the end of the file
        if (!take_short_line(expandTabs, n)) {
            // The plain run up to the next byte that ends it, or the block's end.
            const WORD at = next_run_end(ReadCursor);
            const WORD run = static_cast<WORD>(at - ReadCursor);
            const WORD room = static_cast<WORD>(kLineMax - n);
            if (run > room) {
                // The line is full and a plain byte follows: keep what fits
                // and pass over the rest of the line.
                std::memcpy(LineBuffer + n, ReadBuffer + ReadCursor, room);
                n = kLineMax;
                ReadCursor = static_cast<WORD>(ReadCursor + room);
                SkipLine();
                line_end = true;
                break;
            }
            copy_run(n, ReadCursor, run);
            n = static_cast<WORD>(n + run);
            ReadCursor = at;
        }
        if (ReadCursor == ReadEnd) continue;  // the block ends inside the line
        const BYTE b = ReadBuffer[ReadCursor++];
        if (b == kTab) {
            if (!expandTabs && n < kLineMax) {
                LineBuffer[n++] = '\t';
                continue;
            }
            if (n < kLineMax && expand_tab(n)) continue;
            SkipLine();  // a tab that finds the line full, or runs out of room
            line_end = true;
            break;
        }
        // 0x1A ends the line like the end of the file; a later call reads on after it.
        line_end = IsLineEnd(b);
        take_line_end(b);
        break;
    }
    LineBuffer[n] = '\0';
    length = n;
    LastLineEnd = ReadCursor;
    return line_end || n > 0;  // at the end of the text, a line only if something was stored
}

void SkipLine() {
    for (;;) {
        if (ReadCursor == ReadEnd && !fill_block()) return;
        ReadCursor = static_cast<WORD>(ReadCursor + FindRunEnd(ReadBuffer + ReadCursor, ReadEnd - ReadCursor, false));
        if (ReadCursor == ReadEnd) continue;
        take_line_end(ReadBuffer[ReadCursor++]);  // 0x1A ends the line here too
        return;
    }
}

bool SkipToDashLine() {
    for (;;) {
        if (ReadCursor == ReadEnd && !fill_block()) return false;
        const BYTE first = ReadBuffer[ReadCursor];
        if (first == '-') return true;
        if (first == kEndOfText) return false;  // where ReadLine would find nothing
        // The rest of the block is searched for the next line that begins
        // with a dash, unless a 0x1A lies ahead in it: 0x1A changes where
        // lines begin and end, so such a block is passed over line by line.
        if (end_of_text_ahead() != kNoOffset) {
            SkipLine();
            continue;
        }
        const WORD k = static_cast<WORD>(FindDashLine(ReadBuffer, ReadCursor + 1u, ReadEnd));
        if (k < ReadEnd) {
            ReadCursor = k;
            return true;
        }
        // None in this block: the next block begins a line only when this
        // one ends with a line end (a LF after a final CR then reads as an
        // empty line, which begins with no dash either).
        const bool ends_line = IsLineEnd(ReadBuffer[ReadEnd - 1]);
        ReadCursor = ReadEnd;
        if (!ends_line) SkipLine();
    }
}

bool NextTextStretch(const BYTE*& bytes, WORD& count) {
    if (ReadCursor == ReadEnd && !fill_block()) return false;
    bytes = ReadBuffer + ReadCursor;
    const void* eot = std::memchr(bytes, kEndOfText, ReadEnd - ReadCursor);
    count = static_cast<WORD>((eot ? static_cast<const BYTE*>(eot) : ReadBuffer + ReadEnd) - bytes);
    ReadCursor = static_cast<WORD>(ReadCursor + count);  // a 0x1A stays under the cursor and ends the text
    return count != 0;
}

bool FindSection(const char* name) {
    WORD length;
    while (ReadLine(false, length)) {
        char* p = skip_spaces(LineBuffer);
        if (*p != '[') continue;
        char* close = static_cast<char*>(std::memchr(p, ']', static_cast<size_t>(LineBuffer + length - p)));
        if (!close) continue;
        *close = '\0';
        if (SameString(p + 1, name)) return true;
    }
    return false;
}

bool NextKeyValue(char*& key, char*& value) {
    WORD length;
    while (ReadLine(false, length)) {
        char* p = skip_spaces(LineBuffer);
        if (*p == '\0') continue;
        if (*p == '[') return false;  // the next section begins
        char* equals = static_cast<char*>(std::memchr(p, '=', static_cast<size_t>(LineBuffer + length - p)));
        if (!equals) continue;
        char* end = equals;
        while (end > p && end[-1] == ' ') --end;
        *end = '\0';
        key = p;
        value = equals + 1;
        return true;
    }
    return false;
}
