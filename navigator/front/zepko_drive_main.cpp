// zepko-drive: the navigator on the headless desktop, driven by commands on
// standard input and answering in JSON on standard output (see README).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "drive_session.h"
#include "headless_desktop.h"
#include "program_args.h"
#include "task.h"

int main(int argc, char** argv) {
    front::DriveArgs args;
    std::string error;
    if (!front::ParseDriveArgs(std::vector<std::string>(argv + 1, argv + argc), args, error)) {
        std::fprintf(stderr, "zepko-drive: %s\nusage: zepko-drive [--screen WxH] [--program PATH] [ARGS...]\n",
                     error.c_str());
        return 64;
    }
    front::HeadlessDesktop desktop(args.screen_width, args.screen_height);
    front::DriveSession session(desktop, std::cin, std::cout);
    desktop.set_idle_hook([&] { session.idle(); });

    win::TaskOptions options;
    // The program file is the zepko beside the driver, so that the settings
    // file next to it is the one found.
    options.program_path = args.program.empty() ? front::DirectoryOf(front::SelfPath()) + "/zepko" : args.program;
    options.command_line = front::DosCommandTail(args.words);
    options.standard_output = [&](const char* text, size_t size) { session.program_output(text, size); };
    const int code = win::RunTask(desktop, win::ProgramImage, options);
    session.finish(code);
    return code;
}
