// The file layer: one open file at a time, read through one 8192-byte buffer
// with the DOS services of DOS3Call, and the readers on top of it (bytes in
// zepko.h, lines, settings sections and key=value lines here).
#include <bit>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>

#include "zepko.h"

WORD FileHandle;
DWORD FilePosition;
BYTE ReadBuffer[kReadBufferSize + kReadSlack];
WORD ReadCursor;
WORD ReadEnd;
char LineBuffer[kLineRoom];

namespace {

constexpr WORD kLineMax = kLineRoom - 1;

void forget_line_starts();

void empty_buffer() {
    ReadCursor = ReadEnd = 0;
    forget_line_starts();
}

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

// The map of a block, built once a block when ReadLine reads lines in a
// row there: where its tabs lie, one bit a byte, and where each of its
// lines begins that follows a line feed in it, in order, then kNoLine.
// Knowing where the next line begins before the current one is read lets
// ReadLine take a line without searching for its end. A block whose lines
// do not all end alike, all in CR LF or all in LF, or that holds a 0x1A,
// lists no line: the general reader takes its lines.
//
// kNoLine lies past every position in the block, and far enough past it
// that the line it would end is too long for the short line's move.
uint64_t TabBits[kReadBufferSize / 64 + 2];
DWORD MapFill = ~DWORD{0};  // the FillCount the map was built for
constexpr WORD kNoLine = kReadBufferSize + 66;
static_assert(kNoLine - kReadBufferSize - 2 > 63);
WORD LineStart[kReadBufferSize + 8];  // room for the entries always written a word
WORD LineIndex = 0;  // the entry where the next line may begin
WORD LineEndWidth = 2;  // the bytes that end each listed line: 2 for CR LF, 1 for LF

void forget_line_starts() {
    LineStart[0] = kNoLine;
    LineIndex = 0;
}

// After a line the general reader took: the entry of the next line.
void catch_up_line_starts() {
    while (LineStart[LineIndex] < ReadCursor) ++LineIndex;
}

// Hides a value from the compiler, which would otherwise branch where the
// value runs out instead of doing the same work for every word.
[[gnu::always_inline]] inline void opaque(uint64_t& v) {
#if defined(__GNUC__)
    asm("" : "+r"(v));
#endif
}

// What mapping a block finds, word by word. Its lines must all end alike
// for the list to be used: odd_crlf has a bit for each byte that a block of
// CR LF line ends may not hold (a CR that no line feed follows, a line feed
// that no CR comes before, 0x1A), odd_lf for each that a block of LF line
// ends may not hold (a CR, 0x1A). The block's last byte is not asked about,
// as a line ending in the block does not hold it unless it is that line's
// feed, nor is a line feed first in the block, which ends a line of the
// block before.
struct Mapping {
    WORD count = 0;         // line starts listed
    uint64_t odd_crlf = 0;  // not only CR LF line ends
    uint64_t odd_lf = 0;    // not only LF line ends
    uint64_t keep;          // the bytes of the last word that belong to the block
    size_t words;           // the words holding bytes
};

// The bytes of word w that belong to the block.
[[gnu::always_inline]] inline uint64_t kept(const Mapping& m, size_t w) {
    return w + 1 == m.words ? m.keep : ~uint64_t{0};
}

// Takes word w of the map, given where its tabs and line feeds lie: its
// tab bits are stored (of the last word only those of the block's bytes)
// and the line starts that its line feeds give are listed, three entries
// always written so that only a word of more than three line feeds (short
// lines close together) takes a branch.
[[gnu::always_inline]] inline void list_word(Mapping& m, size_t w, uint64_t tabs, uint64_t lfs) {
    TabBits[w] = tabs & kept(m, w);
    lfs &= kept(m, w);
    const WORD after = static_cast<WORD>(w * 64 + 1);
    const WORD k = static_cast<WORD>(std::popcount(lfs));
    WORD* out = LineStart + m.count;
#pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
        out[j] = static_cast<WORD>(after + std::countr_zero(lfs));
        lfs &= lfs - 1;
        opaque(lfs);
    }
    for (WORD j = 3; j < k; ++j) {
        out[j] = static_cast<WORD>(after + std::countr_zero(lfs));
        lfs &= lfs - 1;
    }
    m.count = static_cast<WORD>(m.count + k);
}

// The odd bytes are found by comparing each byte with the one after it:
// with CR LF line ends a byte is a CR exactly when the next is a line feed.
// They are gathered in registers over the block and looked at once; the
// last word's are looked at apart, for only some of its bytes are asked
// about.

