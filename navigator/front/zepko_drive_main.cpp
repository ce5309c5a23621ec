// zepko-drive: the navigator on the headless desktop, driven by commands on
// standard input and answering in JSON on standard output (see README).
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "drive_session.h"
#include "headless_desktop.h"
#include "program_args.h"
#include "screen_desktop.h"
#include "task.h"

int main(int argc, char** argv) {
    front::DriveArgs args;
    std::string error;
    if (!front::ParseDriveArgs(std::vector<std::string>(argv + 1, argv + argc), args, error)) {
        std::fprintf(stderr, "zepko-drive: %s\nusage: zepko-drive [--desktop] [--screen WxH] [--program PATH] [ARGS...]\n",
                     error.c_str());
        return 64;
    }
    front::HeadlessDesktop desktop(args.screen_width, args.screen_height);
    // --desktop: the layer's own Windows screen, shown as the one window of
    // the headless desktop.
    std::unique_ptr<win::ScreenDesktop> screen;
    if (args.desktop) screen = std::make_unique<win::ScreenDesktop>(desktop, args.screen_width, args.screen_height);
    front::DriveSession session(desktop, std::cin, std::cout, screen ? screen->host_window() : 0);
    desktop.set_idle_hook([&] { session.idle(); });

    win::TaskOptions options;
    // The program file is the zepko beside the driver, so that the settings
    // file next to it is the one found.
    options.program_path = args.program.empty() ? front::DirectoryOf(front::SelfPath()) + "/zepko" : args.program;
    options.command_line = front::JoinWords(args.words);
    options.standard_output = [&](const char* text, size_t size) { session.program_output(text, size); };
    const int code = win::RunTask(screen ? static_cast<win::Desktop&>(*screen) : desktop, win::ProgramImage, options);
    session.finish(code);
    return code;
}
