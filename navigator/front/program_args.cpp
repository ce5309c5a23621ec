#include "program_args.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <unistd.h>

namespace front {

std::string SelfPath() {
    std::string buf(PATH_MAX, '\0');
    const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return {};
    buf.resize(static_cast<size_t>(n));
    return buf;
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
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

namespace {

// WIDTHxHEIGHT from 320x200 to 8192x8192.
bool ParseSize(const std::string& v, int& width, int& height) {
    char* end = nullptr;
    const long w = std::strtol(v.c_str(), &end, 10);
    long h = 0;
    if (end != v.c_str() && (*end == 'x' || *end == 'X')) {
        const char* hs = end + 1;
        h = std::strtol(hs, &end, 10);
        if (end == hs) h = 0;
    }
    if (*end || w < 320 || h < 200 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool ParseDesktopOption(const std::string& arg, int& width, int& height, std::string& error) {
    const std::string name = "--desktop";
    if (arg.compare(0, name.size(), name) != 0) return false;
    width = 640;
    height = 480;
    if (arg.size() == name.size()) return true;
    if (arg[name.size()] != '=') return false;
    if (!ParseSize(arg.substr(name.size() + 1), width, height))
        error = "--desktop takes =WIDTHxHEIGHT, from 320x200 to 8192x8192, not \"" + arg.substr(name.size() + 1) + "\"";
    return true;
}

int ScreenScale(const char* setting, int display_width, int display_height, int width, int height) {
    if (setting && *setting) {
        char* end = nullptr;
        const long v = std::strtol(setting, &end, 10);
        if (!*end && v >= 1 && v <= 8) return static_cast<int>(v);
    }
    if (width <= 0 || height <= 0) return 1;
    return std::max(1, std::min(display_width / width, display_height / height));
}

bool ParseDriveArgs(const std::vector<std::string>& args, DriveArgs& out, std::string& error) {
    out = DriveArgs{};
    bool screen_given = false;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--desktop") {
            out.desktop = true;
            continue;
        }
        if (a == "--screen" || a == "--program") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "--program") {
                out.program = v;
                continue;
            }
            if (!ParseSize(v, out.screen_width, out.screen_height)) {
                error = "--screen takes WIDTHxHEIGHT, from 320x200 to 8192x8192, not \"" + v + "\"";
                return false;
            }
            screen_given = true;
            continue;
        }
        break;
    }
    if (out.desktop && !screen_given) {
        out.screen_width = 640;
        out.screen_height = 480;
    }
    out.words.assign(args.begin() + static_cast<ptrdiff_t>(i), args.end());
    return true;
}

}  // namespace front
