// zepko-drive: the navigator on the headless desktop, driven by commands on
// standard input and answering in JSON on standard output (see README).
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "drive_session.h"
#include "headless_desktop.h"
#include "host/command_line.h"
#include "program_args.h"
#include "screen_desktop.h"
#include "task.h"

namespace {

const char kUsage[] =
    "usage: zepko-drive [--help] [--version] [--desktop] [--screen WxH] [--program PATH] [--] [ARGS...]\n";

const char kHelp[] =
    "usage: zepko-drive [--help] [--version] [--desktop] [--screen WxH] [--program PATH] [--] [ARGS...]\n"
    "\n"
    "Runs ZEPKO on a headless desktop, driven by one command a line on standard\n"
    "input (windows, controls, items ID, select ID INDEX, click ID, type ID TEXT,\n"
    "key NAME..., mouse BUTTON X Y, close, screenshot FILE, beeps, cursor), each\n"
    "answered with one JSON object on standard output. ARGS are the program's\n"
    "command line: the list file, or a folder that holds INTERRUP.LST.\n"
    "\n"
    "  --desktop        run on a Windows 3.1 screen of the layer's own (frames,\n"
    "                   captions, system menus, icons, the Task List), of\n"
    "                   --screen's size or 640x480; screenshot shows the screen\n"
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
    options.command_line = front::DosCommandTail(args.words);
    options.standard_output = [&](const char* text, size_t size) { session.program_output(text, size); };
    const int code = win::RunTask(screen ? static_cast<win::Desktop&>(*screen) : desktop, win::ProgramImage, options);
    session.finish(code);
    return code;
}
