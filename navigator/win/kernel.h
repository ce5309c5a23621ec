// Inside the layer: KERNEL's own state beyond the program's interface (the
// task start, selector-addressed segments, DOS file handles) and the debug
// settings that drivers and tests may use. Never used by the program.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "task.h"
#include "windows.h"

namespace win {

// What the loader tells KERNEL about the task it starts.
struct TaskStart {
    std::string program_path;  // host path of the program file
    std::string command_line;
    int show_state = SW_SHOWNORMAL;
    WORD stack_offset = 0;  // SP at entry
    WORD stack_limit = 0;   // what InitTask reports as the lowest usable stack offset
    std::string lock_dir;   // where the single-instance locks live
    // Where DOS function 09h writes; null: the process's standard output.
    std::function<void(const char*, size_t)> standard_output;
    // Told what InitTask found of the single-instance lock (see TaskOptions).
    std::function<void(bool another_runs, const std::string& lock_path)> instance_lock;
};

// Sets up the task and module databases and the instance's data segment.
void KernelStart(const TaskStart& start);
// Releases everything of the task: its instance lock, its open DOS files,
// its global memory and its segments.
void KernelEnd();

// A zero-filled segment addressed by selector (at most 64 KiB; MAKELP may
// read a word at any offset of it). 0 when none is left.
WORD AllocSelector(size_t size);
void FreeSelector(WORD selector);

// The module's own name (the program file's name without its extension, in
// capitals), for the instance lock and the window manager.
const std::string& ModuleName();

// Global memory debugging. With move-on-unlock on, every movable block moves
// to a new address each time its lock count drops to 0, so a pointer kept past
// GlobalUnlock points to freed memory (caught by the address sanitizer). Also
// switched on by the environment variable WIN16_MOVE_UNLOCKED=1 at task start.
void SetMoveOnUnlock(bool on);
// Total bytes of global memory the task may hold at once (0: no limit beyond
// the 16 MiB block limit), so that tests can make GlobalAlloc fail.
void SetGlobalMemoryLimit(size_t bytes);
size_t GlobalBlockCount();
size_t GlobalBytesInUse();
int GlobalLockCount(HGLOBAL block);  // -1 for a handle that is not a block
void FreeAllGlobalMemory();

// Standard output of the task (DOS function 09h).
void WriteStandardOutput(const char* bytes, size_t count);

// The DOS side: closes every file the task left open.
void DosCloseAll();
// The disk transfer area that find first fills (43 bytes: attribute at 15h,
// time 16h, date 18h, size 1Ah, name 1Eh).
const BYTE* DosTransferArea();

}  // namespace win
