// zepko and zepko-drive started as a user starts them, their output and exit
// status checked.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "png_reader_for_tests.h"

namespace {

const std::string kBin = ZEPKO_BIN_DIR;
const std::string kSamples = ZEPKO_SAMPLES;

struct Outcome {
    std::string out;
    int status = -1;
};

// Directories of this test's own (CTest runs the tests in parallel), removed
// when the test program ends.
struct OwnDirs : ::testing::Environment {
    std::vector<std::string> made;
    void TearDown() override {
        for (const std::string& d : made) std::filesystem::remove_all(d);
    }
};
OwnDirs* const own_dirs = static_cast<OwnDirs*>(::testing::AddGlobalTestEnvironment(new OwnDirs));

std::string OwnDir() {
    std::string dir = ::testing::TempDir() + "zepko_run_test_XXXXXX";
    if (!mkdtemp(dir.data())) return ::testing::TempDir();
    own_dirs->made.push_back(dir);
    return dir + "/";
}

// Runs a shell command line with input on its standard input.
Outcome Shell(const std::string& command, const std::string& input = "") {
    const std::string in_path = OwnDir() + "input.txt";
    {
        std::ofstream in(in_path, std::ios::binary);
        in << input;
    }
    Outcome r;
    // A program that waits for a user who is not there must not hang the tests.
    FILE* p = popen(("timeout 30 sh -c '" + command + "' < " + in_path + " 2>/dev/null").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// zepko-drive with its own lock directory, so that runs do not see each
// other as a previous instance.
Outcome Drive(const std::string& args, const std::string& commands) {
    const std::string dir = OwnDir();
    return Shell("cd " + dir + " && WIN16_LOCK_DIR=" + dir + " " + kBin + "/zepko-drive " + args, commands);
}

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST(ZepkoStart, WithoutADisplayTheDosPartRuns) {
    // No display named, or one named that cannot be opened: either way the
    // program file's DOS part runs.
    for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY ", "env -u WAYLAND_DISPLAY DISPLAY=:4711 "}) {
        const Outcome r = Shell(env + kBin + "/zepko " + kSamples + "/list");
        EXPECT_EQ(r.out, "\r\n> This program requires Microsoft Windows < \r\n") << env;
        EXPECT_EQ(r.status, 1) << env;
    }
}

TEST(ZepkoDrive, AnswersEveryQueryAsOneJsonLine) {
    const Outcome r = Drive(kSamples + "/list", "windows\ncontrols\nitems 1000\nbeeps\ncursor\nbogus\nitems 4242\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 8u) << r.out;
    EXPECT_TRUE(Has(lines[0], "{\"windows\": [")) << lines[0];
    EXPECT_TRUE(Has(lines[0], "\"class\": \"MainClass\"")) << lines[0];
    EXPECT_TRUE(Has(lines[1], "\"controls\": [")) << lines[1];
    EXPECT_TRUE(Has(lines[1], "{\"id\": 1000, \"class\": \"listbox\"")) << lines[1];
    EXPECT_TRUE(Has(lines[2], "{\"id\": 1000, \"count\": ")) << lines[2];
    EXPECT_EQ(lines[3], "{\"beeps\": 0}");
    EXPECT_EQ(lines[4], "{\"cursor\": \"arrow\"}");
    EXPECT_EQ(lines[5], "{\"error\": \"unknown command \\\"bogus\\\"\"}");
    EXPECT_EQ(lines[6], "{\"error\": \"the active window has no control 4242\"}");
    EXPECT_EQ(lines.back(), "{\"exit\": 0}") << r.out;
    EXPECT_EQ(r.status, 0);
}

TEST(ZepkoDrive, OpensTheAboutBoxAndShowsItInItsColours) {
    const std::string shot = OwnDir() + "about.png";
    const Outcome r = Drive(kSamples + "/list", "click 1005\ncontrols\nscreenshot " + shot + "\nkey Enter\nwindows\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 5u) << r.out;
    EXPECT_EQ(lines[0], "{\"ok\": true}");
    EXPECT_TRUE(Has(lines[1], "{\"caption\": \"About ZEPKO\"")) << lines[1];
    EXPECT_TRUE(Has(lines[2], "{\"screenshot\": ")) << lines[2];
    EXPECT_EQ(lines[3], "{\"ok\": true}");
    EXPECT_FALSE(Has(lines[4], "About ZEPKO")) << "Enter closes the About box: " << lines[4];

    std::ifstream f(shot, std::ios::binary);
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    std::string why;
    ASSERT_TRUE(front::DecodeStoredPng(png, pixels, w, h, why)) << why;
    // 200 x 114 dialog units at base units 8 and 16.
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 228);
    EXPECT_EQ(pixels[2 * w + 2], 0xFFFF00u) << "the About box is yellow";
    EXPECT_EQ(pixels[static_cast<size_t>(h - 3) * w + w - 3], 0xFFFF00u);
}

TEST(ZepkoDrive, EndOfInputClosesTheProgram) {
    // No list at all: the program tells so in a message box; the end of the
    // input answers it and the program ends normally.
    const Outcome r = Drive("/nonexistent/INTERRUP.LST", "windows\n");
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 2u) << r.out;
    EXPECT_TRUE(Has(lines[0], "\"class\": \"messagebox\"")) << lines[0];
    EXPECT_EQ(lines.back(), "{\"exit\": 0}");
    EXPECT_EQ(r.status, 0);
}

}  // namespace
