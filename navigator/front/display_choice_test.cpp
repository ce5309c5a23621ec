/*
 * Checks the choice of display drivers and the wording of the failure message. The first test runs
 * a table of environments through ChooseDisplay and compares both fields of the result. The second
 * hands ChooseDisplay's result straight to NoDisplayMessage, so it depends on the wording of tried
 * as well.
 */
#include "display_choice.h"

#include <gtest/gtest.h>

namespace front {
namespace {

TEST(DisplayChoice, TriesTheDisplaysTheEnvironmentNames) {
    // Inputs come first, in the order ChooseDisplay takes them, then the expected results; a null
    // input stands for a variable that is not set.
    struct Case {
        const char *display, *wayland, *runtime;
        const char *drivers, *tried;
    };
    const Case cases[] = {
        {nullptr, nullptr, "/run/user/1", "", ""},
        {"", "", "/run/user/1", "", ""},
        {":0", nullptr, nullptr, "x11", "DISPLAY=:0"},
        {nullptr, "wayland-0", "/run/user/1", "wayland", "WAYLAND_DISPLAY=wayland-0"},
        {":1", "wayland-0", "/run/user/1", "x11,wayland", "DISPLAY=:1 or WAYLAND_DISPLAY=wayland-0"},
        // Without the runtime folder a relative Wayland name reaches nothing
        // (and the client library would complain on standard error).
        {nullptr, "wayland-0", nullptr, "", "WAYLAND_DISPLAY=wayland-0 (XDG_RUNTIME_DIR is not set)"},
        {":0", "wayland-0", "", "x11", "DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0 (XDG_RUNTIME_DIR is not set)"},
        {nullptr, "/run/w/socket", nullptr, "wayland", "WAYLAND_DISPLAY=/run/w/socket"},
        // What a message shows of a value is printable.
        {"\x1b[2J:0\n", nullptr, nullptr, "x11", "DISPLAY=?[2J:0?"},
    };
    for (const Case& c : cases) {
        const DisplayChoice d = ChooseDisplay(c.display, c.wayland, c.runtime);
        // The rows have no names, so the expected tried text tells which one failed.
        EXPECT_EQ(d.drivers, c.drivers) << c.tried;
        EXPECT_EQ(d.tried, c.tried);
    }
}

TEST(DisplayChoice, TheMessageSaysWhatWasTried) {
    EXPECT_EQ(NoDisplayMessage(ChooseDisplay(nullptr, nullptr, nullptr), ""),
              "zepko: no X11 or Wayland display could be opened: neither DISPLAY nor WAYLAND_DISPLAY names one");
    EXPECT_EQ(NoDisplayMessage(ChooseDisplay(":4711", nullptr, nullptr), "x11 not available"),
              "zepko: no X11 or Wayland display could be opened at DISPLAY=:4711 (x11 not available)");
    // The line break is dropped and no blank takes its place, hence "twolines".
    EXPECT_EQ(NoDisplayMessage(ChooseDisplay(":4711", nullptr, nullptr), "two\nlines"),
              "zepko: no X11 or Wayland display could be opened at DISPLAY=:4711 (twolines)");
}

}  // namespace
}  // namespace front
