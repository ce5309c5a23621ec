/*
 * Turns the command line into the DOS path of a program file, or into an exit status when nothing
 * is to be run. terminal_args() parses the words, lets viewer_folder() choose a host folder from
 * the operand, the binary's folder or the current one, has folder_nameable() check it, and only
 * then converts the path. Both checks hand their reason back in error, and terminal_args() turns
 * it into a message and a status.
 */
#include "terminal_args.h"

#include <strings.h>
#include <sys/stat.h>
#include <sysexits.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/command_line.h"
#include "host/dos_path.h"

namespace front {

namespace {

const char kUsage[] = "usage: vektab [--help] [--version] [FOLDER]\n";

const char kHelp[] =
    "usage: vektab [--help] [--version] [FOLDER]\n"
    "\n"
    "Shows the Interrupt List in this terminal with VEKTAB, the DOS viewer, on an\n"
    "emulated PC. The viewer runs as if its program file lay in FOLDER: it reads\n"
    "the list there (INTERRUP.LST, or the parts INTERRUP.A, INTERRUP.B, ...), builds\n"
    "its index INTERRUP.IDX there on the first start, and reads or writes its\n"
    "settings file VEKTAB.INI there. FOLDER may also name a list file in it.\n"
    "Without FOLDER: the folder of the vektab binary when it holds list files,\n"
    "else the current folder.\n"
    "\n"
    "Keys: Up, Down, PgUp, PgDn, Home, End move; Enter shows a topic; F2 searches,\n"
    "F3 searches again; F4 saves a topic to a file; F1 is help; Esc leaves.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "See vektab(1).\n";

bool is_dir(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// INTERRUP.LST or INTERRUP.X (one letter), in any case.
bool is_list_file_name(const std::string& name) {
    // Ten characters are the nine of "interrup." and at least one more, so the extension taken
    // below is never empty.
    if (name.size() < 10 || ::strncasecmp(name.c_str(), "interrup.", 9) != 0) return false;
    const std::string ext = name.substr(9);
    if (::strcasecmp(ext.c_str(), "lst") == 0) return true;
    // An extension of another length leaves c at 0, which is no letter: INTERRUP.IDX is refused,
    // INTERRUP.b passes.
    const char c = ext.size() == 1 ? ext[0] : 0;
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The absolute form of a path, links kept: a link without blanks to a
// folder whose name has some serves the viewer.
std::string absolute(const std::string& path) {
    // lexically_normal() works on the text alone, so ".." is folded without following links. It
    // keeps a trailing slash: "/data/list/" is trimmed below to "/data/list", while "/" stays as
    // it is.
    std::string out = std::filesystem::absolute(path).lexically_normal().string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string binary_folder() {
    char buf[PATH_MAX];
    // readlink() adds no terminating null, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string current_folder() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? buf : ".";
}

}  // namespace

bool holds_list_files(const std::string& folder) {
    for (const char* name : {"INTERRUP.LST", "INTERRUP.A"}) {
        if (exists(host::resolve_dos_path(folder + "/" + name))) return true;
    }
    return false;
}

bool viewer_folder(const std::vector<std::string>& operands, const std::string& binary_dir,
                   const std::string& cwd, std::string& folder, std::string& error) {
    if (operands.size() > 1) {
        error = "one folder only, not " + std::to_string(operands.size()) + " words";
        return false;
    }
    if (operands.empty()) {
        // An empty binary_dir, from a failed readlink(), must be ruled out first: the names would
        // otherwise be looked up in the root folder.
        folder = !binary_dir.empty() && holds_list_files(binary_dir) ? binary_dir : cwd;
        return true;
    }
    const std::string& given = operands[0];
    // Tested before the file name, so a folder that is itself called INTERRUP.A is taken as the
    // folder.
    if (is_dir(given)) {
        folder = absolute(given);
        return true;
    }
    const size_t slash = given.rfind('/');
    const std::string name = slash == std::string::npos ? given : given.substr(slash + 1);
    if (exists(given) && is_list_file_name(name)) {
        // "INTERRUP.LST" gives ".", "/INTERRUP.LST" gives "/" and "lists/INTERRUP.A" gives
        // "lists", each then made absolute.
        folder = absolute(slash == std::string::npos ? "." : slash == 0 ? "/" : given.substr(0, slash));
        return true;
    }
    error = exists(given) ? given + " is not a folder" : "no such folder: " + given;
    return false;
}

bool folder_nameable(const std::string& folder, std::string& error) {
    if (folder.find_first_of(" \t;") == std::string::npos) return true;
    error = "the viewer's settings file cannot name a folder with a blank or ';' in its path: " + folder +
            " (a link to it without them will do)";
    return false;
}

bool terminal_args(int argc, char** argv, std::string& program_path, int& status) {
    host::CommandLine line;
    std::string error;
    if (!host::parse_command_line(std::vector<std::string>(argv + 1, argv + argc), {}, line, error)) {
        status = host::usage_error("vektab", error, kUsage);
        return false;
    }
    if (line.help || line.version) {
        status = line.help ? host::print_help(kHelp) : host::print_version("vektab");
        return false;
    }
    std::string folder;
    if (!viewer_folder(line.operands, binary_folder(), current_folder(), folder, error) ||
        !folder_nameable(folder, error)) {
        // Only a surplus of folders counts as misuse and goes through usage_error() with the usage
        // text; the other failures print their reason alone.
        const bool usage = line.operands.size() > 1;
        status = usage ? host::usage_error("vektab", error, kUsage) : EX_NOINPUT;
        if (!usage) std::fprintf(stderr, "vektab: %s\n", error.c_str());
        return false;
    }
    // The root already ends in its slash, so joining it like the others would give "//vektab".
    program_path = host::dos_path_of(folder == "/" ? "/vektab" : folder + "/vektab");
    return true;
}

}  // namespace front
