#include "sdl_desktop.h"

#include <gtest/gtest.h>

#include "windows.h"

namespace front {
namespace {

TEST(SdlDesktop, ScaleFollowsTheDisplayOrTheSetting) {
    struct Case {
        const char* setting;
        float dpi;
        double scale;
    };
    const Case cases[] = {
        {nullptr, 96, 1.0},  {nullptr, 0, 1.0},   {nullptr, 72, 1.0},  {nullptr, 144, 1.5},
        {nullptr, 192, 2.0}, {nullptr, 120, 1.25}, {"2", 96, 2.0},      {"1.5", 300, 1.5},
        {"0.5", 96, 1.0},    {"junk", 192, 2.0},  {"", 96, 1.0},       {nullptr, 5000, 8.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ChooseScale(c.setting, c.dpi), c.scale) << (c.setting ? c.setting : "-") << " " << c.dpi;
}

TEST(SdlDesktop, KeysBecomeVirtualKeys) {
    struct Case {
        SDL_Keycode key;
        int vk;
    };
    const Case cases[] = {{SDLK_a, 'A'},          {SDLK_z, 'Z'},          {SDLK_5, '5'},          {SDLK_F1, VK_F1},
                          {SDLK_F12, VK_F1 + 11}, {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
                          {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_TAB, VK_TAB},
                          {SDLK_SLASH, 0xBF},     {SDLK_LSHIFT, 0},       {SDLK_CAPSLOCK, 0}};
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.key), c.vk) << SDL_GetKeyName(c.key);
}

}  // namespace
}  // namespace front
