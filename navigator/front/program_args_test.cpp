// The front ends' own options for the layer's Windows screen: --desktop of
// both, its size, and the whole factor the screen is shown at.
#include <gtest/gtest.h>

#include "program_args.h"
#include "zepko_args.h"

namespace {

// Each case puts the program's name before its words and runs ZepkoArgs on them. Options count
// only ahead of the first plain word: after LIST or after "--", --desktop is a word like the
// others. The x of a size may be a capital. 100x100, a width alone and an empty size are refused,
// and so is a longer word that merely begins with the option's name.
TEST(DesktopOption, TakesASizeOrTheDefault) {
    struct Case {
        std::vector<std::string> args;
        bool runs;  // false: zepko ends with status 64
        bool desktop;
        int w, h;
        std::vector<std::string> words;
    } cases[] = {
        {{"--desktop"}, true, true, 640, 480, {}},
        {{"--desktop", "LIST"}, true, true, 640, 480, {"LIST"}},
        {{"--desktop=800x600", "LIST"}, true, true, 800, 600, {"LIST"}},
        {{"--desktop=1024X768"}, true, true, 1024, 768, {}},
        {{"--", "--desktop"}, true, false, 0, 0, {"--desktop"}},
        {{"LIST", "--desktop"}, true, false, 0, 0, {"LIST", "--desktop"}},
        {{"LIST"}, true, false, 0, 0, {"LIST"}},
        {{"--desktop=100x100"}, false, false, 0, 0, {}},
        {{"--desktop=800"}, false, false, 0, 0, {}},
        {{"--desktop="}, false, false, 0, 0, {}},
        {{"--desktops"}, false, false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"zepko"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The pointers go into the strings of args, so args has to be complete before the first
        // one is taken. No null pointer ends the list; the count goes along instead.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        SCOPED_TRACE(front::JoinWords(c.args));
        front::ZepkoLine line;
        // Neither 0 nor 64, so the check further down shows that the call itself set the status.
        int status = -1;
        ::testing::internal::CaptureStderr();
        const bool runs = front::ZepkoArgs(static_cast<int>(argv.size()), argv.data(), line, status);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(runs, c.runs) << said;
        if (!runs) {
            EXPECT_EQ(status, 64);
            EXPECT_NE(said.find("usage: zepko"), std::string::npos) << said;
            continue;
        }
        EXPECT_EQ(line.desktop, c.desktop);
        if (c.desktop) {
            EXPECT_EQ(line.screen_width, c.w);
            EXPECT_EQ(line.screen_height, c.h);
        }
        EXPECT_EQ(line.words, c.words);
    }
}

TEST(DesktopOption, TheHelpTellsOfIt) {
    std::string help = "--help";
    std::string zepko = "zepko";
    char* argv[] = {zepko.data(), help.data()};
    front::ZepkoLine line;
    int status = -1;
    ::testing::internal::CaptureStdout();
    // Help returns false as well, as there is nothing to run, but with status 0 and its text on
    // standard output, where a refused line gives 64 and writes to standard error.
    EXPECT_FALSE(front::ZepkoArgs(2, argv, line, status));
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    EXPECT_NE(said.find("--desktop[=WxH]"), std::string::npos) << said;
}

TEST(DesktopOption, TheDriverTakesItWithItsScreenSize) {
    front::DriveArgs a;
    std::string error;
    ASSERT_TRUE(front::ParseDriveArgs({"--desktop", "LIST"}, a, error));
    EXPECT_TRUE(a.desktop);
    EXPECT_EQ(a.screen_width, 640);
    EXPECT_EQ(a.screen_height, 480);
    EXPECT_EQ(a.words, std::vector<std::string>{"LIST"});
    ASSERT_TRUE(front::ParseDriveArgs({"--screen", "800x600", "--desktop"}, a, error));
    EXPECT_EQ(a.screen_width, 800);
    // The same DriveArgs is filled again. Its desktop is still true from the call before, so the
    // next check holds only if the parser clears what an earlier line left.
    ASSERT_TRUE(front::ParseDriveArgs({"--screen", "800x600"}, a, error));
    EXPECT_FALSE(a.desktop);
    EXPECT_FALSE(front::ParseDriveArgs({"--desktop=800x600"}, a, error));
    EXPECT_EQ(error, "--desktop takes no value");
    EXPECT_FALSE(front::ParseDriveArgs({"--desktop", "--screen", "800"}, a, error));
    EXPECT_NE(error.find("--screen takes WIDTHxHEIGHT"), std::string::npos) << error;
}

// The factor is the smaller of the two whole quotients, but at least 1: for 640x480 on 1920x1080
// these are 3 and 2, so 2. One pixel can cost a step, as 1599 / 800 is 1. A setting in range wins
// even where it does not fit (3 * 480 = 1440 is more than 1080); an empty, fractional or
// out-of-range one counts as unset.
TEST(ScreenScale, IsTheLargestWholeFactorThatFits) {
    struct Case {
        const char* setting;
        int dw, dh, w, h, scale;
    } cases[] = {
        {nullptr, 1920, 1080, 640, 480, 2},
        {nullptr, 3840, 2160, 640, 480, 4},
        {nullptr, 1600, 1200, 800, 600, 2},
        {nullptr, 1599, 1200, 800, 600, 1},
        {nullptr, 800, 600, 1024, 768, 1},  // larger than the display: 1 still
        {"3", 1920, 1080, 640, 480, 3},
        {"", 1920, 1080, 640, 480, 2},
        {"9", 1920, 1080, 640, 480, 2},   // out of range: the fitting factor
        {"2.5", 1920, 1080, 640, 480, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        EXPECT_EQ(front::ScreenScale(c.setting, c.dw, c.dh, c.w, c.h), c.scale) << c.dw << "x" << c.dh;
    }
}

}  // namespace