#if defined(__x86_64__) && defined(__GNUC__)
// The words of the map 32 bytes to a compare, on processors that have AVX2
// (asked once at run time).
__attribute__((target("avx2"))) inline uint64_t bits_of_32(__m256i x, char c) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, _mm256_set1_epi8(c))));
}

__attribute__((target("avx2"))) inline uint64_t bits_of_64(__m256i low, __m256i high) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
           uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(high))} << 32;
}

__attribute__((target("avx2"))) inline void odd_of_32(const BYTE* at, __m256i& crlf, __m256i& lf) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i after = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
    const __m256i cr = _mm256_cmpeq_epi8(x, _mm256_set1_epi8('\r'));
    const __m256i eot = _mm256_cmpeq_epi8(x, _mm256_set1_epi8(0x1A));
    crlf = _mm256_or_si256(_mm256_xor_si256(cr, _mm256_cmpeq_epi8(after, _mm256_set1_epi8('\n'))), eot);
    lf = _mm256_or_si256(cr, eot);
}

// (The mapping is worked on as a local, which the compiler keeps in
// registers: the stores to the map could otherwise change it.)
__attribute__((target("avx2,popcnt,bmi"))) void map_words_avx2(Mapping& out) {
    Mapping m = out;
    __m256i odd_crlf = _mm256_setzero_si256(), odd_lf = _mm256_setzero_si256();
    for (size_t w = 0; w < m.words; ++w) {
        const BYTE* at = ReadBuffer + w * 64;
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
        __m256i crlf_low, lf_low, crlf_high, lf_high;
        odd_of_32(at, crlf_low, lf_low);
        odd_of_32(at + 32, crlf_high, lf_high);
        if (w + 1 < m.words) {
            odd_crlf = _mm256_or_si256(odd_crlf, _mm256_or_si256(crlf_low, crlf_high));
            odd_lf = _mm256_or_si256(odd_lf, _mm256_or_si256(lf_low, lf_high));
        } else {
            m.odd_crlf |= bits_of_64(crlf_low, crlf_high) & m.keep >> 1;
            m.odd_lf |= bits_of_64(lf_low, lf_high) & m.keep >> 1;
        }
        list_word(m, w, bits_of_32(low, '\t') | bits_of_32(high, '\t') << 32,
                  bits_of_32(low, '\n') | bits_of_32(high, '\n') << 32);
    }
    m.odd_crlf |= static_cast<uint32_t>(_mm256_movemask_epi8(odd_crlf));
    m.odd_lf |= static_cast<uint32_t>(_mm256_movemask_epi8(odd_lf));
    out = m;
}
#endif

void map_words(Mapping& out) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi");
    if (wide) {
        map_words_avx2(out);
        return;
    }
#endif
    Mapping m = out;
    for (size_t w = 0; w < m.words; ++w) {
        const BYTE* at = ReadBuffer + w * 64;
        uint64_t tabs = 0, lfs = 0, odd_crlf = 0, odd_lf = 0;
#if defined(__SSE2__)
        // Sixteen bytes at a time where the processor has SSE2 (every x86-64).
        const auto bits = [](__m128i x) { return uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(x))}; };
        for (unsigned part = 0; part < 64; part += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + part));
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + part + 1));
            const __m128i cr = _mm_cmpeq_epi8(x, _mm_set1_epi8('\r'));
            const __m128i eot = _mm_cmpeq_epi8(x, _mm_set1_epi8(0x1A));
            tabs |= bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('\t'))) << part;
            lfs |= bits(_mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))) << part;
            odd_crlf |= bits(_mm_or_si128(_mm_xor_si128(cr, _mm_cmpeq_epi8(after, _mm_set1_epi8('\n'))), eot)) << part;
            odd_lf |= bits(_mm_or_si128(cr, eot)) << part;
        }
#else
        for (unsigned i = 0; i < 64; ++i) {
            const bool cr = at[i] == '\r', eot = at[i] == 0x1A;
            if (at[i] == '\t') tabs |= uint64_t{1} << i;
            if (at[i] == '\n') lfs |= uint64_t{1} << i;
            if (eot || cr != (at[i + 1] == '\n')) odd_crlf |= uint64_t{1} << i;
            if (eot || cr) odd_lf |= uint64_t{1} << i;
        }
