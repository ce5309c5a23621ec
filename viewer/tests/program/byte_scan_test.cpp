// The index build's dash skip against the plain stride it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "viewer/byte_scan.h"

namespace vektab::test {
namespace {

// One byte in eight, from i: the first that holds a dash, or the first at or
// past stop.
long plain_skip_to_dash(const std::string& bytes, long i, long stop) {
    while (i < stop && bytes[static_cast<size_t>(i)] != '-') i += 8;
    return i;
}

TEST(SkipToDash, GivesThePositionsOfTheStrideOfEight) {
    std::mt19937 random(15);
    for (int round = 0; round < 20000; ++round) {
        // Dashes from none to dense, runs of them, and stretches long enough
        // for the library's search to pass many blocks.
        std::string bytes(random() % 600, 'x');
        const unsigned density = 1 + random() % 200;
        for (size_t k = 0; k < bytes.size(); ++k) {
            if (random() % density) continue;
            const size_t run = std::min<size_t>(1 + random() % 12, bytes.size() - k);
            bytes.replace(k, run, run, '-');
        }
        const long size = static_cast<long>(bytes.size());
        const long i = size ? static_cast<long>(random() % bytes.size()) : 0;
        const long stop = i + (size > i ? static_cast<long>(random() % (size - i + 1)) : 0);
        ASSERT_EQ(skip_to_dash(bytes.data(), i, stop), plain_skip_to_dash(bytes, i, stop))
            << "round " << round << ", from " << i << " to " << stop;
    }
    // No bytes between i and stop: i itself.
    EXPECT_EQ(skip_to_dash("--------", 3, 3), 3);
}

}  // namespace
}  // namespace vektab::test
