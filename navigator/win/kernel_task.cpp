// KERNEL's task: the task database, the module database with the program
// file's DOS path, the instance's data segment, InitTask and the
// single-instance lock.
//
// The databases are real bytes in selector-addressed segments, laid out as a
// Windows 3.x program reads them through MAKELP:
//   task database:   0x1C instance, 0x1E module handle, 0xFA "TD"
//   module database: 0x00 "NE", 0x02 usage count, 0x0A offset of the record of
//                    the loaded file; that record is an open-file record: its
//                    length byte L, the fixed-disk flag, an error word, four
//                    reserved bytes, then the path, whose NUL is at offset L.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "host/dos_path.h"
#include "kernel.h"

namespace win {

namespace {

constexpr size_t kMaxSegment = 0x10000;
// Room after the last offset so that a word read at offset 0xFFFF stays inside.
constexpr size_t kSegmentSlack = 4;

struct Segment {
    std::vector<BYTE> bytes;
};

std::map<WORD, Segment>& segments() {
    static std::map<WORD, Segment> s;
    return s;
}

// A segment of zeros that MAKELP hands out for selectors that name nothing,
// so that a program probing a wrong selector reads zeros instead of crashing.
BYTE* null_segment() {
    static std::vector<BYTE> zeros(kMaxSegment + kSegmentSlack);
    std::fill(zeros.begin(), zeros.end(), BYTE{0});
    return zeros.data();
}

struct Task {
    bool started = false;
    bool initialised = false;
    TaskStart start;
    WORD task_db = 0, module_db = 0, instance = 0;
    HINSTANCE previous = 0;
    int lock_fd = -1;
    std::string lock_path;  // the lock file, once it could be opened
    std::string module_name;
    std::string command_line;  // NUL-terminated copy handed out by InitTask
};

Task& task() {
    static Task t;
    return t;
}

void put_word(std::vector<BYTE>& b, size_t at, WORD v) {
    b[at] = LOBYTE(v);
    b[at + 1] = HIBYTE(v);
}

std::string absolute_path(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    std::string out = cwd;
    if (out != "/") out += '/';
    return out + path;
}

std::string module_name_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return name.empty() ? "TASK" : name;
}

// A folder that only this user can have made or can change: a folder (not
// a symlink to one) owned by the user, with no rights for group or others.
// Gives it open, or -1.
int open_private_directory(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The folder of the locks, open; -1 when there is no safe one. A folder the
// caller names (the task's setting, WIN16_LOCK_DIR) is taken as it is. By
// default it is $XDG_RUNTIME_DIR when that is private to the user, else
// win16-<uid> in $TMPDIR or /tmp, made private to the user; one that exists
// and is not (another user's, open to others, a symlink, a file) is not used.
int open_lock_directory(const std::string& wanted, std::string& path) {
    std::string named = wanted;
    if (named.empty()) {
        if (const char* d = std::getenv("WIN16_LOCK_DIR"); d && *d) named = d;
    }
    if (!named.empty()) {
        path = named;
        return ::open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (const char* d = std::getenv("XDG_RUNTIME_DIR"); d && *d == '/') {
        if (int fd = open_private_directory(d); fd >= 0) {
            path = d;
            return fd;
        }
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = (tmp && *tmp == '/') ? tmp : "/tmp";
    dir += "/win16-" + std::to_string(::geteuid());
    ::mkdir(dir.c_str(), 0700);  // an existing one is checked all the same
    path = dir;
    return open_private_directory(dir);
}

// The lock of "the same program" is keyed by the program file's absolute
// path, so copies of the program in other directories (and tests that each
// use a program path of their own) do not see each other.
std::string lock_file_name(const std::string& program_path) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : program_path) hash = (hash ^ c) * 16777619u;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", hash);
    std::string name;
    for (char c : module_name_of(program_path)) {
        name += (c == '/' || c == '\\' || c == ' ') ? '_' : c;
    }
    return "win16-" + name + "-" + buf + ".lock";
}

// Takes the per-user lock of this program; false when another instance holds it.
// A lock that cannot be made at all (no safe folder, a lock file that is a
// symlink or no file) does not keep the program from running: it runs
// without the single-instance check rather than trust what another user
// may have put there.
bool take_instance_lock(Task& t) {
    std::string dir_path;
    const int dir = open_lock_directory(t.start.lock_dir, dir_path);
    if (dir < 0) return true;
    const std::string name = lock_file_name(absolute_path(t.start.program_path));
    int fd = ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    ::close(dir);
    if (fd < 0) return true;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    t.lock_path = dir_path + "/" + name;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    t.lock_fd = fd;
    return true;
}

constexpr WORD kModuleRecord = 0x40;
constexpr WORD kPreviousInstance = 0x0FFE;  // what a second instance is told

}  // namespace

WORD AllocSelector(size_t size) {
    if (size == 0 || size > kMaxSegment) return 0;
    auto& segs = segments();
    // Selectors as the 16-bit world has them: index times 8, table and ring bits 7.
    for (WORD sel = 0x1007; sel < 0xFFF0; sel = static_cast<WORD>(sel + 8)) {
        if (segs.count(sel)) continue;
        segs[sel].bytes.assign(kMaxSegment + kSegmentSlack, 0);
        return sel;
    }
    return 0;
}

void FreeSelector(WORD selector) { segments().erase(selector); }

void KernelStart(const TaskStart& start) {
    Task& t = task();
    if (t.started) KernelEnd();
    t = Task{};
    t.started = true;
    t.start = start;
    t.module_name = module_name_of(start.program_path);
    t.command_line = start.command_line;
    if (const char* m = std::getenv("WIN16_MOVE_UNLOCKED"); m && std::strcmp(m, "1") == 0) SetMoveOnUnlock(true);

    t.task_db = AllocSelector(0x200);
    t.module_db = AllocSelector(0x400);
    t.instance = AllocSelector(0x10000);
    auto& tdb = segments()[t.task_db].bytes;
    put_word(tdb, 0x1C, t.instance);
    put_word(tdb, 0x1E, t.module_db);
    tdb[0xFA] = 'T';
    tdb[0xFB] = 'D';

    auto& mdb = segments()[t.module_db].bytes;
    mdb[0] = 'N';
    mdb[1] = 'E';
    put_word(mdb, 0x02, 1);
    put_word(mdb, 0x0A, kModuleRecord);
    std::string dos = host::dos_path_of(absolute_path(start.program_path));
    // The record's length is one byte; a path too long for it leaves an empty
    // record, which a reader of the record rejects rather than read a cut path.
    if (8 + dos.size() <= 0xFF) {
        mdb[kModuleRecord] = static_cast<BYTE>(8 + dos.size());
        mdb[kModuleRecord + 1] = 1;  // fixed disk
        std::memcpy(&mdb[kModuleRecord + 8], dos.data(), dos.size());
        mdb[kModuleRecord + 8 + dos.size()] = 0;
    }
}

void KernelEnd() {
    Task& t = task();
    if (!t.started) return;
    DosCloseAll();
    FreeAllGlobalMemory();
    SetMoveOnUnlock(false);
    SetGlobalMemoryLimit(0);
    if (t.lock_fd >= 0) ::close(t.lock_fd);
    segments().clear();
    t = Task{};
}

const std::string& ModuleName() { return task().module_name; }

void WriteStandardOutput(const char* bytes, size_t count) {
    Task& t = task();
    if (t.start.standard_output) {
        t.start.standard_output(bytes, count);
        return;
    }
    while (count > 0) {
        ssize_t n = ::write(1, bytes, count);
        if (n <= 0) break;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
}

}  // namespace win

// The program's KERNEL entry points, global as the program names them.

WORD LoaderStackOffset() { return win::task().start.stack_offset; }

LPBYTE MAKELP(WORD selector, WORD offset) {
    auto& segs = win::segments();
    auto it = segs.find(selector);
    if (it == segs.end()) return win::null_segment() + offset;
    return it->second.bytes.data() + offset;
}

BOOL InitTask(TASKINFO* info) {
    win::Task& t = win::task();
    if (!t.started || !info) return 0;
    if (!t.initialised) {
        t.previous = win::take_instance_lock(t) ? 0 : win::kPreviousInstance;
        t.initialised = true;
        if (t.start.instance_lock && !t.lock_path.empty()) t.start.instance_lock(t.previous != 0, t.lock_path);
    }
    info->hInstance = t.instance;
    info->hPrevInstance = t.previous;
    info->lpCmdLine = t.command_line.data();
    info->nCmdShow = t.start.show_state;
    info->wStackLimit = t.start.stack_limit;
    info->wStartStackOffset = t.start.stack_offset;
    return 1;
}

// The task's start event is set when it starts; the first WaitEvent clears it
// and returns at once. Nothing else posts task events in this layer, so later
// calls return at once as well rather than wait for ever.
BOOL WaitEvent(HTASK) { return TRUE; }

HTASK GetCurrentTask() { return win::task().task_db; }