#endif
        const uint64_t asked = w + 1 == m.words ? m.keep >> 1 : ~uint64_t{0};
        m.odd_crlf |= odd_crlf & asked;
        m.odd_lf |= odd_lf & asked;
        list_word(m, w, tabs, lfs);
    }
    out = m;
}

void map_block() {
    static_assert(kReadSlack >= 1);  // the byte after the last word, compared with it
    Mapping m;
    m.words = (ReadEnd + 63u) / 64u;
    m.keep = ~uint64_t{0} >> (63 - (ReadEnd + 63u) % 64u);
    map_words(m);
    // No tab bits past the words mapped, for the windows that reach there.
    TabBits[m.words] = TabBits[m.words + 1] = 0;
    MapFill = FillCount;
    LineEndWidth = m.odd_crlf == 0 ? 2 : 1;
    LineStart[m.odd_crlf == 0 || m.odd_lf == 0 ? m.count : 0] = kNoLine;
    LineIndex = 0;
}

// The bits of the 64 bytes from pos on, from the two words that hold them.
inline uint64_t window(const uint64_t* bits, WORD pos) {
    const size_t w = pos / 64u;
    const unsigned off = pos % 64u;
    return (bits[w] >> off) | ((bits[w + 1] << 1) << (63 - off));
}

