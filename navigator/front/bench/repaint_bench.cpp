// Time of a full repaint of the navigator dialog (its 14 controls and its
// own surface) on the headless desktop, through USER and GDI as a WM_PAINT
// after an invalidation does it.
// Usage: front_repaint_bench PATH-TO-zepko LIST [REPAINTS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

#include "drive_session.h"
#include "headless_desktop.h"
#include "inspect.h"
#include "task.h"
#include "user.h"
#include "windows.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PATH-TO-zepko LIST [REPAINTS]\n", argv[0]);
        return 64;
    }
    const int repaints = argc > 3 ? std::max(1, std::atoi(argv[3])) : 500;
    char locks[] = "/tmp/zepko-bench-XXXXXX";
    if (!mkdtemp(locks)) return 1;

    front::HeadlessDesktop desktop(1024, 768);
    std::istringstream no_commands;
    std::ostringstream answers;
    front::DriveSession session(desktop, no_commands, answers);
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
                if (std::count(w->surface.pixels.begin(), w->surface.pixels.end(), 0x00FF00FFu) != 0) {
                    std::fprintf(stderr, "the repaint left pixels unpainted\n");
                    std::exit(1);
                }
                double best = 1e9, total = 0;
                for (int i = 0; i < repaints; ++i) {
                    const auto t0 = std::chrono::steady_clock::now();
                    repaint();
                    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                    best = std::min(best, ms);
                    total += ms;
                }
                std::printf("full repaint of a dialog of %zu controls: mean %.3f ms, best %.3f ms (%d repaints)\n",
                            controls, total / repaints, best, repaints);
            }
        }
        session.idle();
    });
    win::TaskOptions options;
    options.program_path = argv[1];
    options.command_line = argv[2];
    options.lock_dir = locks;
    win::RunTask(desktop, win::ProgramImage, options);
    rmdir(locks);
    return measured ? 0 : 1;
}
