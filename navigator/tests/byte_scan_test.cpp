// The byte scans of the file layer against their plain byte loops, on
// random blocks of the bytes that matter, at every offset and length, so
// that each vector and word step and each tail is met. Built once for each
// form of the scans the compiler can build.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "byte_scan.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Gives the index of the first run end, or n when there is none, so an empty block gives 0. A tab
// ends a run just when tabs is set.
size_t plain_run_end(const unsigned char* bytes, size_t n, bool tabs) {
    for (size_t i = 0; i < n; ++i) {
        const unsigned char b = bytes[i];
        if (b == '\n' || b == '\r' || b == 0x1A || (tabs && b == '\t')) return i;
    }
    return n;
}

// Looks at the byte before each dash, so from must be at least 1; the test below starts its
// offsets there. A dash at from itself counts if the byte before it is a line end.
size_t plain_dash_line(const unsigned char* bytes, size_t from, size_t end) {
    for (size_t k = from; k < end; ++k) {
        if (bytes[k] == '-' && (bytes[k - 1] == '\n' || bytes[k - 1] == '\r')) return k;
    }
    return end;
}

size_t plain_either_byte(const unsigned char* bytes, size_t n, unsigned char a, unsigned char b) {
    for (size_t i = 0; i < n; ++i) {
        if (bytes[i] == a || bytes[i] == b) return i;
    }
    return n;
}

// A block of mostly plain bytes with the bytes the scans look for strewn
// among them, sparse in some rounds and dense in others.
Bytes random_block(std::mt19937& random, size_t size, unsigned density) {
    // 0x8A and 0x9A are the line feed and 0x1A with the top bit set: a scan that lost bit 7 would
    // stop at them. The dash stands twice, so that more dashes fall right after a line end.
    const unsigned char special[] = {'\n', '\r', 0x1A, '\t', '-', '-', 0x8A, 0x9A, 0x0A ^ 0x80, 0};
    Bytes b(size);
    for (unsigned char& c : b) {
        // density is a share out of 1000: 0 gives letters alone, so the scans must run to the end,
        // and 400 makes two bytes in five special.
        c = random() % 1000 < density ? special[random() % std::size(special)] : static_cast<unsigned char>('a' + random() % 26);
    }
    return b;
}

}  // namespace

TEST(ByteScan, RunEndsAreFoundWhereTheByteLoopFindsThem) {
    std::mt19937 random(5);
    for (unsigned density : {0u, 5u, 60u, 400u}) {
        const Bytes b = random_block(random, 300, density);
        for (size_t from = 0; from < 70; ++from) {
            // Steps by one up to length 16, then by ever larger strides: 16, 18, 20 and so on.
            // Short blocks are all met while long ones stay cheap.
            for (size_t n = 0; from + n <= b.size(); n += 1 + n / 16) {
                for (bool tabs : {false, true}) {
                    ASSERT_EQ(FindRunEnd(b.data() + from, n, tabs), plain_run_end(b.data() + from, n, tabs))
                        << "density " << density << " from " << from << " n " << n << " tabs " << tabs;
                }
            }
        }
    }
}

TEST(ByteScan, TheMapHasABitForEachRunEndAndTab) {
    std::mt19937 random(6);
    for (unsigned density : {0u, 30u, 300u}) {
        // One 64-bit word of each map covers 64 bytes, so the block has to be a whole number of
        // words long.
        const size_t words = 9;
        const Bytes b = random_block(random, 64 * words, density);
        std::vector<uint64_t> ends(words), tabs(words);
        MapRunEnds(b.data(), words, ends.data(), tabs.data());
        for (size_t i = 0; i < b.size(); ++i) {
            // The lowest bit stands for the first byte: byte 70 is bit 6 of word 1.
            const bool end = (ends[i / 64] >> (i % 64)) & 1, tab = (tabs[i / 64] >> (i % 64)) & 1;
            // On a block of one byte the plain loop gives 0 for a run end and 1 for anything else.
            ASSERT_EQ(end, plain_run_end(b.data() + i, 1, false) == 0) << "density " << density << " byte " << i;
            ASSERT_EQ(tab, b[i] == '\t') << "density " << density << " byte " << i;
        }
    }
}

TEST(ByteScan, DashLinesAreFoundWhereTheByteLoopFindsThem) {
    std::mt19937 random(7);
    for (unsigned density : {0u, 4u, 40u, 300u}) {
        const Bytes b = random_block(random, 400, density);
        for (size_t from = 1; from < 70; ++from) {
            for (size_t end = from; end <= b.size(); end += 1 + (end - from) / 16) {
                ASSERT_EQ(FindDashLine(b.data(), from, end), plain_dash_line(b.data(), from, end))
                    << "density " << density << " from " << from << " end " << end;
            }
        }
    }
}

TEST(ByteScan, EitherByteIsFoundWhereTheByteLoopFindsIt) {
    std::mt19937 random(11);
    // The second pair is one byte given twice, the third has the top bit set, and 0x8A ^ 0x80 in
    // the last is a plain line feed.
    const unsigned char pairs[][2] = {{'\n', '\r'}, {'-', '-'}, {0x8A, 0x9A}, {0, 0x1A}, {'\t', 0x8A ^ 0x80}};
    for (unsigned density : {0u, 4u, 40u, 300u}) {
        const Bytes b = random_block(random, 300, density);
        for (const auto& pair : pairs) {
            for (size_t from = 0; from < 40; ++from) {
                for (size_t n = 0; from + n <= b.size(); n += 1 + n / 16) {
                    ASSERT_EQ(FindEitherByte(b.data() + from, n, pair[0], pair[1]),
                              plain_either_byte(b.data() + from, n, pair[0], pair[1]))
                        << "density " << density << " from " << from << " n " << n << " pair " << int(pair[0]);
                }
            }
        }
    }
}
