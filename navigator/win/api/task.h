// The loader: how a front end starts the program on the layer. The program
// provides its image (entry points and resources); the front end provides the
// desktop. A front end includes this header and the desktop, never the
// program's own headers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "desktop.h"

namespace win {

// One resource of the program file, in the Windows 3.x resource formats
// (an icon is a DIB: BITMAPINFOHEADER, 16-colour palette, XOR and AND masks).
struct ResourceEntry {
    uint16_t type;      // RT_ICON 3, RT_GROUP_ICON 14, ...
    const char* name;   // "ZEPKO___", or null with id set
    uint16_t id;
    const uint8_t* data;
    size_t size;
};

constexpr uint16_t RT_ICON = 3;
constexpr uint16_t RT_GROUP_ICON = 14;
constexpr uint16_t RT_NAMETABLE = 15;

struct TaskImage {
    void (*task_entry)();      // the Windows entry: InitTask and on; ends through DOS 4Ch
    void (*dos_stub_entry)();  // what runs when there is no Windows (no display)
    const ResourceEntry* resources;  // ended by an entry with data == nullptr
};

// The program's image, defined by the program.
extern const TaskImage ProgramImage;

// Ends the task with an exit code: DOS function 4Ch throws it, and so may a
// driver's idle hook (the desktop's wait for input); RunTask catches it.
struct TaskExit {
    int code;
};

struct TaskOptions {
    std::string program_path;  // host path of the program file (its module record holds the DOS form)
    std::string command_line;  // the command tail
    bool windows_present = true;  // false: no display, the DOS stub runs
    int show_state = 1;        // SW_SHOWNORMAL

    // What the 16-bit loader would have decided. The stack offset (SP) the
    // task starts with is what its start-up guard looks at; 0 takes it from
    // the environment variable WIN16_STACK_OFFSET (for instance 0x4FFE), else
    // a normal 0x1FFE. The stack limit is what InitTask reports; 0 takes
    // WIN16_STACK_LIMIT, else 0x0A00 (a limit above 0xFEFF makes the
    // program's own start-up check fail).
    uint16_t stack_offset = 0;
    uint16_t stack_limit = 0;
    // Where the single-instance locks live; empty: WIN16_LOCK_DIR, else
    // $XDG_RUNTIME_DIR when it is private to the user, else win16-<uid> in
    // $TMPDIR or /tmp when that is (made) private to the user, else nowhere:
    // the task runs without the check. Two tasks of the same program file
    // (same absolute path) using the same directory see each other.
    std::string lock_dir;
    // Receives what the task writes to standard output (DOS function 09h);
    // null: the process's standard output.
    std::function<void(const char*, size_t)> standard_output;
    // Told once, when InitTask has looked at the single-instance lock:
    // whether another instance holds it, and the lock file's path (in the
    // per-user lock folder). Not told when the task runs without a lock.
    // A front end may use it to reach the running instance.
    std::function<void(bool another_runs, const std::string& lock_path)> instance_lock;
};

// Runs the program to its end and returns its exit code (what it passed to
// DOS function 4Ch, or 0 when its entry returned).
int RunTask(Desktop& desktop, const TaskImage& image, const TaskOptions& options);

}  // namespace win
