// vektab [FOLDER]: the viewer on the emulated PC in this terminal. Argument
// 0 of the program is the full path, as DOS sees it (C:\ and the host path),
// of a program file in the folder it runs in (terminal_args.h), so that it
// finds its configuration and list files next to itself.
#include <cstdio>
#include <string>

#include "dos_main.h"
#include "machine.h"
#include "terminal.h"
#include "terminal_args.h"

int main(int argc, char** argv) {
    pc::MachineOptions options;
    if (int status; !front::terminal_args(argc, argv, options.program_path, status)) return status;
    front::Terminal terminal;
    std::string error;
    if (int failed = terminal.start(error)) {
        std::fprintf(stderr, "vektab: %s\n", error.c_str());
        return failed;
    }
    // An exception out of the run (the host out of memory) goes to the
    // terminal's terminate handler, which gives the terminal back.
    int status = pc::run_program(terminal, options, dos_main);
    terminal.stop();
    return status & 0xFF;
}
