// The file layer: one open file at a time, read through one 8192-byte buffer
// with the DOS services of DOS3Call, and the readers on top of it (bytes in
// zepko.h, lines, settings sections and key=value lines here).
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>

#include "zepko.h"

WORD FileHandle;
DWORD FilePosition;
BYTE ReadBuffer[kReadBufferSize];
WORD ReadCursor;
WORD ReadEnd;
char LineBuffer[kLineRoom];

namespace {

constexpr WORD kLineMax = kLineRoom - 1;

void empty_buffer() { ReadCursor = ReadEnd = 0; }

// How many blocks FileFill has read; the line reader's map of a block is
// valid for the block it was built for.
DWORD FillCount = 0;
// How many lines in a row ReadLine has read in the block, each beginning
// where the one before ended. A reader of a line here and there (the index
// builder reads only the header lines and passes over the rest) should not
// pay for mapping all of the block: its lines are found with a plain
// search, and the block is mapped once two lines in a row have been read.
WORD LinesInRow = 0;
WORD LastLineEnd = 0xFFFF;  // where the last line read in the block ended

// The bytes that end the plain run of a line: the line ends LF and CR, the
// end-of-text byte 0x1A and (when asked for) the tab, which is handled
// apart. Found eight bytes at a time: a byte equal to v makes x ^ v a zero
// byte, and (y - 0x01..) & ~y & 0x80.. flags zero bytes; the lowest flag is
// always a true one, so the first special byte is at the lowest flag.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

inline uint64_t zero_bytes(uint64_t y) { return (y - kOnes) & ~y; }

inline bool is_special(BYTE b, bool tabs) { return b == '\n' || b == '\r' || b == 0x1A || (tabs && b == '\t'); }

size_t find_special(const BYTE* from, size_t n, bool tabs) {
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time where the processor has SSE2 (every x86-64).
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), eot = _mm_set1_epi8(0x1A),
                  tab = _mm_set1_epi8(tabs ? '\t' : '\n');
    for (; i + 16 <= n; i += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, lf), _mm_cmpeq_epi8(x, cr)),
                                   _mm_or_si128(_mm_cmpeq_epi8(x, eot), _mm_cmpeq_epi8(x, tab)));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask) return i + static_cast<size_t>(std::countr_zero(mask));
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t tab = tabs ? kOnes * '\t' : kOnes * '\n';
        for (; i + 8 <= n; i += 8) {
            uint64_t x;
            std::memcpy(&x, from + i, 8);
            uint64_t m = (zero_bytes(x ^ (kOnes * '\n')) | zero_bytes(x ^ (kOnes * '\r')) |
                          zero_bytes(x ^ (kOnes * 0x1A)) | zero_bytes(x ^ tab)) &
                         kHighs;
            if (m) return i + (static_cast<size_t>(std::countr_zero(m)) >> 3);
        }
    }
    for (; i < n; ++i) {
        if (is_special(from[i], tabs)) return i;
    }
    return n;
}

// Where the bytes that end a plain run lie in the block, one bit a byte:
// the line ends LF, CR and 0x1A in EndBits, the tabs in TabBits. Built once
// a block when ReadLine reads lines in a row there, sixteen bytes at a
// time. A bit at
// ReadEnd in EndBits (and none after it) ends every search at the block's
// end, so a line costs a few word operations to find its ends, whatever
// its length.
uint64_t EndBits[kReadBufferSize / 64 + 2];
uint64_t TabBits[kReadBufferSize / 64 + 2];
DWORD BitsFill = ~DWORD{0};  // the FillCount the bits were built for

void build_special_bits() {
    const size_t words = (ReadEnd + 63u) / 64u;  // the words holding bytes
    size_t w = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), eot = _mm_set1_epi8(0x1A),
                  tab = _mm_set1_epi8('\t');
    for (; w < words; ++w) {
        uint64_t ends = 0, tabs = 0;
        for (int q = 0; q < 4; ++q) {
            __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ReadBuffer + w * 64 + q * 16));
            __m128i end = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, lf), _mm_cmpeq_epi8(x, cr)),
                                       _mm_cmpeq_epi8(x, eot));
            ends |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(end))) << (16 * q);
            tabs |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, tab))))
                    << (16 * q);
        }
        EndBits[w] = ends;
        TabBits[w] = tabs;
    }
