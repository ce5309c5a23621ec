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

// Copies the plain run at `from` to `to`, at most limit bytes, and returns
// its length: scanning and copying go together, sixteen bytes at a time
// (each block is stored before it is tested, which the limit keeps inside
// both buffers).
inline WORD copy_run(const BYTE* from, char* to, WORD limit) {
    WORD i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), eot = _mm_set1_epi8(0x1A),
                  tab = _mm_set1_epi8('\t');
    for (; i + 16 <= limit; i = static_cast<WORD>(i + 16)) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), x);
        __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, lf), _mm_cmpeq_epi8(x, cr)),
                                   _mm_or_si128(_mm_cmpeq_epi8(x, eot), _mm_cmpeq_epi8(x, tab)));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (mask) return static_cast<WORD>(i + std::countr_zero(mask));
    }
#endif
    WORD rest = static_cast<WORD>(find_special(from + i, limit - i, true));
    std::memcpy(to + i, from + i, rest);
    return static_cast<WORD>(i + rest);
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
    WORD n = 0;
    for (;;) {
        if (ReadCursor == ReadEnd) {
            WORD count = 0;
            if (!FileFill(count) || count == 0) break;  // end of the file
        }
        // The plain run: copy until a special byte, the buffer's end or the
        // line's room.
        WORD room = static_cast<WORD>(kLineMax - n);
        WORD avail = static_cast<WORD>(ReadEnd - ReadCursor);
        WORD limit = avail < room ? avail : room;
        const BYTE* from = ReadBuffer + ReadCursor;
        WORD i = copy_run(from, LineBuffer + n, limit);
        n = static_cast<WORD>(n + i);
        ReadCursor = static_cast<WORD>(ReadCursor + i);
        if (ReadCursor == ReadEnd) continue;

        BYTE b = ReadBuffer[ReadCursor];
        if (!is_special(b, true) || (b == '\t' && n == kLineMax)) {
            SkipLine();  // a byte that finds the line full
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
        ++ReadCursor;
        if (b == '\n') {
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
        if (b == '\r') {
            if (ReadCursor < ReadEnd) {
                if (ReadBuffer[ReadCursor] == '\n') ++ReadCursor;
            } else {
                take_lf_after_cr();  // the LF may begin the next block
            }
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
        if (b == 0x1A) break;  // ends the line like the end of the file
        // A tab.
        if (!expandTabs) {
            LineBuffer[n++] = '\t';
            continue;
        }
        WORD stop = static_cast<WORD>((n / 8 + 1) * 8);
        if (stop > kLineMax) stop = kLineMax;
        std::memset(LineBuffer + n, ' ', stop - n);
        n = stop;
        if (n % 8 != 0) {
            SkipLine();  // the expansion ran out of room
            LineBuffer[n] = '\0';
            length = n;
            return true;
        }
    }
    LineBuffer[n] = '\0';
    length = n;
    return n > 0;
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
