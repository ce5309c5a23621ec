/*
 * Turns zepko's argument vector into the screen settings and the program's words, and separately
 * builds a shell command for a list still in parts. ZepkoArgs leaves the splitting to the host
 * parser, then settles help, version and screen size itself. JoinPartsHint picks a folder from the
 * first word, gathers the part names in one pass over it, and has PartsWord and ShellWord spell
 * them for a shell. The two keep no state between calls.
 */
#include "zepko_args.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "host/command_line.h"
#include "program_args.h"

namespace front {

namespace {

// Printed with a usage error; kHelp opens with the same line, so the two change together.
const char kUsage[] = "usage: zepko [--help] [--version] [--desktop[=WxH]] [--] [LIST]\n";

// The default size is written out here and must follow kDesktopScreenWidth and
// kDesktopScreenHeight.
const char kHelp[] =
    "usage: zepko [--help] [--version] [--desktop[=WxH]] [--] [LIST]\n"
    "\n"
    "Shows the Interrupt List with ZEPKO, the Windows 3.x navigator, in windows on\n"
    "this desktop. LIST is the list file, or a folder that holds INTERRUP.LST\n"
    "(without LIST: INTERRUP.LST in the current folder). The list must be one file:\n"
    "join its parts first, in its folder:  cat INTERRUP.[A-R] > INTERRUP.LST\n"
    "The category names come from ZEPKO.INI beside the program file.\n"
    "\n"
    "  --desktop[=WxH]  show a Windows 3.1 screen of its own in one window, of\n"
    "                   WxH pixels (default 640x480), scaled by the largest whole\n"
    "                   factor that fits the display (or ZEPKO_SCALE)\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "See zepko(1).\n";

// stat follows symbolic links, so a link to a folder counts as one.
bool IsDir(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Falls back to the path as given when realpath cannot resolve it.
std::string Absolute(const std::string& path) {
    char real[PATH_MAX];
    return ::realpath(path.c_str(), real) ? real : path;
}

// The path as a shell word: as it stands when it holds nothing the shell
// would take apart, else in single quotes.
std::string ShellWord(const std::string& s) {
    // all_of holds for an empty string, so emptiness is tested apart: an empty word must become ''
    // or the shell would drop it.
    const bool plain = !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("/._-+,:@%").find(c) != std::string_view::npos;
    });
    if (plain) return s;
    std::string out = "'";
    // A single quote cannot be escaped inside single quotes, so each one closes the quoting, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// "INTERRUP.[A-R]" for a run of letters, "INTERRUP.[ABD]" for others,
// "INTERRUP.A" for one; the file names one by one when they are spelt in
// different cases.
std::string PartsWord(const std::map<char, std::string>& parts) {
    // Needs at least one part, and names of ten characters: nine of stem, then the letter at index
    // 9.
    const std::string stem = parts.begin()->second.substr(0, 9);
    bool same_stem = true;
    std::string letters;
    for (const auto& [letter, name] : parts) {
        same_stem = same_stem && name.compare(0, 9, stem) == 0;
        letters += name[9];
    }
    if (!same_stem) {
        std::string out;
        for (const auto& entry : parts) out += (out.empty() ? "" : " ") + ShellWord(entry.second);
        return out;
    }
    if (letters.size() == 1) return stem + letters;
    // The map is sorted by letter without duplicates, so first and last settle it: A to C spans 3
    // and holds 3, a run; A, B, D spans 4 but holds 3.
    const bool run = static_cast<size_t>(parts.rbegin()->first - parts.begin()->first) + 1 == parts.size();
    return stem + "[" + (run ? std::string{letters.front(), '-', letters.back()} : letters) + "]";
}

}  // namespace

bool ZepkoArgs(int argc, char** argv, ZepkoLine& out, int& status) {
    out = ZepkoLine{};
    host::CommandLine line;
    std::string error;
    if (!host::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), {{"--desktop", true, true}}, line,
                                  error)) {
        status = host::usage_error("zepko", error, kUsage);
        return false;
    }
    // Settled before the sizes are read, so --help with a malformed size still prints the help.
    if (line.help || line.version) {
        status = line.help ? host::print_help(kHelp) : host::print_version("zepko");
        return false;
    }
    for (const auto& [name, value] : line.options) {
        // --desktop is the only option zepko takes.
        out.desktop = true;
        // Set afresh for each entry, so one without a size gets the defaults even after an earlier
        // one that named a size.
        out.screen_width = kDesktopScreenWidth;
        out.screen_height = kDesktopScreenHeight;
        if (!value.empty() && !ParseScreenSize(name, value, out.screen_width, out.screen_height, error)) {
            status = host::usage_error("zepko", error, kUsage);
            return false;
        }
    }
    out.words = line.operands;
    return true;
}

std::string JoinPartsHint(const std::string& first_word) {
    std::string folder;
    if (first_word.empty()) {
        folder = ".";
    } else if (IsDir(first_word)) {
        folder = first_word;
    } else if (!Exists(first_word) && ::strcasecmp(BaseName(first_word).c_str(), "INTERRUP.LST") == 0) {
        const size_t slash = first_word.rfind('/');
        // For "/INTERRUP.LST" the text before the slash is empty, hence the root by name.
        folder = slash == std::string::npos ? "." : slash == 0 ? "/" : first_word.substr(0, slash);
    } else {
        return {};
    }
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return {};
    std::map<char, std::string> parts;  // by the letter in upper case
    bool joined = false;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        // The length test also guarantees that index 9 exists below.
        if (name.size() < 10 || ::strncasecmp(name.c_str(), "INTERRUP.", 9) != 0) continue;
        if (::strcasecmp(name.c_str() + 9, "LST") == 0) joined = true;
        const char c = name.size() == 10 ? name[9] : 0;
        // Clearing bit 0x20 turns 'b' (0x62) into 'B' (0x42), so names differing only in case
        // share one entry and the last one read stays.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) parts[static_cast<char>(c & ~0x20)] = name;
    }
    ::closedir(dir);
    if (joined || parts.empty()) return {};
    // The full path lets the command work from whichever folder it is pasted in.
    return "zepko: the list there is in parts; join them into INTERRUP.LST with: cd " + ShellWord(Absolute(folder)) +
           " && cat " + PartsWord(parts) + " > INTERRUP.LST";
}

}  // namespace front
