#include "program_args.h"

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

std::string DosCommandTail(const std::vector<std::string>& words) {
    std::vector<std::string> dos;
    for (const std::string& w : words) dos.push_back(host::dos_path_with_short_names(w));
    return JoinWords(dos);
}

bool ParseDriveArgs(const std::vector<std::string>& args, DriveArgs& out, std::string& error) {
    out = DriveArgs{};
    host::CommandLine line;
    if (!host::parse_command_line(args, {{"--screen", true}, {"--program", true}}, line, error)) return false;
    out.help = line.help;
    out.version = line.version;
    for (const auto& [a, v] : line.options) {
        if (a == "--program") {
            out.program = v;
            continue;
        }
        char* end = nullptr;
        const long w = std::strtol(v.c_str(), &end, 10);
        long h = 0;
        if (end != v.c_str() && (*end == 'x' || *end == 'X')) {
            const char* hs = end + 1;
            h = std::strtol(hs, &end, 10);
            if (end == hs) h = 0;
        }
        if (*end || w < 320 || h < 200 || w > 8192 || h > 8192) {
            error = "--screen takes WIDTHxHEIGHT, from 320x200 to 8192x8192, not \"" + v + "\"";
            return false;
        }
        out.screen_width = static_cast<int>(w);
        out.screen_height = static_cast<int>(h);
    }
    out.words = line.operands;
    return true;
}

}  // namespace front
