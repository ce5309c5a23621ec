#include "png_writer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "png_file.h"

namespace front {
namespace {

TEST(PngWriter, WritesAFileThatReadsBackPixelForPixel) {
    // Read back through libpng, from the file WritePng wrote.
    const std::string path = ::testing::TempDir() + "png_writer_round_trip.png";
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{300, 200}}) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
        const std::vector<uint8_t> png = EncodePng(pixels.data(), w, h);
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1A\n", 8), 0);
        ASSERT_TRUE(WritePng(path, pixels.data(), w, h));
        int rw = 0, rh = 0;
        std::vector<uint32_t> back;
        std::string why;
        ASSERT_TRUE(tools::read_png(path, back, rw, rh, why)) << why;
        EXPECT_EQ(rw, w);
        EXPECT_EQ(rh, h);
        EXPECT_EQ(back, pixels);
    }
    std::remove(path.c_str());
}

TEST(PngWriter, AScreenOfFewColoursIsStoredCompressed) {
    // A 632 by 452 screen: a grey desktop with a white window on it.
    const int w = 632, h = 452;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0xC0C0C0);
    for (int y = 40; y < 300; ++y)
        for (int x = 50; x < 500; ++x) pixels[static_cast<size_t>(y) * w + x] = 0xFFFFFF;
    const std::vector<uint8_t> png = EncodePng(pixels.data(), w, h);
    EXPECT_LT(png.size(), 20000u) << "against " << w * h * 3 << " bytes of pixels";
}

TEST(PngWriter, ReportsAFileItCannotWrite) {
    const uint32_t pixel = 0;
    EXPECT_FALSE(WritePng("/nonexistent-dir/x.png", &pixel, 1, 1));
    const std::string path = ::testing::TempDir() + "png_writer_test.png";
    EXPECT_TRUE(WritePng(path, &pixel, 1, 1));
    std::remove(path.c_str());
}

TEST(PngWriter, AFullDiskLeavesNoTruncatedPictureAndTheOldOneInPlace) {
    // Pixels that do not compress, so that the file outgrows the full disk.
    std::vector<uint32_t> pixels(300 * 200);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    char pattern[] = "/tmp/png-writer-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern, path = dir + "/shot.png";
    { std::ofstream(path) << "old"; }
    // The disk is full after 1000 bytes of any file (in a child, so that the
    // limit binds nothing else).
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = WritePng(path, pixels.data(), 300, 200);
        ::_exit(ok ? 0 : errno == EFBIG ? 3 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 3) << "failed, with the reason";
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "no temporary file stays";
    // With room it replaces the old one.
    EXPECT_TRUE(WritePng(path, pixels.data(), 300, 200));
    std::vector<uint32_t> back;
    int rw = 0, rh = 0;
    std::string why;
    ASSERT_TRUE(tools::read_png(path, back, rw, rh, why)) << why;
    EXPECT_EQ(back, pixels);
    std::filesystem::remove_all(dir);
    // A device is written as it is, never replaced.
    errno = 0;
    EXPECT_FALSE(WritePng("/dev/full", pixels.data(), 300, 200));
    EXPECT_EQ(errno, ENOSPC);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
}  // namespace front
