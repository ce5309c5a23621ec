// The front ends' own options for the layer's Windows screen: --desktop of
// both, its size, and the whole factor the screen is shown at.
#include <gtest/gtest.h>

#include "program_args.h"

namespace {

TEST(DesktopOption, TakesASizeOrTheDefault) {
    struct Case {
        const char* arg;
        bool is_option;
        int w, h;
        bool error;
    } cases[] = {
        {"--desktop", true, 640, 480, false},
        {"--desktop=800x600", true, 800, 600, false},
        {"--desktop=1024X768", true, 1024, 768, false},
        {"--desktop=100x100", true, 640, 480, true},
        {"--desktop=800", true, 640, 480, true},
        {"--desktop=", true, 640, 480, true},
        {"--desktops", false, 0, 0, false},
        {"LIST", false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        int w = 0, h = 0;
        std::string error;
        EXPECT_EQ(front::ParseDesktopOption(c.arg, w, h, error), c.is_option);
        EXPECT_EQ(!error.empty(), c.error) << error;
        if (c.is_option && !c.error) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        }
    }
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
    ASSERT_TRUE(front::ParseDriveArgs({"--screen", "800x600"}, a, error));
    EXPECT_FALSE(a.desktop);
}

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