#endif
    for (; w < words; ++w) {
        uint64_t ends = 0, tabs = 0;
        for (int i = 0; i < 64; ++i) {
            const BYTE c = ReadBuffer[w * 64 + i];
            if (is_special(c, false)) ends |= uint64_t{1} << i;
            if (c == '\t') tabs |= uint64_t{1} << i;
        }
        EndBits[w] = ends;
        TabBits[w] = tabs;
    }
    // The bytes past ReadEnd are left from an earlier block: no bits for them.
    const size_t end_word = ReadEnd / 64u;
    const uint64_t end_bit = uint64_t{1} << (ReadEnd % 64u);
    const bool held = end_word < words;
    EndBits[end_word] = (held ? EndBits[end_word] & (end_bit - 1) : 0) | end_bit;
    TabBits[end_word] = held ? TabBits[end_word] & (end_bit - 1) : 0;
    EndBits[end_word + 1] = TabBits[end_word + 1] = 0;
    BitsFill = FillCount;
}

// The bits of the 64 bytes from pos on, from the two words that hold them.
inline uint64_t window(const uint64_t* bits, WORD pos) {
    const size_t w = pos / 64u;
    const unsigned off = pos % 64u;
    return (bits[w] >> off) | ((bits[w + 1] << 1) << (63 - off));
}

// The position of the first special byte (a tab too) at or after pos,
// ReadEnd if none.
inline WORD next_special(WORD pos) {
    const uint64_t bits = window(EndBits, pos) | window(TabBits, pos);
    if (bits) return static_cast<WORD>(pos + std::countr_zero(bits));
    for (size_t p = pos + 64u;;) {  // a run of more than 64 bytes; the end bit stops it
        const size_t v = p / 64u;
        const uint64_t b = (EndBits[v] | TabBits[v]) & (~uint64_t{0} << (p % 64u));
        if (b) return static_cast<WORD>(v * 64u + static_cast<size_t>(std::countr_zero(b)));
        p = (v + 1) * 64u;
    }
}

// Copies len bytes of the block at `from` into LineBuffer at `to`: a run of
// up to 64 bytes as one fixed 64-byte move where both buffers have room for
// it (the bytes moved past len are overwritten later or lie after the
// line's NUL), so that the length decides no branch.
inline void copy_run(char* to, const BYTE* from, WORD len) {
    if (len <= 64 && (to - LineBuffer) + 64 <= kLineRoom && (from - ReadBuffer) + 64 <= kReadBufferSize) {
        std::memcpy(to, from, 64);
    } else {
        std::memcpy(to, from, len);
    }
}

// Takes the next byte without moving past it; false at the end of the file.
bool peek_byte(BYTE& byte) {
    if (ReadCursor == ReadEnd) {
        WORD count = 0;
        if (!FileFill(count) || count == 0) return false;
    }
    byte = ReadBuffer[ReadCursor];
    return true;
}

// After a CR: a line feed directly after it belongs to the same line end.
void take_lf_after_cr() {
    BYTE b;
    if (peek_byte(b) && b == '\n') ++ReadCursor;
}

}  // namespace

void SkipLine() {
    for (;;) {
        if (ReadCursor == ReadEnd) {
            WORD count = 0;
            if (!FileFill(count) || count == 0) return;
        }
        size_t at = find_special(ReadBuffer + ReadCursor, ReadEnd - ReadCursor, false);
        ReadCursor = static_cast<WORD>(ReadCursor + at);
        if (ReadCursor == ReadEnd) continue;
        BYTE b = ReadBuffer[ReadCursor++];
        if (b == '\r') take_lf_after_cr();
        return;
    }
}

