/*
 * Turns DOS paths into host paths and back, and reduces host paths to one canonical form.
 * Resolving works from left to right: each component is looked up in the directory found so far,
 * because a later name can be matched only once the earlier ones have their real spelling. The
 * matching and canonical steps ask the file system anew on each call.
 */
#include "dos_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <vector>

#include "short_names.h"

namespace host {

namespace {

// lstat does not follow links, so a dangling symbolic link counts as existing.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of directory dir named name, exactly or else without regard to
// case, or else (when asked) the entry whose short name it is; name itself
// when nothing matches.
std::string match_component(const std::string& dir, const std::string& name, bool with_short_names) {
    std::string exact = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
    if (name == "." || name == ".." || exists(exact)) return name;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found;
    // Entries come in no set order, so of several names that differ only in case the file system
    // decides which is found.
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    if (found.empty() && with_short_names) found = long_name_in(dir, name);
    return found.empty() ? name : found;
}

}  // namespace

std::string resolve_dos_path(const std::string& dos_path, bool with_short_names) {
    std::string p = dos_path;
    bool absolute = false;
    // The drive letter itself is dropped, and "C:tmp" without a separator is /tmp too.
    if (p.size() >= 2 && p[1] == ':' &&
        ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        p.erase(0, 2);
        absolute = true;  // a drive names the host's root
    }
    std::vector<std::string> parts;
    std::string cur;
    bool leading_separator = !p.empty() && (p[0] == '\\' || p[0] == '/');
    for (char c : p) {
        if (c == '\\' || c == '/') {
            // Skipping empty parts makes a run of separators count as one.
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    absolute = absolute || leading_separator;

    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string name = match_component(out, parts[i], with_short_names);
        if (out.empty()) out = name;
        else if (out == "/") out += name;
        else out += "/" + name;
    }
    if (out.empty()) out = absolute ? "/" : ".";
    // A path that ended with a separator names a directory; keep the mark.
    if (!p.empty() && (p.back() == '\\' || p.back() == '/') && out != "/") out += "/";
    return out;
}

std::string canonical_host_path(const std::string& host_path) {
    std::string path = host_path;
    if (path.empty() || path[0] != '/') {
        // getcwd with a null buffer allocates the result, so it is freed here; free accepts null.
        char* cwd = ::getcwd(nullptr, 0);
        path = std::string(cwd ? cwd : "/") + "/" + path;
        std::free(cwd);
    }
    // The longest leading part that exists, resolved; the rest as given.
    std::vector<std::string> rest;
    std::string head = path;
    for (;;) {
        while (head.size() > 1 && head.back() == '/') head.pop_back();
        if (char* real = ::realpath(head.c_str(), nullptr)) {
            head = real;
            std::free(real);
            break;
        }
        size_t slash = head.rfind('/');
        if (slash == std::string::npos || head == "/") {
            head = "/";
            break;
        }
        // Stored deepest first: for /tmp/new/x with only /tmp present, rest becomes x, new, and
        // the loop below walks it backwards.
        rest.push_back(head.substr(slash + 1));
        head = slash == 0 ? "/" : head.substr(0, slash);
    }
    std::vector<std::string> parts;
    std::string part;
    // The added '/' closes the last part, which would otherwise not be pushed.
    for (char c : head + "/") {
        if (c != '/') {
            part += c;
        } else if (!part.empty()) {
            parts.push_back(part);
            part.clear();
        }
    }
    for (auto it = rest.rbegin(); it != rest.rend(); ++it) {
        if (it->empty() || *it == ".") continue;
        // ".." drops the part before it, even one that came from head, and does nothing at the
        // root: /tmp/no/../x without a /tmp/no gives /tmp/x.
        if (*it == "..") {
            if (!parts.empty()) parts.pop_back();
        } else {
            parts.push_back(*it);
        }
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

std::string dos_path_of(const std::string& host_path) {
    std::string out = "C:";
    for (char c : host_path) out += c == '/' ? '\\' : c;
    // "/" already became "C:\" in the loop; this separator is for an empty path.
    if (out == "C:") out += "\\";
    return out;
}

}  // namespace host
