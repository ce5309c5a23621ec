// vektab-drive: the viewer on the emulated PC with a scripted keyboard, a
// virtual clock and a screen that can be read, for tests and automation.
//
//   vektab-drive [--rows N] [--cols N] [--mode 3|7] [--dos MAJOR.MINOR] [--program PATH]
//
// Commands come one a line on standard input (see drive_commands.h); the
// next one is read whenever the program waits for input with nothing queued.
// What the program writes to standard output is passed on as
// {"stdout": "..."} lines. At the end the driver prints {"exit": N} and exits
// with N. When standard input ends while the program still waits for input,
// the program is stopped and the status is 124. A command line longer than
// front::max_command_bytes is answered with an error and skipped, read in
// pieces and never held whole.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drive_commands.h"
#include "host/command_line.h"
#include "host/dos_path.h"
#include "line_reader.h"
#include "dos_main.h"
#include "machine.h"
#include "scripted_console.h"

namespace {

const char kUsage[] =
    "usage: vektab-drive [--rows N] [--cols N] [--mode 3|7] [--dos MAJOR.MINOR] [--program PATH]\n";

const char kHelp[] =
    "usage: vektab-drive [--rows N] [--cols N] [--mode 3|7] [--dos MAJOR.MINOR] [--program PATH]\n"
    "\n"
    "Runs VEKTAB on the emulated PC with a scripted keyboard, a virtual clock and a\n"
    "screen that can be read: one command a line on standard input (key NAME...,\n"
    "type TEXT, wait MS, screen, cursor), one JSON answer a line on standard output.\n"
    "\n"
    "  --rows N          screen rows (default 25)\n"
    "  --cols N          screen columns (default 80)\n"
    "  --mode 3|7        3: colour adapter, 7: monochrome (default 3)\n"
    "  --dos MAJOR.MINOR the DOS version the viewer sees (default 6.22)\n"
    "  --program PATH    the program file's path, whose folder holds VEKTAB.INI,\n"
    "                    the list and INTERRUP.IDX (default: this driver's own)\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "See vektab-drive(1).\n";

// A bad value: the one-line reason and the usage, status 64.
[[noreturn]] void usage(const std::string& problem) { std::exit(host::usage_error("vektab-drive", problem, kUsage)); }

int number(const std::string& text, int low, int high, const char* what) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || v < low || v > high) usage(std::string("bad ") + what + ": " + text);
    return static_cast<int>(v);
}

std::string own_path() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "C:\\VEKTAB.EXE";
    return host::dos_path_of(std::string(buf, static_cast<size_t>(n)));
}

}  // namespace

int main(int argc, char** argv) {
    host::CommandLine line;
    std::string error;
    if (!host::parse_command_line(std::vector<std::string>(argv + 1, argv + argc),
                                  {{"--rows", true}, {"--cols", true}, {"--mode", true}, {"--dos", true},
                                   {"--program", true}},
                                  line, error)) {
        usage(error);
    }
    if (line.help) return host::print_help(kHelp);
    if (line.version) return host::print_version("vektab-drive");
    if (!line.operands.empty()) usage("unexpected argument " + line.operands[0]);

    pc::ScreenSize size;
    pc::MachineOptions options;
    options.program_path = own_path();
    for (const auto& [a, v] : line.options) {
        if (a == "--rows") {
            size.rows = static_cast<uint16_t>(number(v, 1, 256, "row count"));
        } else if (a == "--cols") {
            size.columns = static_cast<uint16_t>(number(v, 1, 255, "column count"));
        } else if (a == "--mode") {
            int m = number(v, 3, 7, "mode");
            if (m != 3 && m != 7) usage("mode must be 3 or 7");
            size.colour = m == 3;
        } else if (a == "--dos") {
            size_t dot = v.find('.');
            if (dot == std::string::npos) usage("DOS version must be MAJOR.MINOR");
            int major = number(v.substr(0, dot), 0, 255, "DOS major version");
            int minor = number(v.substr(dot + 1), 0, 255, "DOS minor version");
            options.dos_version = static_cast<uint16_t>(major << 8 | minor);
        } else if (a == "--program") {
            options.program_path = v;
        }
    }

    pc::ScriptedConsole console(size);
    front::CommandReader reader(console);
    console.on_stdout = [](std::string_view text) {
        std::string line = front::stdout_line(text);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    front::LineReader commands(STDIN_FILENO, front::max_command_bytes);
    console.on_idle = [&reader, &commands](pc::ScriptedConsole& c) {
        std::string line;
        while (c.script_empty()) {
            front::LineReader::Result got = commands.next(line);
            if (got == front::LineReader::Result::end) return false;
            std::string answer = got == front::LineReader::Result::line
                                     ? reader.run(line)
                                     : front::error_answer("command longer than " +
                                                           std::to_string(front::max_command_bytes) +
                                                           " bytes: skipped");
            if (!answer.empty()) {
                std::fwrite(answer.data(), 1, answer.size(), stdout);
                std::fputc('\n', stdout);
                std::fflush(stdout);
            }
        }
        return true;
    };

    int status = pc::run_program(console, options, dos_main) & 0xFF;
    std::printf("{\"exit\": %d}\n", status);
    std::fflush(stdout);
    return status;
}
