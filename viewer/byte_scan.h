// Byte scanning: the loops that run over every byte of the chunks the
// windows and the search read, and over every list file the index build
// reads. The one place where the viewer looks at bytes more than one at a
// time; an SSE2 form where the build targets a processor that has it, a
// portable form elsewhere.
#pragma once
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vektab {

inline bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// The first byte in [from, to) that is one of a and b, or `to`. Sixteen bytes
// at a time with SSE2, eight in the portable form (the library's memchr
// looks for one byte only, and two searches cost more than one of these).
inline uint32_t find_either(const char* bytes, uint32_t from, uint32_t to, uint8_t a, uint8_t b) {
    uint32_t i = from;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(static_cast<char>(a)), vb = _mm_set1_epi8(static_cast<char>(b));
    for (; i + 16 <= to; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
        if (mask) return i + static_cast<uint32_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const uint64_t as = ones * a, bs = ones * b;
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

// The first CR or LF in [from, to), or `to`.
inline uint32_t find_line_end(const char* bytes, uint32_t from, uint32_t to) {
    return find_either(bytes, from, to, '\r', '\n');
}

// The first of i, i + 8, i + 16, ... below stop that holds a dash, or the
// first of them at or past stop. Stretches without a dash are passed by the
// library's memchr, which is vectorised.
inline long skip_to_dash(const char* bytes, long i, long stop) {
    while (i < stop) {
        const void* hit = std::memchr(bytes + i, '-', static_cast<size_t>(stop - i));
        const long dash = hit ? static_cast<const char*>(hit) - bytes : stop;
        i += (dash - i + 7) / 8 * 8;
        if (i < stop && bytes[i] == '-') return i;
    }
    return i;
}

}  // namespace vektab