// Copies len bytes of the block at `from` into LineBuffer at `to`: a run of
// up to 64 bytes as one fixed 64-byte move where both buffers have room for
// it (the bytes moved past len are overwritten later or lie after the
// line's NUL), so that the length decides no branch.
inline void copy_run(char* to, const BYTE* from, WORD len) {
    if (len <= 64 && (to - LineBuffer) + 64 <= kLineRoom && (from - ReadBuffer) + 64 <= kReadBufferSize + kReadSlack) {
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

namespace {

// The line at the cursor, which begins where LineStart[LineIndex] says:
// where the next line begins (or kNoLine), and the line's length without
// its line end (too long for any fixed move with kNoLine).
struct Listed {
    unsigned next, len;
};

[[gnu::always_inline]] inline Listed listed_line() {
    const unsigned next = LineStart[LineIndex + 1];
    return {next, next - ReadCursor - LineEndWidth};
}

// Ends a line that the line list gave: the cursor moves to the next line.
[[gnu::always_inline]] inline bool take_listed_line(unsigned n, unsigned next, WORD& length) {
    LineBuffer[n] = '\0';
    length = static_cast<WORD>(n);
    ReadCursor = static_cast<WORD>(next);
    ++LineIndex;
    return true;
}

// Any other line that LineStart lists, while it fits the line with its
// tabs expanded: the pieces between its tabs are moved whole. Gives false
// for any other line (one cut short is left to the general reader).
bool read_listed_line(bool expandTabs, WORD& length) {
    const WORD pos = ReadCursor;
    if (LineStart[LineIndex] != pos) return false;
    const auto [next, len] = listed_line();
    if (next == kNoLine) return false;
    unsigned m = 0, done = 0;  // characters stored, bytes of the line taken
    for (unsigned off = 0; expandTabs && off < len; off += 64) {
        const unsigned part = len - off < 64 ? len - off : 64;
        uint64_t tabs = window(TabBits, static_cast<WORD>(pos + off)) & (~uint64_t{0} >> (64 - part));
        while (tabs) {
            const unsigned t = off + static_cast<unsigned>(std::countr_zero(tabs));
            const unsigned stop = ((m + t - done) / 8 + 1) * 8;
            if (stop > kLineMax) return false;
            copy_run(LineBuffer + m, ReadBuffer + pos + done, static_cast<WORD>(t - done));
            std::memset(LineBuffer + m + (t - done), ' ', stop - (m + t - done));
            m = stop;
            done = t + 1;
            tabs &= tabs - 1;
        }
    }
    if (m + (len - done) > kLineMax) return false;
    copy_run(LineBuffer + m, ReadBuffer + pos + done, static_cast<WORD>(len - done));
    return take_listed_line(m + (len - done), next, length);
}

// Every line that the readers of the list's own lines below do not take.
[[gnu::noinline]] bool read_line_rest(bool expandTabs, WORD& length) {
    WORD n = 0;
    if (ReadCursor != ReadEnd && MapFill != FillCount) {
        LinesInRow = ReadCursor == LastLineEnd ? static_cast<WORD>(LinesInRow + 1) : 0;
        if (LinesInRow >= 2) map_block();
    }
    if (read_listed_line(expandTabs, length)) return true;
    // Lines read in a row through a mapped block go on in a row into the
    // next one: it is mapped as soon as it is read.
    const bool in_row = MapFill == FillCount;
    for (;;) {
        if (ReadCursor == ReadEnd) {
            WORD count = 0;
            if (!FileFill(count) || count == 0) break;  // end of the file
            if (in_row) map_block();
        }
        // The plain run up to the next special byte or the block's end.
        const WORD at =
            static_cast<WORD>(ReadCursor + find_special(ReadBuffer + ReadCursor, ReadEnd - ReadCursor, true));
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
    catch_up_line_starts();
    return n > 0;
line_end:
    LineBuffer[n] = '\0';
    length = n;
    LastLineEnd = ReadCursor;
    catch_up_line_starts();
    return true;
}

// Two of the list's own lines that ReadLine's one move does not take, each
// in fixed moves too: a line of 64 to 127 bytes with no tab to expand but
// one in its first column, and a short line with one tab past its first
// column (and perhaps one in it). Any other line goes to the general
// reader.
[[gnu::noinline]] bool read_long_line(bool expandTabs, WORD& length) {
    const WORD pos = ReadCursor;
    const auto [next, len] = listed_line();
    if (next == kNoLine || len > 127) return read_line_rest(expandTabs, length);
    unsigned t = 0;
    if (expandTabs) {
        const uint64_t low = window(TabBits, pos);
        const uint64_t high = window(TabBits, static_cast<WORD>(pos + 64)) & ((uint64_t{1} << (len - 64)) - 1);
        if (low > 1 || high) return read_line_rest(expandTabs, length);
        t = static_cast<unsigned>(low);
    }
    static_assert(kLineRoom >= 8 + 128 && kReadSlack >= 1 + 128);
    std::memcpy(LineBuffer, "        ", 8);
    std::memcpy(LineBuffer + 8 * t, ReadBuffer + pos + t, 128);
    return take_listed_line(len + 7 * t, next, length);
}

[[gnu::noinline]] bool read_tabbed_line(WORD& length) {
    const WORD pos = ReadCursor;
    const auto [next, len] = listed_line();
    const uint64_t tabs = window(TabBits, pos) & ((uint64_t{1} << len) - 1);
    const uint64_t inner = tabs & ~uint64_t{1};
    if (inner & (inner - 1)) return read_line_rest(true, length);  // two tabs or more past the first column
    const unsigned t = static_cast<unsigned>(tabs & 1);
    const unsigned at = static_cast<unsigned>(std::countr_zero(inner));  // the tab, from the line's start
    const unsigned column = 8 * t + (at - t);
    const unsigned stop = (column / 8 + 1) * 8;
    static_assert(kLineRoom >= 8 + 64 + 8 + 64 && kReadSlack >= 64 + 64);
    std::memcpy(LineBuffer, "        ", 8);
    std::memcpy(LineBuffer + 8 * t, ReadBuffer + pos + t, 64);
    std::memcpy(LineBuffer + column, "        ", 8);
    std::memcpy(LineBuffer + stop, ReadBuffer + pos + at + 1, 64);
    return take_listed_line(stop + (len - at - 1), next, length);
}

}  // namespace

// The list's own line is read in one go with no branch on its contents: it
// begins where an entry of LineStart says, ends (as the next entry shows)
// with LF or CR LF within the next 63 bytes, and holds no tab to expand but
// one in its first column. Eight spaces are always written and the line's
// bytes after the tab (if any) moved over them as one fixed 64-byte move.
bool ReadLine(bool expandTabs, WORD& length) {
    const WORD pos = ReadCursor;
    if (LineStart[LineIndex] != pos) return read_line_rest(expandTabs, length);
    const auto [next, len] = listed_line();
    if (len > 63) [[unlikely]] return read_long_line(expandTabs, length);
    const uint64_t tabs = expandTabs ? window(TabBits, pos) & ((uint64_t{1} << len) - 1) : 0;
    if (tabs > 1) [[unlikely]] return read_tabbed_line(length);  // a tab past the first column
    const unsigned t = static_cast<unsigned>(tabs);
    static_assert(kLineRoom >= 8 + 64 && kReadSlack >= 1 + 64);
    std::memcpy(LineBuffer, "        ", 8);
    std::memcpy(LineBuffer + 8 * t, ReadBuffer + pos + t, 64);
    return take_listed_line(len + 7 * t, next, length);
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
