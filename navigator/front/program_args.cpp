/*
 * Turns command line words and settings into values the front ends can use. ParseDriveArgs leaves
 * the splitting to host::parse_command_line, passes a screen size on to ParseScreenSize and
 * settles the defaults last. The two parsers return false with the reason in error, while
 * ScreenScale ignores a bad setting and works out a factor itself.
 */
#include "program_args.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <unistd.h>

#include "host/command_line.h"
#include "host/short_names.h"

namespace front {

std::string SelfPath() {
    std::string buf(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    // readlink writes no terminator; its result is the length, and the rest of the buffer is cut
    // off here.
    buf.resize(static_cast<size_t>(n));
    return buf;
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/zepko" the part before the slash is empty, so the root is named outright.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += ' ';
        out += w;
    }
    return out;
}

std::string DosCommandTail(const std::vector<std::string>& words) {
    std::vector<std::string> dos;
    // Each word is converted before joining, because afterwards a space inside a path would look
    // like a separator.
    for (const std::string& w : words) dos.push_back(host::dos_path_with_short_names(w));
    return JoinWords(dos);
}

bool ParseScreenSize(const std::string& option, const std::string& value, int& width, int& height,
                     std::string& error) {
    char* end = nullptr;
    const long w = std::strtol(value.c_str(), &end, 10);
    long h = 0;
    if (end != value.c_str() && (*end == 'x' || *end == 'X')) {
        const char* hs = end + 1;
        h = std::strtol(hs, &end, 10);
        if (end == hs) h = 0;
    }
    // "640x480" leaves end on the terminator with 640 and 480. "640" and "640x" keep h at 0 and
    // fail the lower limit, "640x480p" fails on the character left over, and a number too big for
    // long is clamped by strtol and fails the upper limit.
    if (*end || w < 320 || h < 200 || w > 8192 || h > 8192) {
        error = option + " takes WIDTHxHEIGHT, from 320x200 to 8192x8192, not \"" + value + "\"";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

int ScreenScale(const char* setting, int display_width, int display_height, int width, int height) {
    if (setting && *setting) {
        char* end = nullptr;
        const long v = std::strtol(setting, &end, 10);
        if (!*end && v >= 1 && v <= 8) return static_cast<int>(v);
    }
    if (width <= 0 || height <= 0) return 1;
    // A 640x480 screen on a 1920x1080 display gives min(3, 2) = 2; a display that is too small
    // gives 0, raised to 1.
    return std::max(1, std::min(display_width / width, display_height / height));
}

bool ParseDriveArgs(const std::vector<std::string>& args, DriveArgs& out, std::string& error) {
    out = DriveArgs{};
    host::CommandLine line;
    if (!host::parse_command_line(args, {{"--desktop", false}, {"--screen", true}, {"--program", true}}, line,
                                  error))
        return false;
    out.help = line.help;
    out.version = line.version;
    bool screen_given = false;
    for (const auto& [a, v] : line.options) {
        if (a == "--desktop") {
            out.desktop = true;
        } else if (a == "--program") {
            out.program = v;
        } else {
            if (!ParseScreenSize(a, v, out.screen_width, out.screen_height, error)) return false;
            screen_given = true;
        }
    }
    // Decided after the loop so that --desktop and --screen may come in either order.
    if (out.desktop && !screen_given) {
        out.screen_width = kDesktopScreenWidth;
        out.screen_height = kDesktopScreenHeight;
    }
    out.words = line.operands;
    return true;
}

}  // namespace front
