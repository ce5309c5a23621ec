// The scans of byte_scan.h without vector instructions: runs are searched
// eight bytes to a 64-bit word, the rest byte by byte.
#include <bit>
#include <cstring>

#include "byte_scan.h"

namespace {

// A byte equal to v makes x ^ v a zero byte, and (y - 0x01..) & ~y & 0x80..
// flags the zero bytes of y; the lowest flag is always a true one.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

inline uint64_t zero_bytes(uint64_t y) { return (y - kOnes) & ~y; }

inline bool is_run_end(unsigned char b, bool tabs) {
    return IsLineEnd(b) || b == kEndOfText || (tabs && b == kTab);
}

}  // namespace

size_t FindRunEnd(const unsigned char* bytes, size_t n, bool tabs) {
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t tab = kOnes * (tabs ? kTab : kLineFeed);
        for (; i + 8 <= n; i += 8) {
            uint64_t x;
            std::memcpy(&x, bytes + i, 8);
            uint64_t m = (zero_bytes(x ^ (kOnes * kLineFeed)) | zero_bytes(x ^ (kOnes * kReturn)) |
                          zero_bytes(x ^ (kOnes * kEndOfText)) | zero_bytes(x ^ tab)) &
                         kHighs;
            if (m) return i + (static_cast<size_t>(std::countr_zero(m)) >> 3);
        }
    }
    for (; i < n; ++i) {
        if (is_run_end(bytes[i], tabs)) return i;
    }
    return n;
}

void MapRunEnds(const unsigned char* bytes, size_t words, uint64_t* ends, uint64_t* tabs) {
    for (size_t w = 0; w < words; ++w) {
        uint64_t e = 0, t = 0;
        for (int i = 0; i < 64; ++i) {
            const unsigned char c = bytes[w * 64 + i];
            if (is_run_end(c, false)) e |= uint64_t{1} << i;
            if (c == kTab) t |= uint64_t{1} << i;
        }
        ends[w] = e;
        tabs[w] = t;
    }
}

size_t FindDashLine(const unsigned char* bytes, size_t from, size_t end) {
    for (size_t k = from; k < end; ++k) {
        if (bytes[k] == '-' && IsLineEnd(bytes[k - 1])) return k;
    }
    return end;
}

size_t FindEitherByte(const unsigned char* bytes, size_t n, unsigned char a, unsigned char b) {
    size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const uint64_t va = kOnes * a, vb = kOnes * b;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, bytes + i, 8);
            if (uint64_t m = (zero_bytes(w ^ va) | zero_bytes(w ^ vb)) & kHighs) return i + std::countr_zero(m) / 8;
        }
    }
    for (; i < n; ++i) {
        if (bytes[i] == a || bytes[i] == b) return i;
    }
    return n;
}
