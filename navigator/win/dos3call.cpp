// KERNEL's DOS3Call: the DOS services the program asks for, on the host file
// system through the DOS path rules; host names that DOS could not hold are
// reached through their short names, which find first also gives. On failure
// the carry flag is set and AX holds the DOS error code; on success the carry
// is clear.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/dos_path.h"
#include "host/short_names.h"
#include "kernel.h"

namespace win {
namespace {

constexpr WORD kInvalidFunction = 0x01;
constexpr WORD kFileNotFound = 0x02;
constexpr WORD kPathNotFound = 0x03;
constexpr WORD kTooManyFiles = 0x04;
constexpr WORD kAccessDenied = 0x05;
constexpr WORD kInvalidHandle = 0x06;
constexpr WORD kInvalidAccess = 0x0C;
constexpr WORD kNoMoreFiles = 0x12;
constexpr WORD kSeekError = 0x19;

// DOS handles 0 to 4 are the standard devices; files get 5 and up, as many as
// a FILES=20 system would give.
constexpr WORD kFirstFileHandle = 5;
constexpr WORD kLastFileHandle = 19;
// A DOS path, or a "$"-ended string, is never read further than this.
constexpr size_t kMaxPathScan = 260;
constexpr size_t kMaxPrintScan = 0x10000;

struct FoundFile {
    std::string name;
    BYTE attribute;
    DWORD size;
    time_t mtime;
};

// Reads from a file opened for reading go through a read-ahead buffer of
// its own, as a disk cache would have it: the program reads its list in
// 8 KB blocks, and asking the host for 128 KB at a time halves what reading
// costs. A seek empties the buffer. A change made to the file by another
// program reaches a reader once the bytes read ahead are used up.
constexpr size_t kReadAhead = 128 * 1024;

struct OpenFile {
    int fd = -1;
    bool read_only = false;
    std::unique_ptr<char[]> ahead;  // kReadAhead bytes once the file is read
    size_t held = 0;          // how many of them were read ahead
    size_t taken = 0;         // how many of those were handed out

