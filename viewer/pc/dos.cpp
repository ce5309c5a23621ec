// The DOS C library the viewer was built with, on the host: buffered streams
// over file descriptors, standard output on the emulated screen, the exit,
// the version, the clock and the heap.
#include "dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <cstring>
#include <string>

#include "bios.h"
#include "line_copy.h"
#include "host/dos_path.h"
#include "machine.h"
#include "machine_state.h"

namespace dos {

// One open file. The buffer always holds raw file bytes, so that a position
// is the same in text and binary mode: while reading, buf[pos..len) are the
// bytes not yet handed out and buf[0] lies at file offset base; while
// writing, buf[0..len) are the bytes not yet written and base is where they
// go. The kernel's offset is base + len in both cases, so ftell needs no
// system call.
struct FILE {
    int fd = -1;
    bool writing = false;
    bool text = false;
    bool eof = false;
    bool error = false;
    bool write_failed = false;  // sticks until fclose, which then reports it
    char* buf = nullptr;
    size_t cap = 0;
    size_t pos = 0;
    size_t len = 0;
    long long base = 0;
    FILE* prev = nullptr;
    FILE* next = nullptr;
};

namespace {

// 64 KiB: large enough that a read costs little per byte, small enough to
// stay in the processor's cache while the program works through it (a
// larger buffer made line-by-line reading markedly slower).
constexpr size_t stream_buffer_bytes = 64 * 1024;
// A binary fread of at least this much, once the buffer is used up, reads
// into the caller's memory directly.
constexpr size_t direct_read_bytes = 8 * 1024;
constexpr unsigned char ctrl_z = 0x1A;

FILE* open_streams = nullptr;

void link(FILE* f) {
    f->next = open_streams;
    if (open_streams) open_streams->prev = f;
    open_streams = f;
}

void unlink_stream(FILE* f) {
    if (f->prev) f->prev->next = f->next;
    else open_streams = f->next;
    if (f->next) f->next->prev = f->prev;
}

// --- reading -------------------------------------------------------------

// Keeps the unread bytes, moves them to the front and reads more after them.
// Returns false at the end of the file or on an error (which is flagged).
bool refill(FILE* f) {
    if (f->pos > 0) {
        size_t keep = f->len - f->pos;
        if (keep) std::memmove(f->buf, f->buf + f->pos, keep);
        f->base += static_cast<long long>(f->pos);
        f->len = keep;
        f->pos = 0;
    }
    if (f->len == f->cap) return true;
    for (;;) {
        ssize_t n = ::read(f->fd, f->buf + f->len, f->cap - f->len);
        if (n > 0) {
            f->len += static_cast<size_t>(n);
            return true;
        }
        if (n == 0) return false;
        if (errno == EINTR) continue;
        f->error = true;
        return false;
    }
}

// One character of a text stream: CR LF gives LF, Ctrl-Z ends the file.
int text_getc(FILE* f) {
    if (f->pos == f->len && !refill(f)) {
        f->eof = true;
        return EOF;
    }
    unsigned char c = static_cast<unsigned char>(f->buf[f->pos]);
    if (c == ctrl_z) {
        f->eof = true;  // the position stays on the Ctrl-Z
        return EOF;
    }
    if (c == '\r') {
        if (f->pos + 1 == f->len) refill(f);  // the LF may be in the next block
        if (f->pos + 1 < f->len && f->buf[f->pos + 1] == '\n') {
            f->pos += 2;
            return '\n';
        }
    }
    ++f->pos;
    return c;
}

int binary_getc(FILE* f) {
    if (f->pos == f->len && !refill(f)) {
        f->eof = true;
        return EOF;
    }
    return static_cast<unsigned char>(f->buf[f->pos++]);
}

// --- writing -------------------------------------------------------------

// Writes n bytes to the file. Returns how many reached it; a shortfall is
// flagged as an error.
size_t write_all(FILE* f, const char* data, size_t n) {
    size_t done = 0;
    while (done < n) {
        ssize_t w = ::write(f->fd, data + done, n - done);
        if (w > 0) {
            done += static_cast<size_t>(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        f->error = f->write_failed = true;
        break;
    }
    return done;
}

bool flush_buffer(FILE* f) {
    if (f->len == 0) return true;
    size_t done = write_all(f, f->buf, f->len);
    bool ok = done == f->len;
    // What could not be written is dropped: the error flag tells the program.
    f->base += static_cast<long long>(done);
    f->len = 0;
    return ok;
}

// Stores n raw bytes: into the buffer when they fit, else straight to the
// file. Returns the bytes accepted; fewer than n means a write failed.
size_t put_raw(FILE* f, const char* data, size_t n) {
    if (f->len + n > f->cap && !flush_buffer(f)) return 0;
    if (n >= f->cap) {
        size_t done = write_all(f, data, n);
        f->base += static_cast<long long>(done);
        return done;
    }
    std::memcpy(f->buf + f->len, data, n);
    f->len += n;
    return n;
}

// Stores n bytes of the program's data, turning LF into CR LF in text mode.
// Returns how many of the program's bytes were accepted.
size_t put_data(FILE* f, const char* data, size_t n) {
    if (f->write_failed) return 0;  // a stream that lost data takes no more
    if (!f->text) return put_raw(f, data, n);
    size_t done = 0;
    while (done < n) {
        const char* nl = static_cast<const char*>(std::memchr(data + done, '\n', n - done));
        size_t run = nl ? static_cast<size_t>(nl - (data + done)) : n - done;
        if (run && put_raw(f, data + done, run) != run) return done;
        done += run;
        if (!nl) break;
        if (put_raw(f, "\r\n", 2) != 2) return done;
        ++done;
    }
    return done;
}

bool usable(FILE* f, bool for_writing) { return f && f->writing == for_writing; }

long long seek_target(FILE* f, long offset, int whence, bool* ok) {
    *ok = true;
    switch (whence) {
    case SEEK_SET: return offset;
    case SEEK_CUR: return ftell(f) + static_cast<long long>(offset);
    case SEEK_END: {
        struct stat st;
        if (::fstat(f->fd, &st) != 0) break;
        return static_cast<long long>(st.st_size) + offset;
    }
    default: break;
    }
    *ok = false;
    return 0;
}

void output(const char* text, size_t length) {
    if (!pc::powered_on()) return;
    pc::teletype(text, length);
    pc::state::console().write_stdout(text, length);
    pc::present();
}

// vsnprintf into a string of the right length.
std::string format_text(const char* format, va_list args) {
    char small[512];
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(small, sizeof small, format, args);
    std::string out;
    if (n < 0) {
        va_end(again);
        return out;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else {
        out.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<size_t>(n));
    }
    va_end(again);
    return out;
}

// A stream over a file descriptor just opened; nullptr, with the descriptor
// closed, when it is not a regular file.
FILE* open_stream(int fd, bool writing, bool text) {
    struct stat st;
    int why = 0;
    if (::fstat(fd, &st) != 0) why = errno;
    else if (!S_ISREG(st.st_mode)) why = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    if (why) {
        ::close(fd);
        errno = why;
        return nullptr;
    }
    // Opened without waiting; reads and writes of a regular file never wait
    // anyway, but the flag goes, so that they behave as on any file.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE* f = new FILE;
    f->fd = fd;
    f->writing = writing;
    f->text = text;
    f->cap = stream_buffer_bytes;
    f->buf = new char[f->cap + line_copy_slack]();
    link(f);
    return f;
}

// --- heap ----------------------------------------------------------------

size_t heap_limit = 0;
size_t heap_used = 0;

struct alignas(std::max_align_t) BlockHeader {
    size_t size;
};

}  // namespace

// --- streams -------------------------------------------------------------

FILE* fopen(const char* path, const char* mode) {
    if (!path || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    bool writing;
    if (mode[0] == 'r') writing = false;
    else if (mode[0] == 'w') writing = true;
    else {
        errno = EINVAL;
        return nullptr;
    }
    bool text = true;
    if (mode[1] == 'b') text = false;
    if ((mode[1] != '\0' && mode[1] != 'b' && mode[1] != 't') || (mode[1] != '\0' && mode[2] != '\0')) {
        errno = EINVAL;
        return nullptr;
    }
    std::string host = host::resolve_dos_path(path);
    // DOS has no pipes and none of the host's devices: only a regular file is
    // opened. An existing name is looked at first, so that nothing else is
    // opened at all; the open itself never waits (a pipe without a writer),
    // and what it opened is looked at again, as the name may have changed in
    // between.
    struct stat st;
    if (::stat(host.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return nullptr;
    }
    int flags = writing ? (O_WRONLY | O_CREAT | O_TRUNC) : O_RDONLY;
    int fd = ::open(host.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) return nullptr;
    return open_stream(fd, writing, text);
}

FILE* create_unique(char* path, size_t size, const char* mode) {
    if (!path || !mode || (std::strcmp(mode, "wb") != 0 && std::strcmp(mode, "wt") != 0)) return nullptr;
    const size_t used = std::strlen(path);
    constexpr size_t name_length = 8;
    if (used > 0 && path[used - 1] != '\\' && path[used - 1] != '/' && path[used - 1] != ':') return nullptr;
    if (used + name_length + 1 > size) return nullptr;
    // Eight hex digits, from the process, the clock and a count, as DOS made
    // its names from the time of day; a name in use is passed over.
    static uint32_t count = 0;
    struct timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    uint32_t seed = static_cast<uint32_t>(::getpid()) * 2654435761u ^ static_cast<uint32_t>(now.tv_nsec) ^
                    static_cast<uint32_t>(now.tv_sec) * 40503u;
    std::string dir = used ? host::resolve_dos_path(std::string(path, used)) : std::string("./");
    if (dir.back() != '/') dir += '/';
    for (int attempt = 0; attempt < 1000; ++attempt) {
        uint32_t value = seed + 0x9E3779B9u * ++count;
        char name[name_length + 1];
        std::snprintf(name, sizeof name, "%08X", value);
        int fd = ::open((dir + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        std::memcpy(path + used, name, name_length + 1);
        return open_stream(fd, true, mode[1] == 't');
    }
    return nullptr;
}

int getftime(FILE* f, uint16_t* date, uint16_t* time) {
    struct stat st;
    if (!f || !date || !time || ::fstat(f->fd, &st) != 0) return -1;
    struct tm t;
    if (!::localtime_r(&st.st_mtime, &t)) return -1;
    // DOS dates run from 1980 to 2107.
    if (t.tm_year < 80) {
        *date = (1 << 5) | 1;
        *time = 0;
        return 0;
    }
    if (t.tm_year > 207) t = tm{59, 59, 23, 31, 11, 207, 0, 0, 0, 0, nullptr};
    *date = static_cast<uint16_t>((t.tm_year - 80) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
    *time = static_cast<uint16_t>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
    return 0;
}

int setftime(FILE* f, uint16_t date, uint16_t time) {
    if (!f) return -1;
    if (f->writing && !flush_buffer(f)) return -1;
    struct tm t = {};
    t.tm_year = (date >> 9) + 80;
    t.tm_mon = ((date >> 5) & 15) - 1;
    t.tm_mday = date & 31;
    t.tm_hour = time >> 11;
    t.tm_min = (time >> 5) & 63;
    t.tm_sec = (time & 31) * 2;
    t.tm_isdst = -1;
    time_t when = ::mktime(&t);
    if (when == static_cast<time_t>(-1)) return -1;
    struct timespec times[2] = {{when, 0}, {when, 0}};
    return ::futimens(f->fd, times) == 0 ? 0 : -1;
}

int truename(const char* path, char* out, size_t size) {
    if (!path || !out || size == 0) return -1;
    std::string full = host::dos_path_of(host::canonical_host_path(host::resolve_dos_path(path)));
    for (char& c : full)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (full.size() + 1 > size) return -1;
    std::memcpy(out, full.c_str(), full.size() + 1);
    return 0;
}

int fclose(FILE* f) {
    if (!f) return EOF;
    bool ok = true;
    if (f->writing) ok = flush_buffer(f) && !f->write_failed;
    if (::close(f->fd) != 0) ok = false;
    unlink_stream(f);
    delete[] f->buf;
    delete f;
    return ok ? 0 : EOF;
}

char* fgets(char* buffer, int size, FILE* f) {
    if (!buffer || size <= 0 || !usable(f, false)) return nullptr;
    size_t room = static_cast<size_t>(size) - 1;
    size_t out = 0;
    if (f->text) {
        while (out < room) {
            int c = text_getc(f);
            if (c == EOF) break;
            buffer[out++] = static_cast<char>(c);
            if (c == '\n') break;
        }
    } else {
        // Line by line, as the settings file and the stream tests read.
        while (out < room) {
            if (f->pos == f->len && !refill(f)) {
                f->eof = true;
                break;
            }
            size_t avail = f->len - f->pos;
            if (avail > room - out) avail = room - out;
            bool found;
            size_t take = copy_line(f->buf + f->pos, buffer + out, avail, found);
            f->pos += take;
            out += take;
            if (found) break;
        }
    }
    if (out == 0 && room > 0) return nullptr;
    buffer[out] = '\0';
    return buffer;
}

int fgetc(FILE* f) {
    if (!usable(f, false)) return EOF;
    return f->text ? text_getc(f) : binary_getc(f);
}

size_t fread(void* buffer, size_t size, size_t count, FILE* f) {
    if (!buffer || size == 0 || count == 0 || !usable(f, false)) return 0;
    if (count > static_cast<size_t>(-1) / size) return 0;
    size_t want = size * count;
    char* dest = static_cast<char*>(buffer);
    size_t got = 0;
    if (f->text) {
        while (got < want) {
            int c = text_getc(f);
            if (c == EOF) break;
            dest[got++] = static_cast<char>(c);
        }
        return got / size;
    }
    size_t avail = f->len - f->pos;
    size_t take = avail < want ? avail : want;
    std::memcpy(dest, f->buf + f->pos, take);
    f->pos += take;
    got = take;
    if (got < want && want - got >= direct_read_bytes) {
        // A large read (a page of a list window, a block of the index
        // builder) goes straight into the caller's memory: one copy fewer.
        f->base += static_cast<long long>(f->len);
        f->pos = f->len = 0;
        while (got < want) {
            ssize_t n = ::read(f->fd, dest + got, want - got);
            if (n > 0) {
                got += static_cast<size_t>(n);
                f->base += n;
            } else if (n == 0) {
                f->eof = true;
                break;
            } else if (errno != EINTR) {
                f->error = true;
                break;
            }
        }
        return got / size;
    }
    while (got < want) {
        if (f->pos == f->len && !refill(f)) {
            f->eof = true;
            break;
        }
        avail = f->len - f->pos;
        take = avail < want - got ? avail : want - got;
        std::memcpy(dest + got, f->buf + f->pos, take);
        f->pos += take;
        got += take;
    }
    return got / size;
}

size_t fwrite(const void* buffer, size_t size, size_t count, FILE* f) {
    if (!buffer || size == 0 || count == 0 || !usable(f, true)) return 0;
    if (count > static_cast<size_t>(-1) / size) return 0;
    size_t done = put_data(f, static_cast<const char*>(buffer), size * count);
    return done / size;
}

int fputs(const char* text, FILE* f) {
    if (!text || !usable(f, true)) return EOF;
    size_t n = std::strlen(text);
    return put_data(f, text, n) == n ? 0 : EOF;
}

int fputc(int c, FILE* f) {
    if (!usable(f, true)) return EOF;
    char ch = static_cast<char>(c);
    return put_data(f, &ch, 1) == 1 ? static_cast<unsigned char>(ch) : EOF;
}

int fprintf(FILE* f, const char* format, ...) {
    if (!format || !usable(f, true)) return -1;
    va_list args;
    va_start(args, format);
    std::string text = format_text(format, args);
    va_end(args);
    if (put_data(f, text.data(), text.size()) != text.size()) return -1;
    return static_cast<int>(text.size());
}

int fflush(FILE* f) {
    if (!f) return EOF;
    if (!f->writing) return 0;
    return flush_buffer(f) ? 0 : EOF;
}

int fseek(FILE* f, long offset, int whence) {
    if (!f) return -1;
    if (f->writing && !flush_buffer(f)) return -1;
    bool ok;
    long long target = seek_target(f, offset, whence, &ok);
    if (!ok || target < 0) {
        errno = EINVAL;
        return -1;
    }
    if (!f->writing && target >= f->base && target <= f->base + static_cast<long long>(f->len)) {
        // Within the bytes already read: no system call.
        f->pos = static_cast<size_t>(target - f->base);
    } else {
        if (::lseek(f->fd, static_cast<off_t>(target), SEEK_SET) < 0) {
            f->error = true;
            return -1;
        }
        f->base = target;
        f->pos = f->len = 0;
    }
    f->eof = false;
    return 0;
}

long ftell(FILE* f) {
    if (!f) return -1;
    return static_cast<long>(f->base + static_cast<long long>(f->writing ? f->len : f->pos));
}

int feof(FILE* f) { return f && f->eof ? 1 : 0; }
int ferror(FILE* f) { return f && f->error ? 1 : 0; }

int remove(const char* path) {
    if (!path) return -1;
    return ::unlink(host::resolve_dos_path(path).c_str()) == 0 ? 0 : -1;
}

int access(const char* path, int mode) {
    if (!path) return -1;
    int how = F_OK;
    if (mode & 2) how |= W_OK;
    if (mode & 4) how |= R_OK;
    return ::access(host::resolve_dos_path(path).c_str(), how) == 0 ? 0 : -1;
}

int rename(const char* from, const char* to) {
    if (!from || !to) return -1;
    std::string a = host::resolve_dos_path(from);
    std::string b = host::resolve_dos_path(to);
    return ::rename(a.c_str(), b.c_str()) == 0 ? 0 : -1;
}

// --- standard output, exit, version, clock -----------------------------------

int printf(const char* format, ...) {
    if (!format) return -1;
    va_list args;
    va_start(args, format);
    std::string text = format_text(format, args);
    va_end(args);
    output(text.data(), text.size());
    return static_cast<int>(text.size());
}

int puts_stdout(const char* text) {
    if (!text) return EOF;
    size_t n = std::strlen(text);
    output(text, n);
    return static_cast<int>(n);
}

void exit(int status) { throw pc::ProgramExit{status}; }

uint16_t version() { return pc::state::options().dos_version; }

long clock() {
    return static_cast<long>(pc::state::console().now_ms() - pc::state::start_ms());
}

// --- heap ----------------------------------------------------------------

void* malloc(size_t size) {
    if (size > static_cast<size_t>(-1) - sizeof(BlockHeader)) return nullptr;
    if (heap_limit && (size > heap_limit || heap_used > heap_limit - size)) return nullptr;
    void* raw = std::malloc(sizeof(BlockHeader) + (size ? size : 1));
    if (!raw) return nullptr;
    static_cast<BlockHeader*>(raw)->size = size;
    heap_used += size;
    return static_cast<char*>(raw) + sizeof(BlockHeader);
}

void free(void* block) {
    if (!block) return;
    BlockHeader* h = reinterpret_cast<BlockHeader*>(static_cast<char*>(block) - sizeof(BlockHeader));
    // A block from before the last power-on may be freed after it.
    heap_used -= h->size < heap_used ? h->size : heap_used;
    std::free(h);
}

namespace detail {

void reset_heap(size_t limit) {
    heap_limit = limit;
    heap_used = 0;
}

void close_all_streams() {
    while (open_streams) fclose(open_streams);
}

}  // namespace detail

}  // namespace dos
