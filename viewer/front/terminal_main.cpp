// vektab [FOLDER]: the viewer on the emulated PC in this terminal. Argument
// 0 of the program is the full path, as DOS sees it (C:\ and the host path),
// of a program file in the folder it runs in (terminal_args.h), so that it
// finds its configuration and list files next to itself.
#include <cstdio>
#include <exception>
#include <string>

#include "machine.h"
#include "terminal.h"
#include "terminal_args.h"

int main(int argc, char** argv) {
    pc::MachineOptions options;
    if (int status; !front::terminal_args(argc, argv, options.program_path, status)) return status;
    front::Terminal terminal;
    std::string error;
    if (!terminal.start(error)) {
        std::fprintf(stderr, "vektab: %s\n", error.c_str());
        return 1;
    }
    int status;
    try {
        status = pc::run_program(terminal, options);
    } catch (const std::exception& e) {
        terminal.stop();
        std::fprintf(stderr, "vektab: %s\n", e.what());
        return 70;
    }
    terminal.stop();
    return status & 0xFF;
}
