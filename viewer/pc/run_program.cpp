// Running a program on the PC: power on, the program's entry, power off.
#include <vector>

#include "machine.h"

namespace pc {

int run_program(Console& console, const MachineOptions& options, ProgramEntry program) {
    power_on(console, options);
    std::vector<char> arg0(options.program_path.begin(), options.program_path.end());
    arg0.push_back('\0');
    char* argv[] = {arg0.data(), nullptr};
    int status = run_guarded([&] { return program(1, argv); });
    present();
    power_off();
    return status;
}

}  // namespace pc
