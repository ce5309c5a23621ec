// vektab: the viewer on the emulated PC in this terminal. Argument 0 of the
// program is its own full path as DOS sees it (C:\ and the host path), so
// that it finds its configuration and list files next to itself.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "host/dos_path.h"
#include "machine.h"
#include "terminal.h"

namespace {

std::string own_dos_path(const char* argv0) {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return host::dos_path_of(std::string(buf, static_cast<size_t>(n)));
    char real[PATH_MAX];
    if (argv0 && ::realpath(argv0, real)) return host::dos_path_of(real);
    return host::dos_path_of(argv0 ? argv0 : "vektab");
}

}  // namespace

int main(int, char** argv) {
    front::Terminal terminal;
    std::string error;
    if (int failed = terminal.start(error)) {
        std::fprintf(stderr, "vektab: %s\n", error.c_str());
        return failed;
    }
    pc::MachineOptions options;
    options.program_path = own_dos_path(argv[0]);
    // An exception out of the run (the host out of memory) goes to the
    // terminal's terminate handler, which gives the terminal back.
    int status = pc::run_program(terminal, options);
    terminal.stop();
    return status & 0xFF;
}
