// Times on the layer's own Windows screen (zepko-drive --desktop) with the
// navigator on it: a full repaint of the screen (the navigator's client
// area and controls through WM_PAINT, its frame and caption through
// WM_NCPAINT, the whole screen composed and handed to the host), the
// composing alone, and a move of the navigator by 16 pixels and back (what
// the screen composes again for each, against its size).
// Usage: front_screen_repaint_bench PATH-TO-zepko LIST [REPAINTS] [WxH]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "drive_session.h"
#include "headless_desktop.h"
#include "inspect.h"
#include "nonclient.h"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH-TO-zepko LIST [REPAINTS] [WxH]\n", argv[0]);
        return 64;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 500;
    int width = 640, height = 480;
    if (argc > 4 && std::sscanf(argv[4], "%dx%d", &width, &height) != 2) return 64;
    char locks[] = "/tmp/zepko-bench-XXXXXX";
    if (!mkdtemp(locks)) return 1;

    front::HeadlessDesktop host(width, height);
    win::ScreenDesktop screen(host, width, height);
    std::istringstream no_commands;
    std::ostringstream answers;
    front::DriveSession session(host, no_commands, answers, screen.host_window());
    bool measured = false;
    host.set_idle_hook([&] {
        if (!measured) {
            measured = true;
            HWND dialog = 0;
            for (const win::WindowInfo& w : win::TopLevelWindows())
                if (w.visible && w.class_name == "dialog") dialog = w.hwnd;
            if (!dialog) {
                std::fprintf(stderr, "no navigator on the screen\n");
                std::exit(1);
            }
            win::Window* w = win::FindWindow(dialog);
            auto repaint = [&] {
                InvalidateRect(dialog, nullptr, TRUE);
                UpdateWindow(dialog);
                for (const win::ControlInfo& c : win::ChildControls(dialog)) {
                    InvalidateRect(c.hwnd, nullptr, TRUE);
                    UpdateWindow(c.hwnd);
                }
                w->frame_stale = true;
                win::PresentPending();
                screen.damage_all();
                screen.flush();
            };
            // Paint over the navigator's surface first: after one repaint
            // nothing of it may be left, or the figure measures nothing.
            std::fill(w->surface.pixels.begin(), w->surface.pixels.end(), 0x00FF00FFu);
            repaint();
            if (std::count(w->surface.pixels.begin(), w->surface.pixels.end(), 0x00FF00FFu) != 0) {
                std::fprintf(stderr, "the repaint left pixels unpainted\n");
                std::exit(1);
            }
            std::printf("screen %dx%d, navigator %dx%d with its frame\n", width, height, w->surface.width,
                        w->surface.height);
            Time("full repaint of the screen with the navigator", runs, repaint);
            Time("composing the whole screen", runs, [&] {
                screen.damage_all();
                screen.flush();
            });
            screen.take_composed();
            const uint32_t id = w->desktop_id;
            int step = 16;
            Time("moving the navigator by 16 pixels", runs, [&] {
                RECT f = win::WindowFrame(*w);
                step = -step;
                screen.move_window(id, win::DesktopRect{f.left + step, f.top, f.right - f.left, f.bottom - f.top});
                screen.flush();
                screen.move_window(id, win::DesktopRect{f.left, f.top, f.right - f.left, f.bottom - f.top});
                screen.flush();
            });
            std::printf("a move composes %.2f screens (the new place and what it uncovers)\n",
                        static_cast<double>(screen.take_composed()) / (2.0 * runs * width * height));
        }
        session.idle();
    });
    win::TaskOptions options;
    options.program_path = argv[1];
    options.command_line = argv[2];
    options.lock_dir = locks;
    win::RunTask(screen, win::ProgramImage, options);
    rmdir(locks);
    return measured ? 0 : 1;
}
