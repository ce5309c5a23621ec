// The loader: starts the program's image on the layer and runs it to its end.
// With no display the program file's DOS part runs instead of the Windows
// entry. Either way DOS function 4Ch ends the task; its code is the result.
#include <cstdlib>

#include "kernel.h"
#include "task.h"
#include "user.h"

namespace win {
namespace {

WORD from_env(WORD given, const char* name, WORD fallback) {
    if (given) return given;
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    unsigned long n = std::strtoul(v, &end, 0);
    return (*end || n > 0xFFFF) ? fallback : static_cast<WORD>(n);
}

// Leaves the layer clean on every way out of the task, exceptions included.
struct Session {
    bool user = false;
    ~Session() {
        if (user) UserEnd();
        KernelEnd();
    }
};

}  // namespace

int RunTask(Desktop& desktop, const TaskImage& image, const TaskOptions& options) {
    TaskStart start;
    start.program_path = options.program_path;
    start.command_line = options.command_line;
    start.show_state = options.show_state;
    start.stack_offset = from_env(options.stack_offset, "WIN16_STACK_OFFSET", 0x1FFE);
    start.stack_limit = from_env(options.stack_limit, "WIN16_STACK_LIMIT", 0x0A00);
    start.lock_dir = options.lock_dir;
    start.standard_output = options.standard_output;
    start.instance_lock = options.instance_lock;

    Session session;
    KernelStart(start);
    void (*entry)() = options.windows_present ? image.task_entry : image.dos_stub_entry;
    if (options.windows_present) {
        UserStart(desktop, image.resources);
        session.user = true;
    }
    if (!entry) return 0;
    try {
        entry();
    } catch (const TaskExit& exit) {
        return exit.code & 0xFF;
    }
    return 0;
}

}  // namespace win
