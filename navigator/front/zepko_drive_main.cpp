// zepko-drive: the navigator on the headless desktop, driven by commands on
// standard input and answering in JSON on standard output (see README).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "drive_session.h"
#include "headless_desktop.h"
#include "host/command_line.h"
#include "program_args.h"
#include "task.h"

namespace {

const char kUsage[] = "usage: zepko-drive [--help] [--version] [--screen WxH] [--program PATH] [--] [ARGS...]\n";

const char kHelp[] =
    "usage: zepko-drive [--help] [--version] [--screen WxH] [--program PATH] [--] [ARGS...]\n"
    "\n"
    "Runs ZEPKO on a headless desktop, driven by one command a line on standard\n"
    "input (windows, controls, items ID, select ID INDEX, click ID, type ID TEXT,\n"
    "key NAME..., mouse BUTTON X Y, close, screenshot FILE, beeps, cursor), each\n"
    "answered with one JSON object on standard output. ARGS are the program's\n"
    "command line: the list file, or a folder that holds INTERRUP.LST.\n"
    "\n"
    "  --screen WxH     the desktop's size in pixels (default 1024x768)\n"
    "  --program PATH   the program file, whose ZEPKO.INI is read beside it\n"
    "                   (default: the zepko beside this driver)\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "See zepko-drive(1).\n";

}  // namespace

int main(int argc, char** argv) {
    front::DriveArgs args;
    std::string error;
    if (!front::ParseDriveArgs(std::vector<std::string>(argv + 1, argv + argc), args, error))
        return host::usage_error("zepko-drive", error, kUsage);
    if (args.help) return host::print_help(kHelp);
    if (args.version) return host::print_version("zepko-drive");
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
