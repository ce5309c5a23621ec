// Kept apart from the rest of the machine so that code which only powers the
// PC on (the unit tests) does not need a dos_main.
#include <vector>

#include "dos.h"
#include "machine.h"

namespace pc {

int run_program(Console& console, const MachineOptions& options) {
    power_on(console, options);
    std::vector<char> arg0(options.program_path.begin(), options.program_path.end());
    arg0.push_back('\0');
    char* argv[] = {arg0.data(), nullptr};
    int status = run_guarded([&] { return dos_main(1, argv); });
    present();
    power_off();
    return status;
}

}  // namespace pc
