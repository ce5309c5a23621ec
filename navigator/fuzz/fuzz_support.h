// What the navigator's fuzz targets share: a scratch directory per process
// whose files are rewritten for each input, a task started afresh for each
// input, the program's data put back to its start values, and a desktop that
// ends every modal loop that would wait for a user.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless_desktop.h"
#include "host/dos_path.h"
#include "inspect.h"
#include "kernel.h"
#include "zepko.h"

namespace fuzz {

// A broken promise: names the line of the check, then stops the run.
inline void fail(const char* file, int line) {
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}
#define FUZZ_CHECK(ok) ((ok) ? (void)0 : ::fuzz::fail(__FILE__, __LINE__))

class Scratch {
public:
    explicit Scratch(const char* name) {
        std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
    }
    const std::string& dir() const { return dir_; }
    // Writes (or rewrites) a file of the scratch directory; its host path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string path = dir_ + "/" + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }

private:
    std::string dir_;
};

inline std::string DosPath(const std::string& host_path) { return host::dos_path_of(host_path); }

// A task whose program file is dir/zepko (so its settings file is
// dir/ZEPKO.INI), with its instance lock in dir.
inline void StartTask(const std::string& dir) {
    win::TaskStart start;
    start.program_path = dir + "/zepko";
    start.lock_dir = dir;
    win::KernelStart(start);
    TASKINFO info{};
    FUZZ_CHECK(InitTask(&info));
    InstanceHandle = info.hInstance;
}

// The program's data as it is when the program starts.
inline void ResetProgramState() {
    SelectedCategory = 0xFF;
    SelectedInt = kNoInt;
    CurrentEntryPosition = kNoPosition;
    NavigatorDialog = 0;
    ColourStackDepth = 0;
    BusyCount = 0;
    MatchCount = 0;
    AllowWildcards.State = 1;
    IgnoreCase.State = 1;
    FileClose();
    ResetIndex();
    InitIndexMemory();
}

// The headless desktop of zepko-drive, whose idle hook answers every message
// box with Enter and ends every other dialog as soon as the program waits
// for input.
class ClosingDesktop : public front::HeadlessDesktop {
public:
    ClosingDesktop() : HeadlessDesktop(640, 480) { set_idle_hook([this] { close_modal_windows(); }); }

private:
    void close_modal_windows() {
        for (const win::WindowInfo& w : win::TopLevelWindows()) {
            if (w.class_name == "messagebox" && w.desktop_id) {
                win::DesktopEvent e;
                e.kind = win::DesktopEvent::Kind::key_down;
                e.window = w.desktop_id;
                e.virtual_key = VK_RETURN;
                queue(e);
                e.kind = win::DesktopEvent::Kind::key_up;
                queue(e);
                return;
            }
        }
        for (const win::WindowInfo& w : win::TopLevelWindows()) {
            if (w.class_name != "dialog") continue;
            EndDialog(w.hwnd, 0);
            PostMessage(w.hwnd, WM_NULL, 0, 0);
        }
    }
};

}  // namespace fuzz
