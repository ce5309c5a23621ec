// Walking the lines of the chunk that read_chunk left in page_buffer: shared
// by the page loader and the search scan, so both cut a stretch of the file
// into the same rows and end it at the same offset.
#pragma once
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "viewer/vektab.h"

namespace vektab {

inline bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// The first byte in [from, to) that is one of a and b, or `to`. Sixteen bytes
// at a time where the processor has SSE2, eight elsewhere: the loop runs over
// every byte of every chunk the windows and the search read.
inline uint32_t find_either(const char* bytes, uint32_t from, uint32_t to, uint8_t a, uint8_t b) {
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const uint64_t as = ones * a, bs = ones * b;
    uint32_t i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(static_cast<char>(a)), vb = _mm_set1_epi8(static_cast<char>(b));
    for (; i + 16 <= to; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
        if (mask) return i + static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; i + 8 <= to; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        uint64_t x = word ^ as, y = word ^ bs;
        // The lowest set bit of each marks the first equal byte exactly.
        uint64_t hit = ((x - ones) & ~x & highs) | ((y - ones) & ~y & highs);
        if (hit) return i + static_cast<uint32_t>(__builtin_ctzll(hit) >> 3);
    }
    for (; i < to; ++i)
        if (static_cast<uint8_t>(bytes[i]) == a || static_cast<uint8_t>(bytes[i]) == b) return i;
    return to;
}

inline uint32_t find_line_end(const char* bytes, uint32_t from, uint32_t to) {
    return find_either(bytes, from, to, '\r', '\n');
}

// What the last read_chunk left: the bytes of its read, and how many line-end
// bytes after them, still in the file, belong to its last line.
struct chunk_info {
    uint16_t bytes;
    uint16_t tail;
};
extern chunk_info last_chunk;

struct walk_result {
    uint16_t rows;
    uint32_t bytes;  // walked from the chunk's start, line ends included
};

// Calls row(k, text, length) for the complete lines of the chunk (none when
// read_chunk counted `lines` 0), at most `capacity` of them. Line ends are
// the CR and LF bytes themselves, so a NUL byte of the file never passes for
// one (it only ends the text a row shows). The reference list passes over the whole run of CR and LF bytes
// after a line; the detail listing over at most two, so a further line end is
// an empty line of its own.
template <class RowFn>
walk_result walk_chunk(bool index_rules, uint16_t lines, uint16_t capacity, RowFn&& row) {
    const char* buffer = page_buffer;
    const uint32_t size = last_chunk.bytes;
    uint32_t pos = 0;
    uint32_t tail = 0;
    uint16_t rows = 0;
    // The complete lines end at the chunk's last line-end byte; a line cut by
    // the read is left for the next chunk. The walk stops there rather than
    // after `lines` rows: in the detail listing an empty line makes a row of
    // its own within one run of line ends, so a count of runs would stop a
    // page short, and the lines at the end of a file would never be shown.
    uint32_t complete = lines ? size : 0;
    while (complete > 0 && !is_line_end(buffer[complete - 1])) --complete;
    while (rows < capacity && pos < complete) {
        uint32_t start = pos;
        pos = find_line_end(buffer, pos, size);
        row(rows, buffer + start, pos - start);
        uint32_t passed = 0;
        while (pos < size && is_line_end(buffer[pos]) && (index_rules || passed < 2)) {
            ++pos;
            ++passed;
        }
        ++rows;
        if (pos == size) tail = (index_rules || passed == 1) ? last_chunk.tail : 0;
    }
    return {rows, pos + tail};
}

}  // namespace vektab
