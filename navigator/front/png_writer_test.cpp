#include "png_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "png_reader_for_tests.h"

namespace front {
namespace {

TEST(PngWriter, WritesAFileThatReadsBackPixelForPixel) {
    // Big enough for several stored blocks of 65535 bytes.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{300, 200}}) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
        const std::vector<uint8_t> png = EncodePng(pixels.data(), w, h);
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8), 0);
        int rw = 0, rh = 0;
        std::vector<uint32_t> back;
        std::string why;
        ASSERT_TRUE(DecodeStoredPng(png, back, rw, rh, why)) << why;
        EXPECT_EQ(rw, w);
        EXPECT_EQ(rh, h);
        EXPECT_EQ(back, pixels);
    }
}

TEST(PngWriter, ReportsAFileItCannotWrite) {
    const uint32_t pixel = 0;
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", &pixel, 1, 1));
    const std::string path = ::testing::TempDir() + "png_writer_test.png";
    EXPECT_TRUE(WritePng(path, &pixel, 1, 1));
    std::remove(path.c_str());
}

}  // namespace
}  // namespace front
