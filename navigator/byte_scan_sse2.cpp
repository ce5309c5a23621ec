// The scans of byte_scan.h with SSE2: sixteen bytes to a compare, the bytes
// left at the end of a block one by one.
#include <emmintrin.h>

#include <bit>

#include "byte_scan.h"

namespace {

inline __m128i load(const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
inline __m128i same(__m128i x, unsigned char b) { return _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(b))); }
inline unsigned bits(__m128i x) { return static_cast<unsigned>(_mm_movemask_epi8(x)); }

// The run ends of the 16 bytes at x: LF, CR and 0x1A.
inline __m128i line_stops(__m128i x) {
    return _mm_or_si128(_mm_or_si128(same(x, kLineFeed), same(x, kReturn)), same(x, kEndOfText));
}

// The dashes of the 16 bytes at `at` that begin a line.
inline unsigned dash_starts(const unsigned char* at) {
    const __m128i before = load(at - 1);
    return bits(_mm_and_si128(same(load(at), '-'), _mm_or_si128(same(before, kLineFeed), same(before, kReturn))));
}

}  // namespace

size_t FindRunEnd(const unsigned char* bytes, size_t n, bool tabs) {
    size_t i = 0;
    const unsigned char tab = tabs ? kTab : kLineFeed;
    for (; i + 16 <= n; i += 16) {
        const __m128i x = load(bytes + i);
        if (unsigned m = bits(_mm_or_si128(line_stops(x), same(x, tab)))) return i + static_cast<size_t>(std::countr_zero(m));
    }
    for (; i < n; ++i) {
        const unsigned char b = bytes[i];
        if (IsLineEnd(b) || b == kEndOfText || b == tab) return i;
    }
    return n;
}

void MapRunEnds(const unsigned char* bytes, size_t words, uint64_t* ends, uint64_t* tabs) {
    for (size_t w = 0; w < words; ++w) {
        uint64_t e = 0, t = 0;
        for (int q = 0; q < 4; ++q) {
            const __m128i x = load(bytes + w * 64 + q * 16);
            e |= static_cast<uint64_t>(bits(line_stops(x))) << (16 * q);
            t |= static_cast<uint64_t>(bits(same(x, kTab))) << (16 * q);
        }
        ends[w] = e;
        tabs[w] = t;
    }
}

size_t FindDashLine(const unsigned char* bytes, size_t from, size_t end) {
    size_t k = from;
    // Thirty-two bytes a round: headers are a few hundred bytes apart.
    for (; k + 32 <= end; k += 32) {
        const unsigned m = dash_starts(bytes + k) | (dash_starts(bytes + k + 16) << 16);
        if (m) return k + static_cast<size_t>(std::countr_zero(m));
    }
    for (; k + 16 <= end; k += 16) {
        if (const unsigned m = dash_starts(bytes + k)) return k + static_cast<size_t>(std::countr_zero(m));
    }
    for (; k < end; ++k) {
        if (bytes[k] == '-' && IsLineEnd(bytes[k - 1])) return k;
    }
    return end;
}

size_t FindEitherByte(const unsigned char* bytes, size_t n, unsigned char a, unsigned char b) {
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i x = load(bytes + i);
        if (unsigned m = bits(_mm_or_si128(same(x, a), same(x, b)))) return i + static_cast<size_t>(std::countr_zero(m));
    }
    for (; i < n; ++i) {
        if (bytes[i] == a || bytes[i] == b) return i;
    }
    return n;
}