    size_t waiting() const { return held - taken; }
};

struct Dos {
    std::map<WORD, OpenFile> files;
    std::vector<FoundFile> found;
    size_t next_found = 0;
    BYTE dta[43] = {};
};

Dos& dos() {
    static Dos d;
    return d;
}

void fail(DOSREGS& r, WORD code) {
    r.carry = TRUE;
    r.ax = code;
}

void succeed(DOSREGS& r) { r.carry = FALSE; }

BYTE ah(const DOSREGS& r) { return HIBYTE(r.ax); }
BYTE al(const DOSREGS& r) { return LOBYTE(r.ax); }

// The NUL-terminated path at DS:DX, or false when there is none within reach.
bool path_at(const DOSREGS& r, std::string& path) {
    const char* p = static_cast<const char*>(r.ds_dx);
    if (!p) return false;
    size_t n = 0;
    while (n < kMaxPathScan && p[n]) ++n;
    if (n == kMaxPathScan) return false;
    path.assign(p, n);
    return true;
}

bool directory_exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The directory part of a host path ("." when there is none).
std::string host_dir_of(const std::string& host_path) {
    size_t slash = host_path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return host_path.substr(0, slash);
}

WORD open_error(int err, const std::string& host_path) {
    switch (err) {
        case ENOENT:
        case ENOTDIR: return directory_exists(host_dir_of(host_path)) ? kFileNotFound : kPathNotFound;
        case EMFILE:
        case ENFILE: return kTooManyFiles;
        default: return kAccessDenied;
    }
}

void dos_open(DOSREGS& r) {
    std::string path;
    if (!path_at(r, path)) return fail(r, kPathNotFound);
    if (path.empty()) return fail(r, kFileNotFound);
    int flags;
    switch (al(r) & 0x07) {
        case 0: flags = O_RDONLY; break;
        case 1: flags = O_WRONLY; break;
        case 2: flags = O_RDWR; break;
        default: return fail(r, kInvalidAccess);
    }
    Dos& d = dos();
    WORD handle = 0;
    for (WORD h = kFirstFileHandle; h <= kLastFileHandle; ++h) {
        if (!d.files.count(h)) {
            handle = h;
            break;
        }
    }
    if (!handle) return fail(r, kTooManyFiles);
    std::string host = host::resolve_dos_path(path, true);
    // Non-blocking so that a named pipe cannot hang the open; only plain files
    // may be opened (a directory read as a file would give garbage).
    int fd = ::open(host.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(r, open_error(errno, host));
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(r, kAccessDenied);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    OpenFile& file = d.files[handle];
    file.fd = fd;
    file.read_only = flags == O_RDONLY;
    r.ax = handle;
    succeed(r);
}

OpenFile* file_of(WORD handle) {
    auto& files = dos().files;
    auto it = files.find(handle);
    return it == files.end() ? nullptr : &it->second;
}

void dos_close(DOSREGS& r) {
    OpenFile* file = file_of(r.bx);
    if (!file) return fail(r, kInvalidHandle);
    ::close(file->fd);
    dos().files.erase(r.bx);
    succeed(r);
}

// One read of the host file, retried when a signal cuts it short.
ssize_t read_once(int fd, char* to, size_t n) {
    for (;;) {
        ssize_t got = ::read(fd, to, n);
        if (got >= 0 || errno != EINTR) return got;
    }
}

// Reads CX bytes, fewer only at the end of the file (or on an error after
// some were read).
void dos_read(DOSREGS& r) {
    OpenFile* file = file_of(r.bx);
    if (!file) return fail(r, kInvalidHandle);
    if (r.cx == 0) {
        r.ax = 0;
        return succeed(r);
    }
    char* buffer = static_cast<char*>(r.ds_dx);
    if (!buffer) return fail(r, kAccessDenied);
    size_t total = 0;
    while (total < r.cx) {
        const size_t want = r.cx - total;
        ssize_t n;
        if (!file->read_only) {
            n = read_once(file->fd, buffer + total, want);  // no read-ahead: straight into the caller's buffer
            if (n > 0) total += static_cast<size_t>(n);
        } else if (file->waiting() > 0) {
            const size_t part = std::min(want, file->waiting());
            std::memcpy(buffer + total, file->ahead.get() + file->taken, part);
            file->taken += part;
            total += part;
            continue;
        } else {
            // Only bytes read into it are handed out: it needs no clearing.
            if (!file->ahead) file->ahead.reset(new char[kReadAhead]);
            n = read_once(file->fd, file->ahead.get(), kReadAhead);
            file->held = n > 0 ? static_cast<size_t>(n) : 0;
            file->taken = 0;
        }
        if (n < 0) {
            if (total == 0) return fail(r, kAccessDenied);
            break;
        }
        if (n == 0) break;
    }
    r.ax = static_cast<WORD>(total);
    succeed(r);
}

void dos_seek(DOSREGS& r) {
    OpenFile* file = file_of(r.bx);
    if (!file) return fail(r, kInvalidHandle);
    const int fd = file->fd;
    DWORD raw = (static_cast<DWORD>(r.cx) << 16) | r.dx;
    int whence;
    off_t offset;
    switch (al(r)) {
        case 0: whence = SEEK_SET; offset = static_cast<off_t>(raw); break;  // unsigned from the start
        case 1:  // from the position the program has read to, not the host's
            whence = SEEK_CUR;
            offset = static_cast<int32_t>(raw) - static_cast<off_t>(file->waiting());
            break;
        case 2: whence = SEEK_END; offset = static_cast<int32_t>(raw); break;
        default: return fail(r, kInvalidFunction);
    }
    off_t pos = ::lseek(fd, offset, whence);
    if (pos < 0 || pos > 0xFFFFFFFFLL) return fail(r, kSeekError);
    file->held = file->taken = 0;
    r.ax = LOWORD(static_cast<DWORD>(pos));
    r.dx = HIWORD(static_cast<DWORD>(pos));
    succeed(r);
}

// DOS wildcards in one name: '*' any run, '?' one character, without regard to case.
// Only the last '*' is ever retried, so a name with many stars (a command line
// can hold any) costs at most pattern length times name length steps.
bool wildcard_match(const char* pattern, const char* name) {
    const char* star = nullptr;  // the last '*' seen
    const char* resume = name;   // where the run that star stands for ends now
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern && (*pattern == '?' || ::strncasecmp(pattern, name, 1) == 0)) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*') ++pattern;
    return !*pattern;
}

// Whether an entry of the given kind matches the attribute mask: plain files
// always, directories only with bit 10h, hidden files (dot files) with bit 02h.
bool attribute_matches(const struct stat& st, const std::string& name, const std::string& full, WORD mask,
                       BYTE& attribute) {
    attribute = 0;
    if (S_ISDIR(st.st_mode)) {
        if (!(mask & 0x10)) return false;
        attribute = 0x10;
    } else if (!S_ISREG(st.st_mode)) {
        return false;
    }
    if (!name.empty() && name[0] == '.') {
        if (!(mask & 0x02)) return false;
        attribute |= 0x02;
    }
    if (::access(full.c_str(), W_OK) != 0) attribute |= 0x01;  // read-only
    return true;
}

void fill_dta(const FoundFile& f) {
    BYTE* dta = dos().dta;
    std::memset(dta, 0, sizeof dos().dta);
    dta[0x15] = f.attribute;
    struct tm tm{};
    localtime_r(&f.mtime, &tm);
    WORD time = static_cast<WORD>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    int year = tm.tm_year + 1900 - 1980;
    if (year < 0) year = 0;
    WORD date = static_cast<WORD>((year << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    dta[0x16] = LOBYTE(time);
    dta[0x17] = HIBYTE(time);
    dta[0x18] = LOBYTE(date);
    dta[0x19] = HIBYTE(date);
    for (int i = 0; i < 4; ++i) dta[0x1A + i] = static_cast<BYTE>(f.size >> (8 * i));
    size_t n = f.name.size() < 12 ? f.name.size() : 12;
    for (size_t i = 0; i < n; ++i) {
        char c = f.name[i];
        dta[0x1E + i] = static_cast<BYTE>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
}

void dos_find_first(DOSREGS& r) {
    std::string path;
    if (!path_at(r, path)) return fail(r, kPathNotFound);
    Dos& d = dos();
    d.found.clear();
    d.next_found = 0;
    // Split the DOS path into its directory and its last name.
    size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos && path.size() >= 2 && path[1] == ':') cut = 1;
    std::string dos_dir = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    if (name.empty()) return fail(r, kFileNotFound);
    std::string host_dir = dos_dir.empty() ? "." : host::resolve_dos_path(dos_dir, true);
    while (host_dir.size() > 1 && host_dir.back() == '/') host_dir.pop_back();
    if (!directory_exists(host_dir)) return fail(r, kPathNotFound);
    WORD mask = r.cx;
    auto consider = [&](const std::string& entry) {
        std::string full = host_dir == "/" ? "/" + entry : host_dir + "/" + entry;
        struct stat st;
        if (::stat(full.c_str(), &st) != 0) return;
        BYTE attribute;
        if (!attribute_matches(st, entry, full, mask, attribute)) return;
        // The program sees the name DOS would give it: the short one.
        d.found.push_back({host::short_name_in(host_dir, entry), attribute, static_cast<DWORD>(st.st_size), st.st_mtime});
    };
    if (name.find_first_of("*?") == std::string::npos) {
        std::string host = host::resolve_dos_path(dos_dir + name, true);
        size_t slash = host.find_last_of('/');
        consider(slash == std::string::npos ? host : host.substr(slash + 1));
    } else if (DIR* dir = ::opendir(host_dir.c_str())) {
        while (dirent* e = ::readdir(dir)) {
            if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
            if (wildcard_match(name.c_str(), e->d_name)) consider(e->d_name);
        }
        ::closedir(dir);
    }
    if (d.found.empty()) return fail(r, kFileNotFound);
    fill_dta(d.found[0]);
    d.next_found = 1;
    r.ax = 0;
    succeed(r);
}

void dos_find_next(DOSREGS& r) {
    Dos& d = dos();
    if (d.next_found >= d.found.size()) return fail(r, kNoMoreFiles);
    fill_dta(d.found[d.next_found++]);
    r.ax = 0;
    succeed(r);
}

void dos_print(DOSREGS& r) {
    const char* p = static_cast<const char*>(r.ds_dx);
    if (!p) return fail(r, kInvalidFunction);
    size_t n = 0;
    while (n < kMaxPrintScan && p[n] != '$') ++n;
    WriteStandardOutput(p, n);
    r.ax = static_cast<WORD>((r.ax & 0xFF00) | '$');
    succeed(r);
}

}  // namespace

void DosCloseAll() {
    Dos& d = dos();
    for (auto& [handle, file] : d.files) ::close(file.fd);
    d.files.clear();
    d.found.clear();
    d.next_found = 0;
}

const BYTE* DosTransferArea() { return dos().dta; }

}  // namespace win

void DOS3Call(DOSREGS& r) {
    switch (win::ah(r)) {
        case 0x09: return win::dos_print(r);
        case 0x3D: return win::dos_open(r);
        case 0x3E: return win::dos_close(r);
        case 0x3F: return win::dos_read(r);
        case 0x42: return win::dos_seek(r);
        case 0x4C: throw win::TaskExit{win::al(r)};
        case 0x4E: return win::dos_find_first(r);
        case 0x4F: return win::dos_find_next(r);
        default: return win::fail(r, win::kInvalidFunction);
    }
}
