// Time of a full repaint of the navigator dialog (its 14 controls and its
// own surface) on the headless desktop, through USER and GDI as a WM_PAINT
// after an invalidation does it.
//
// With --desktop, on the layer's own Windows screen (of 640x480 unless a
// size is given) instead: a full repaint of the screen with the navigator
// on it (its client area and controls, its frame and caption through
// WM_NCPAINT, the whole screen composed and handed to the host), the
// composing alone, and a move of the navigator by 16 pixels and back (with
// what the screen composes again for each, against its size).
// Usage: front_repaint_bench [--desktop[=WxH]] PATH-TO-zepko LIST [REPAINTS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "drive_session.h"
#include "headless_desktop.h"
#include "host/command_line.h"
#include "inspect.h"
#include "nonclient.h"
#include "program_args.h"
#include "screen_desktop.h"
#include "task.h"
#include "user.h"
#include "windows.h"

namespace {

// Mean and best of runs of f, in milliseconds.
void Time(const char* what, int runs, const std::function<void()>& f) {
    double best = 1e9, total = 0;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, ms);
        total += ms;
    }
    std::printf("%s: mean %.3f ms, best %.3f ms (%d runs)\n", what, total / runs, best, runs);
}

void ScreenFigures(win::ScreenDesktop& screen, win::Window& w, int runs, const std::function<void()>& repaint) {
    std::printf("screen %dx%d, the navigator %dx%d with its frame\n", screen.screen_width(), screen.screen_height(),
                w.surface.width, w.surface.height);
    Time("full repaint of the screen with the navigator", runs, [&] {
        repaint();
        w.frame_stale = true;
        win::PresentPending();
        screen.damage_all();
        screen.flush();
    });
    Time("composing the whole screen", runs, [&] {
        screen.damage_all();
        screen.flush();
    });
    screen.take_composed();
    int step = 16;
    Time("moving the navigator by 16 pixels and back", runs, [&] {
        const RECT f = win::WindowFrame(w);
        const int width = f.right - f.left, height = f.bottom - f.top;
        step = -step;
        screen.move_window(w.desktop_id, win::DesktopRect{f.left + step, f.top, width, height});
        screen.flush();
        screen.move_window(w.desktop_id, win::DesktopRect{f.left, f.top, width, height});
        screen.flush();
    });
    std::printf("a move composes %.2f screens (the new place and what it uncovers)\n",
                static_cast<double>(screen.take_composed()) /
                    (2.0 * runs * screen.screen_width() * screen.screen_height()));
}

}  // namespace

int main(int argc, char** argv) {
    // --desktop[=WxH] first, as zepko takes it.
    int screen_w = front::kDesktopScreenWidth, screen_h = front::kDesktopScreenHeight;
    std::string error;
    host::CommandLine line;
    bool ok = host::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), {{"--desktop", true, true}},
                                       line, error);
    const bool on_screen = ok && !line.options.empty();
    if (on_screen && !line.options[0].second.empty())
        ok = front::ParseScreenSize("--desktop", line.options[0].second, screen_w, screen_h, error);
    if (on_screen) {
        --argc;
        ++argv;
    }
    if (argc < 3 || !ok) {
        std::fprintf(stderr, "usage: %s [--desktop[=WxH]] PATH-TO-zepko LIST [REPAINTS]\n", argv[0]);
        return 64;
    }
    const int repaints = argc > 3 ? std::max(1, std::atoi(argv[3])) : 500;
    char locks[] = "/tmp/zepko-bench-XXXXXX";
    if (!mkdtemp(locks)) return 1;

    front::HeadlessDesktop desktop(on_screen ? screen_w : 1024, on_screen ? screen_h : 768);
    std::unique_ptr<win::ScreenDesktop> screen;
    if (on_screen) screen = std::make_unique<win::ScreenDesktop>(desktop, screen_w, screen_h);
    std::istringstream no_commands;
    std::ostringstream answers;
    front::DriveSession session(desktop, no_commands, answers, screen ? screen->host_window() : 0);
    bool measured = false;
    desktop.set_idle_hook([&] {
        if (!measured) {
            measured = true;
            HWND dialog = 0;
            size_t controls = 0;
            for (const win::WindowInfo& w : win::TopLevelWindows()) {
                const size_t n = win::ChildControls(w.hwnd).size();
                if (w.visible && n > controls) {
                    dialog = w.hwnd;
                    controls = n;
                }
            }
            if (!dialog) {
                std::fprintf(stderr, "no dialog to repaint\n");
            } else {
                auto repaint = [&] {
                    InvalidateRect(dialog, nullptr, TRUE);
                    UpdateWindow(dialog);
                    for (const win::ControlInfo& c : win::ChildControls(dialog)) {
                        InvalidateRect(c.hwnd, nullptr, TRUE);
                        UpdateWindow(c.hwnd);
                    }
                };
                // Paint over the surface first: after one repaint nothing of
                // it may be left, or the figure measures no painting at all.
                win::Window* w = win::FindWindow(dialog);
                std::fill(w->surface.pixels.begin(), w->surface.pixels.end(), 0x00FF00FFu);
                repaint();  // also renders and caches the glyphs
                if (screen) {
                    w->frame_stale = true;
                    win::RefreshNonClientAreas();
                }
                if (std::count(w->surface.pixels.begin(), w->surface.pixels.end(), 0x00FF00FFu) != 0) {
                    std::fprintf(stderr, "the repaint left pixels unpainted\n");
                    std::exit(1);
                }
                if (screen) {
                    ScreenFigures(*screen, *w, repaints, repaint);
                } else {
                    Time(("full repaint of a dialog of " + std::to_string(controls) + " controls").c_str(), repaints,
                         repaint);
                }
            }
        }
        session.idle();
    });
    win::TaskOptions options;
    options.program_path = argv[1];
    options.command_line = argv[2];
    options.lock_dir = locks;
    win::RunTask(screen ? static_cast<win::Desktop&>(*screen) : desktop, win::ProgramImage, options);
    rmdir(locks);
    return measured ? 0 : 1;
}
