// Running the navigator in this process on the headless desktop with a
// walker as its user, over a list in a scratch directory, and the memory
// figures the walk watches.
#pragma once
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WALK_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WALK_UNDER_ASAN 1
#endif
#ifdef WALK_UNDER_ASAN
// The address sanitizer's own count (its allocator is not malloc's); declared
// here since not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif
#include <cstddef>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_desktop.h"
#include "inspect.h"
#include "kernel.h"
#include "list_model.h"
#include "task.h"
#include "walker.h"

namespace soak {

// Heap bytes the process holds now.
inline size_t HeapBytes() {
#ifdef WALK_UNDER_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A scratch directory holding the program file's place (zepko), its settings
// file and the instance lock; removed at the end.
class Scratch {
public:
    Scratch() {
        char pattern[] = "/tmp/zepko-walk-XXXXXX";
        if (::mkdtemp(pattern)) dir_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

// Runs the navigator with command line `command_line` and the program file
// dir/zepko until it ends; the walker is its user.
inline int RunNavigator(const std::string& dir, const std::string& command_line, front::HeadlessDesktop& desktop,
                        Walker& walker) {
    desktop.set_idle_hook([&] { walker.idle(); });
    win::TaskOptions options;
    options.program_path = dir + "/zepko";
    options.command_line = command_line;
    options.lock_dir = dir;
    options.standard_output = [](const char*, size_t) {};
    return win::RunTask(desktop, win::ProgramImage, options);
}

}  // namespace soak
