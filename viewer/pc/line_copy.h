// The inner loop of binary fgets: one line copied out of a stream buffer,
// in an SSE2 form where the processor has it and through the C library
// elsewhere. Inline, as it runs once a line.
#pragma once
#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dos {

// Zeroed bytes a stream buffer keeps after its end, so that copy_line may
// load a whole 16-byte block there.
constexpr size_t line_copy_slack = 16;

// Copies bytes from src to dst up to and including the first LF, at most
// avail of them; returns how many were copied and sets found when an LF
// ended them. src must have line_copy_slack readable bytes after avail.
// Both sides are read and written in one pass, 16 bytes at a time; the
// library's memchr and memcpy take about 40% longer over a whole list read
// line by line (dos_stream_bench). Whole blocks are stored only within the
// avail bytes the caller has room for; bytes of dst after the copied line
// (and its NUL) are unspecified, as with any fgets.
inline size_t copy_line(const char* src, char* dst, size_t avail, bool& found) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    // Two blocks a step: most lines of a list end within 32 bytes.
    while (i + 32 <= avail) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 16));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, lf))) |
                        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, lf))) << 16;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 16), b);
        if (mask) {
            found = true;
            return i + static_cast<size_t>(__builtin_ctz(mask)) + 1;
        }
        i += 32;
    }
    while (i + 16 <= avail) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
        if (mask) {
            found = true;
            return i + static_cast<size_t>(__builtin_ctz(mask)) + 1;
        }
        i += 16;
    }
    if (i < avail) {
        // The stream buffer has slack after it, so the block may be loaded
        // whole; only the bytes before avail count.
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
        mask &= (1u << (avail - i)) - 1;
        size_t take = mask ? static_cast<size_t>(__builtin_ctz(mask)) + 1 : avail - i;
        std::memcpy(dst + i, src + i, take);
        found = mask != 0;
        return i + take;
    }
    found = false;
    return i;
#else
    const char* nl = static_cast<const char*>(std::memchr(src, '\n', avail));
    size_t take = nl ? static_cast<size_t>(nl - src) + 1 : avail;
    std::memcpy(dst, src, take);
    found = nl != nullptr;
    return take;
#endif
}

}  // namespace dos
