// zepko: the navigator in SDL2 windows on the desktop, or with --desktop on
// the layer's own Windows screen in one SDL2 window. Without a display
// (no X11 or Wayland display, or none that SDL can open) the program file's
// DOS part runs, as it would under DOS without Windows, and one line on
// standard error says which display was looked for.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sysexits.h>
#include <vector>

#include "display_choice.h"
#include "headless_desktop.h"
#include "program_args.h"
#include "raise_requests.h"
#include "screen_desktop.h"
#include "sdl_desktop.h"
#include "task.h"
#include "zepko_args.h"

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
// Standard error is the program's (tests read it): no table of the
// suppressions used at the end.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

int main(int argc, char** argv) {
    front::ZepkoLine line;
    if (int status; !front::ZepkoArgs(argc, argv, line, status)) return status;
    const std::vector<std::string>& words = line.words;
    if (std::string hint = front::JoinPartsHint(words.empty() ? "" : words[0]); !hint.empty())
        std::fprintf(stderr, "%s\n", hint.c_str());
    win::TaskOptions options;
    options.program_path = front::SelfPath();
    if (options.program_path.empty()) options.program_path = argv[0];
    options.command_line = front::DosCommandTail(words);

    const front::DisplayChoice display =
        front::ChooseDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"));
    std::string reason;
    if (!display.drivers.empty()) {
        std::unique_ptr<front::SdlDesktop> desktop;
        try {
            desktop = std::make_unique<front::SdlDesktop>(display.drivers);
        } catch (const front::SdlError& e) {
            reason = e.reason();
        }
        if (desktop) {
            // A second start asks the running navigator to come to the front
            // (and ends as the program ends it); the first listens for that.
            std::unique_ptr<front::RaiseListener> listener;
            front::SdlDesktop& shown = *desktop;
            options.instance_lock = [&](bool another_runs, const std::string& lock_path) {
                const std::string path = front::RaiseSocketPath(lock_path);
                if (another_runs) front::AskToRaise(path);
                else listener = std::make_unique<front::RaiseListener>(path, [&shown] { shown.request_raise(); });
            };
            try {
                if (line.desktop) {
                    const double display = shown.scale();
                    shown.set_scale(front::ScreenScale(std::getenv("ZEPKO_SCALE"),
                                                       static_cast<int>(shown.screen_width() * display),
                                                       static_cast<int>(shown.screen_height() * display),
                                                       line.screen_width, line.screen_height));
                    win::ScreenDesktop screen(shown, line.screen_width, line.screen_height);
                    return win::RunTask(screen, win::ProgramImage, options);
                }
                return win::RunTask(shown, win::ProgramImage, options);
            } catch (const front::SdlError& e) {
                // A status of the front end's own, apart from the program's
                // (0, 1, 2, 3 and 255).
                std::fprintf(stderr, "zepko: %s\n", e.what());
                return EX_UNAVAILABLE;
            }
        }
    }
    std::fprintf(stderr, "%s\n", front::NoDisplayMessage(display, reason).c_str());
    front::HeadlessDesktop none(640, 480);
    options.windows_present = false;
    return win::RunTask(none, win::ProgramImage, options);
}
