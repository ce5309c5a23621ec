// Power-on and the run of the one DOS program.
#pragma once
#include <cstdint>
#include <string>

#include "console.h"

namespace pc {

struct MachineOptions {
    uint16_t dos_version = 0x0616;  // 6.22
    std::string program_path;       // the program's own DOS path, argument 0
};

// Powers the PC on for the console (memory cleared, BIOS data area filled
// from the console's screen size, video mode 3 or 7), runs dos_main with the
// program path as argument 0 and returns the program's exit status, whether
// it returned from dos_main or called dos::exit.
int run_program(Console& console, const MachineOptions& options);

// The host path of the running program file as a DOS path ("C:\..."):
// a drive letter names the host's root.
std::string host_to_dos_path(const std::string& host_path);

}  // namespace pc