namespace {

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
    LastLineEnd = 0xFFFF;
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

// The common line, read in one go: it starts at the cursor, ends within the
// next 64 bytes of the block and fits the line with its tabs expanded.
// Gives false, with nothing moved, for any other line.
inline bool read_short_line(bool expandTabs, WORD& n, BYTE& end) {
    const WORD pos = ReadCursor;
    const uint64_t ends = window(EndBits, pos);
    if (ends == 0) return false;
    const unsigned len = static_cast<unsigned>(std::countr_zero(ends));
    const uint64_t before_end = (uint64_t{1} << len) - 1;  // len < 64
    uint64_t tabs = expandTabs ? window(TabBits, pos) & before_end : 0;
    const BYTE* from = ReadBuffer + pos;
    WORD m = 0;
    unsigned done = 0;  // bytes of the line taken
    // Each piece is moved as 64 bytes, where both buffers have room for them.
    while (tabs) {
        const unsigned t = static_cast<unsigned>(std::countr_zero(tabs));
        if (m > kLineRoom - 64 || pos + done + 64u > kReadBufferSize) return false;
        std::memcpy(LineBuffer + m, from + done, 64);
        m = static_cast<WORD>(m + (t - done));
        std::memcpy(LineBuffer + m, "        ", 8);
        m = static_cast<WORD>((m / 8 + 1) * 8);
        done = t + 1;
        tabs &= tabs - 1;
    }
    if (m > kLineRoom - 64 || pos + done + 64u > kReadBufferSize) return false;
    std::memcpy(LineBuffer + m, from + done, 64);
    n = static_cast<WORD>(m + (len - done));
    ReadCursor = static_cast<WORD>(pos + len);
    end = ReadCursor == ReadEnd ? 0 : ReadBuffer[ReadCursor];
    return true;
}

bool ReadLine(bool expandTabs, WORD& length) {
    WORD n = 0;
    if (ReadCursor != ReadEnd && BitsFill != FillCount) {
        LinesInRow = ReadCursor == LastLineEnd ? static_cast<WORD>(LinesInRow + 1) : 0;
        if (LinesInRow >= 2) build_special_bits();
    }
    if (ReadCursor != ReadEnd && BitsFill == FillCount) {
        BYTE end;
        if (read_short_line(expandTabs, n, end)) {
            if (end == '\n') {
                ++ReadCursor;
                goto line_end;
            }
            if (end == '\r' && ReadCursor + 1u < ReadEnd) {
                ++ReadCursor;
                if (ReadBuffer[ReadCursor] == '\n') ++ReadCursor;
                goto line_end;
            }
            // A CR last in the block, 0x1A, or the block's end: the loop
            // below takes it from here.
        }
    }
    for (;;) {
        if (ReadCursor == ReadEnd) {
            WORD count = 0;
            if (!FileFill(count) || count == 0) break;  // end of the file
        }
        // The plain run up to the next special byte or the block's end.
        const WORD at = BitsFill == FillCount
                            ? next_special(ReadCursor)
                            : static_cast<WORD>(ReadCursor + find_special(ReadBuffer + ReadCursor,
                                                                          ReadEnd - ReadCursor, true));
        const WORD run = static_cast<WORD>(at - ReadCursor);
        const WORD room = static_cast<WORD>(kLineMax - n);
        if (run > room) {
            // The line is full and a plain byte follows: keep what fits and
            // pass over the rest of the line.
            std::memcpy(LineBuffer + n, ReadBuffer + ReadCursor, room);
            n = kLineMax;
            ReadCursor = static_cast<WORD>(ReadCursor + room);
            SkipLine();
            goto line_end;
        }
        copy_run(LineBuffer + n, ReadBuffer + ReadCursor, run);
        n = static_cast<WORD>(n + run);
        ReadCursor = at;
        if (at == ReadEnd) continue;  // the block ends inside the line

        const BYTE b = ReadBuffer[ReadCursor++];
        if (b == '\t') {
            if (n == kLineMax) {
                SkipLine();  // a tab that finds the line full
                goto line_end;
            }
            if (!expandTabs) {
                LineBuffer[n++] = '\t';
                continue;
            }
            WORD stop = static_cast<WORD>((n / 8 + 1) * 8);
            if (n + 8 <= kLineRoom) {
                std::memcpy(LineBuffer + n, "        ", 8);
            } else {
                std::memset(LineBuffer + n, ' ', static_cast<size_t>((stop > kLineMax ? kLineMax : stop) - n));
            }
            if (stop > kLineMax) {
                n = kLineMax;
                SkipLine();  // the expansion ran out of room
                goto line_end;
            }
            n = stop;
            continue;
        }
        if (b == '\n') goto line_end;
        if (b == '\r') {
            if (ReadCursor < ReadEnd) {
                if (ReadBuffer[ReadCursor] == '\n') ++ReadCursor;
            } else {
                take_lf_after_cr();  // the LF may begin the next block
            }
            goto line_end;
        }
        break;  // 0x1A ends the line like the end of the file; a later call reads on after it
    }
    // The end of the text: a line only if something was stored.
    LineBuffer[n] = '\0';
    length = n;
    LastLineEnd = ReadCursor;
    return n > 0;
line_end:
    LineBuffer[n] = '\0';
    length = n;
    LastLineEnd = ReadCursor;
    return true;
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
