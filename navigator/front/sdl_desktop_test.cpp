/*
 * Tables of cases pin down the free functions behind the desktop: the choice of scale, the limit
 * the screen puts on it, the reading of the DPI and the mapping of keys. No SdlDesktop is
 * constructed, so no case needs a display.
 */
#include "sdl_desktop.h"

#include <gtest/gtest.h>

#include "windows.h"
#include "x11_desktop.h"

namespace front {
namespace {

TEST(SdlDesktop, ScaleFollowsTheDisplayOrTheSetting) {
    struct Case {
        const char* setting;
        float dpi;
        double scale;
    };
    // A setting outside 1 to 8, or not a number, gives way to the DPI: "junk" at 192 yields 2. 72
    // DPI rounds to 0.75 and is raised to 1; 5000 is cut to 8.
    const Case cases[] = {
        {nullptr, 96, 1.0},  {nullptr, 0, 1.0},   {nullptr, 72, 1.0},  {nullptr, 144, 1.5},
        {nullptr, 192, 2.0}, {nullptr, 120, 1.25}, {"2", 96, 2.0},      {"1.5", 300, 1.5},
        {"0.5", 96, 1.0},    {"junk", 192, 2.0},  {"", 96, 1.0},       {nullptr, 5000, 8.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ChooseScale(c.setting, c.dpi), c.scale) << (c.setting ? c.setting : "-") << " " << c.dpi;
}

TEST(SdlDesktop, TheScaleLeavesTheLayerAScreenOfAtLeast640By480) {
    struct Case {
        double wanted;
        int w, h;
        double scale;
    };
    // The tighter side decides: 2560x1600 allows 4 across but 3.33 down, so 4 drops to 3.25. A
    // scale that fits keeps its odd value, as 1.3 does; 320x200 still gets 1.
    const Case cases[] = {
        {2.0, 2560, 1600, 2.0},   {4.0, 2560, 1600, 3.25}, {4.0, 1600, 1200, 2.5}, {3.0, 1920, 1080, 2.25},
        {1.5, 1280, 720, 1.5},    {2.0, 1280, 720, 1.5},   {2.0, 800, 600, 1.25},  {2.0, 640, 480, 1.0},
        {1.0, 320, 200, 1.0},     {1.3, 1024, 768, 1.3},   {1.7, 1024, 768, 1.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FitScale(c.wanted, c.w, c.h), c.scale) << c.wanted << " on " << c.w << "x" << c.h;
}

TEST(SdlDesktop, TheDesktopsDpiIsReadFromItsResources) {
    struct Case {
        const char* resources;
        float dpi;
    };
    // 0 means no usable value, on which SdlDesktop turns to the monitor's DPI.
    const Case cases[] = {
        {"Xft.dpi:\t192\n", 192},
        {"Xcursor.size:\t24\nXft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
        {"Xft.dpi: 120.5", 120.5f},
        {"", 0},
        {"Xft.dpi:\tjunk\n", 0},
        {"MyXft.dpi:\t300\n", 0},
        {"Xft.dpi:\t-96\n", 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(XftDpiOf(c.resources), c.dpi) << c.resources;
}

TEST(SdlDesktop, KeysBecomeVirtualKeys) {
    struct Case {
        SDL_Keycode key;
        int vk;
    };
    // A key mapped to 0 yields no key event; Shift still travels as a flag on the other events.
    const Case cases[] = {{SDLK_a, 'A'},          {SDLK_z, 'Z'},          {SDLK_5, '5'},          {SDLK_F1, VK_F1},
                          {SDLK_F12, VK_F1 + 11}, {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
                          {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_TAB, VK_TAB},
                          {SDLK_SLASH, 0xBF},     {SDLK_LSHIFT, 0},       {SDLK_CAPSLOCK, 0}};
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.key), c.vk) << SDL_GetKeyName(c.key);
}

}  // namespace
}  // namespace front
