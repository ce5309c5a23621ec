#include "short_names.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace host {

namespace {

// Characters a DOS name may hold besides letters and digits.
bool allowed(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return c != 0 && std::strchr("$%'-_@~`!(){}^#&", c) != nullptr;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = upper(c);
    return out;
}

// The characters of a part of a long name as a short name has them: upper
// case, spaces and dots dropped, anything else DOS forbids (a character
// outside ASCII counting once, however many bytes UTF-8 gives it) as '_'.
std::string basis_of(const std::string& part) {
    std::string out;
    for (size_t i = 0; i < part.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(part[i]);
        if (c == ' ' || c == '.') continue;
        if (c >= 0x80) {
            while (i + 1 < part.size() && (static_cast<unsigned char>(part[i + 1]) & 0xC0) == 0x80) ++i;
            out += '_';
            continue;
        }
        out += allowed(c) ? upper(static_cast<char>(c)) : '_';
    }
    return out;
}

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The short names of one directory, as handed out so far.
struct Directory {
    std::map<std::string, std::string> short_of;  // long name -> short name
    std::set<std::string> taken;                  // upper case: DOS names and short names given
};

// The directory's record, by its path without a trailing '/' ("." for the
// current directory).
Directory& directory(std::string dir) {
    static std::map<std::string, Directory> d;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return d[dir.empty() ? "." : dir];
}

// The first short name with a tail for long name that nobody has taken.
std::string next_short_name(const std::string& long_name, const std::set<std::string>& taken) {
    const size_t dot = long_name.find_last_of('.');
    // Leading dots are no extension's: ".profile" is all primary part.
    const bool has_ext = dot != std::string::npos && long_name.find_first_not_of('.') < dot;
    std::string primary = basis_of(has_ext ? long_name.substr(0, dot) : long_name);
    std::string ext = has_ext ? basis_of(long_name.substr(dot + 1)).substr(0, 3) : "";
    if (primary.empty()) primary = "_";
    for (unsigned n = 1; n < 1000000; ++n) {
        const std::string tail = "~" + std::to_string(n);
        std::string name = primary.substr(0, 8 - tail.size()) + tail;
        if (!ext.empty()) name += "." + ext;
        if (!taken.count(name)) return name;
    }
    return {};
}

// Reads the directory and gives a short name to each entry that needs one
// and has none yet, in the byte order of their names.
void refresh(const std::string& dir, Directory& d) {
    DIR* listing = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!listing) return;
    std::vector<std::string> needing;
    while (dirent* e = ::readdir(listing)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (is_short_name(name)) d.taken.insert(upper(name));
        else if (!d.short_of.count(name)) needing.push_back(name);
    }
    ::closedir(listing);
    std::sort(needing.begin(), needing.end());
    for (const std::string& name : needing) {
        const std::string s = next_short_name(name, d.taken);
        if (s.empty()) continue;
        d.short_of[name] = s;
        d.taken.insert(s);
    }
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

bool is_short_name(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    const size_t dot = name.find('.');
    const std::string primary = name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (primary.empty() || primary.size() > 8 || ext.size() > 3) return false;
    if (dot != std::string::npos && ext.empty()) return false;
    for (char c : primary + ext)
        if (!allowed(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string short_name_in(const std::string& dir, const std::string& name) {
    if (is_short_name(name)) return upper(name);
    Directory& d = directory(dir);
    auto it = d.short_of.find(name);
    if (it == d.short_of.end()) {
        refresh(dir, d);
        it = d.short_of.find(name);
    }
    // An entry that is not there (any more) has no short name to give.
    return it == d.short_of.end() ? name : it->second;
}

std::string long_name_in(const std::string& dir, const std::string& short_name) {
    if (short_name.find('~') == std::string::npos) return {};
    const std::string wanted = upper(short_name);
    Directory& d = directory(dir);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [long_name, s] : d.short_of)
            if (s == wanted && exists(join(dir, long_name))) return long_name;
        if (pass == 0) refresh(dir, d);
    }
    return {};
}

std::string dos_path_with_short_names(const std::string& host_path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= host_path.size()) {
        const size_t slash = host_path.find('/', start);
        const size_t end = slash == std::string::npos ? host_path.size() : slash;
        parts.push_back(host_path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    const bool absolute = !host_path.empty() && host_path[0] == '/';
    std::string dir = absolute ? "/" : "";
    std::string out = absolute ? "C:" : "";
    bool changed = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (i > 0) out += '\\';
        if (part.empty() || part == "." || part == ".." || is_short_name(part)) {
            out += part;
        } else {
            const std::string s = exists(join(dir, part)) ? short_name_in(dir, part) : part;
            changed = changed || s != part;
            out += s;
        }
        if (!part.empty()) dir = join(dir, part);
    }
    return changed ? out : host_path;
}

}  // namespace host
