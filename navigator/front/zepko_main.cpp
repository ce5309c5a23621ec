// zepko: the navigator in SDL2 windows on the desktop, or with --desktop on
// the layer's own Windows screen in one SDL2 window. Without a display
// (no X11 or Wayland display, or none that SDL can open) the program file's
// DOS part runs, as it would under DOS without Windows.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "headless_desktop.h"
#include "program_args.h"
#include "screen_desktop.h"
#include "sdl_desktop.h"
#include "task.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZEPKO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEPKO_LEAK_CHECKED 1
#endif
#endif

#ifdef ZEPKO_LEAK_CHECKED
// The session bus library that SDL's video opens keeps a buffer to the end of
// the process; it is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

int main(int argc, char** argv) {
    win::TaskOptions options;
    options.program_path = front::SelfPath();
    if (options.program_path.empty()) options.program_path = argv[0];
    std::vector<std::string> words(argv + 1, argv + argc);
    // --desktop[=WxH] first: the layer's own Windows screen in one window.
    int screen_w = 0, screen_h = 0;
    std::string error;
    const bool screen_mode = !words.empty() && front::ParseDesktopOption(words[0], screen_w, screen_h, error);
    if (!error.empty()) {
        std::fprintf(stderr, "zepko: %s\n", error.c_str());
        return 64;
    }
    if (screen_mode) words.erase(words.begin());
    options.command_line = front::JoinWords(words);

    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) {
        std::unique_ptr<front::SdlDesktop> desktop;
        try {
            desktop = std::make_unique<front::SdlDesktop>();
        } catch (const front::SdlError& e) {
            std::fprintf(stderr, "zepko: no display: %s\n", e.what());
        }
        if (desktop) {
            try {
                if (screen_mode) {
                    const double display = desktop->scale();
                    desktop->set_scale(front::ScreenScale(std::getenv("ZEPKO_SCALE"),
                                                          static_cast<int>(desktop->screen_width() * display),
                                                          static_cast<int>(desktop->screen_height() * display),
                                                          screen_w, screen_h));
                    win::ScreenDesktop screen(*desktop, screen_w, screen_h);
                    return win::RunTask(screen, win::ProgramImage, options);
                }
                return win::RunTask(*desktop, win::ProgramImage, options);
            } catch (const front::SdlError& e) {
                std::fprintf(stderr, "zepko: %s\n", e.what());
                return 3;
            }
        }
    }
    front::HeadlessDesktop none(640, 480);
    options.windows_present = false;
    return win::RunTask(none, win::ProgramImage, options);
}
