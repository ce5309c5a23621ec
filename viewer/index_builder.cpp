// The index builder: one walk over the list files that writes INTERRUP.IDX,
// one line per topic with its part letter, the offset of its header line,
// its INT, AH and AL columns, its category and its title.
//
// The index is written under a temporary name in the list directory and
// takes its own name only when it is complete, so a build that is broken off
// or whose writes fail never leaves a short INTERRUP.IDX for later starts.
#include <algorithm>
#include <cstring>

#include "list_walk.h"
#include "vektab.h"

namespace vektab {

namespace {

constexpr uint16_t line_buffer_size = 128;
constexpr uint16_t title_column = 8;
constexpr uint16_t title_limit = 67;

// The header column as it stands; past the line's text (its line end, a NUL,
// or beyond a short line) a blank, so an index line is always one line.
char header_column(const char* header, uint32_t length, uint32_t col) {
    if (col >= length) return ' ';
    char c = header[col];
    return (c == 0 || is_line_end(c)) ? ' ' : c;
}

// Finds the header lines of one list file as the line-by-line reading with
// fgets into the 128-byte buffer finds them: the file falls into pieces that
// run up to and including the next LF but hold at most 127 bytes (NUL bytes
// included), and a piece is tested as a line of its own.
//
// Rather than cut every line, it looks for runs of eight dashes, as grep
// does: it tests one byte in eight, and only where that byte is a dash does
// it work out whether a piece starts in the run. Pieces start at a line start
// and then every 127 bytes until the next LF; `anchor` is a piece start with
// no LF between it and the part of the file in the buffer, so the start of
// the line around a run is found by looking back only as far as the buffer
// holds.
class header_scanner {
public:
    static constexpr size_t capacity = 262144;
    static constexpr long piece_limit = line_buffer_size - 1;  // 127
    static constexpr long run_limit = capacity / 2;

    header_scanner(dos::FILE* file, char* buffer) : file_(file), buffer_(buffer) {}

    // Calls found(offset, header, header_length, title, title_length) for
    // each header piece, with the pieces in place in the buffer; the title is
    // the piece after the header (the header itself at the end of the file).
    template <class Found>
    void run(Found&& found) {
        long start = 0;  // no header piece starts before this
        long i = start + 7;
        for (;;) {
            ensure(i, 3 * piece_limit, std::max(start, i - 7));
            if (i >= data_end()) return;
            // One byte in eight, as far as the buffer holds what a header
            // found there would need.
            const long stop = at_end_ ? data_end() : data_end() - 3 * piece_limit + 1;
            i = skip_to_dash(buffer_ - base_, i, stop);
            if (i >= stop) continue;
            // The run of dashes around i: no further left than start and
            // the byte after the last one tested, and no longer than half
            // the buffer (a longer run is taken up again where this part
            // ends).
            long low = std::max(start, i - 7);
            long a = i;
            while (a > low && at(a - 1) == '-') --a;
            long b = i + 1;
            bool cut = false;
            for (;;) {
                ensure(b, 1, a);
                if (b >= data_end() || at(b) != '-') break;
                if (b - a >= run_limit) {
                    cut = true;
                    break;
                }
                ++b;
            }
            // The pieces that start in the run with eight of its dashes.
            anchor_ = line_start(a);
            long piece = anchor_ + (a - anchor_ + piece_limit - 1) / piece_limit * piece_limit;
            bool taken = false;
            for (; piece + 8 <= b; piece += piece_limit) {
                ensure(piece, 3 * piece_limit, a);
                if (is_header_line(buffer_ + (piece - base_), static_cast<uint32_t>(piece_length(piece)))) {
                    start = take_header(piece, found);
                    anchor_ = start;
                    i = start + 7;
                    taken = true;
                    break;
                }
            }
            if (taken) continue;
            i = cut ? b : b + 8;
        }
    }

private:
    char at(long pos) const { return buffer_[pos - base_]; }
    long data_end() const { return base_ + static_cast<long>(end_); }

    // Makes the buffer hold [pos, pos + need) or up to the end of the file,
    // keeping nothing before keep_from.
    void ensure(long pos, long need, long keep_from) {
        while (!at_end_ && pos + need > data_end()) {
            long before = data_end();
            refill(keep_from);
            if (data_end() == before) break;  // never spins: the callers keep far less than the buffer
        }
    }

    void refill(long keep_from) {
        // The last LF in what is let go moves the anchor to the line after it.
        long from = std::max(anchor_, base_);
        for (long p = keep_from - 1; p >= from; --p) {
            if (at(p) == '\n') {
                anchor_ = p + 1;
                break;
            }
        }
        size_t drop = static_cast<size_t>(keep_from - base_);
        std::memmove(buffer_, buffer_ + drop, end_ - drop);
        end_ -= drop;
        base_ = keep_from;
        while (end_ < capacity && !at_end_) {
            size_t got = dos::fread(buffer_ + end_, 1, capacity - end_, file_);
            if (got == 0) at_end_ = true;
            end_ += got;
        }
    }

    // The start of the piece chain that pos lies in: after the last LF
    // before pos, or the anchor when there is none since it.
    long line_start(long pos) const {
        for (long p = pos - 1; p >= std::max(anchor_, base_); --p)
            if (at(p) == '\n') return p + 1;
        return anchor_;
    }

    long piece_length(long pos) const {
        const auto limit = static_cast<uint32_t>(std::min(piece_limit, data_end() - pos));
        const char* piece = buffer_ + (pos - base_);
        uint32_t lf = find_either(piece, 0, limit, '\n', '\n');
        return lf < limit ? lf + 1 : limit;
    }

    template <class Found>
    long take_header(long pos, Found&& found) {
        const char* header = buffer_ + (pos - base_);
        long header_length = piece_length(pos);
        long next = pos + header_length;
        if (next < data_end()) {
            long title_length = piece_length(next);
            found(pos, header, static_cast<uint32_t>(header_length), buffer_ + (next - base_),
                  static_cast<uint32_t>(title_length));
            return next + title_length;
        }
        // The header line ends the file: it serves as its own title.
        found(pos, header, static_cast<uint32_t>(header_length), header, static_cast<uint32_t>(header_length));
        return next;
    }

    dos::FILE* file_;
    char* buffer_;
    long base_ = 0;    // file offset of buffer_[0]
    size_t end_ = 0;   // bytes in the buffer
    bool at_end_ = false;
    long anchor_ = 0;
};

// Copies a short run of bytes (a title, an index line) eight at a time; the
// library's copy is made for long runs and costs more to start than these
// take.
void copy_short(char* to, const char* from, size_t count) {
    for (; count >= 8; count -= 8, to += 8, from += 8) std::memcpy(to, from, 8);
    for (; count; --count) *to++ = *from++;
}

struct index_output {
    dos::FILE* file;
    char temporary[path_size];
    char final[path_size];

    // The date DOS gave the file when the build began: the index carries it,
    // so that a list file changed while it was read is newer than the index.
    uint16_t begun_date = 0, begun_time = 0;

    [[noreturn]] void abandon(uint16_t number, const char* detail) {
        dos::fclose(file);
        dos::remove(temporary);
        fatal_error(number, detail);
    }

    // Index lines are gathered and written in blocks.
    char pending[16384];
    size_t pending_bytes = 0;

    void flush() {
        if (pending_bytes && dos::fwrite(pending, 1, pending_bytes, file) != pending_bytes)
            abandon(fatal::open_for_writing, "INTERRUP.IDX");
        pending_bytes = 0;
    }

    void write(const char* bytes, size_t count) {
        if (pending_bytes + count > sizeof pending) flush();
        copy_short(pending + pending_bytes, bytes, count);
        pending_bytes += count;
    }

    // Closes the index and gives it its name, in place of any INTERRUP.IDX
    // (another start's, built at the same time, or one that could not be
    // read); a write error that shows only now (a full disk) ends the build
    // like one seen at once. Only this build's own file is ever removed.
    void finish() {
        flush();
        bool ok = dos::ferror(file) == 0;
        if (dos::setftime(file, begun_date, begun_time) != 0) ok = false;
        if (dos::fclose(file) != 0) ok = false;
        if (ok && dos::rename(temporary, final) != 0) ok = false;
        if (!ok) {
            dos::remove(temporary);
            fatal_error(fatal::open_for_writing, "INTERRUP.IDX");
        }
    }
};

}  // namespace

bool is_header_line(const char* line, uint32_t length) {
    return length >= 10 && std::memcmp(line, "--------", 8) == 0 && line[9] == '-' && line[8] != '!';
}

uint16_t format_index_line(char* out, char part_letter, int32_t offset, const char* header,
                           uint32_t header_length, const char* title_line, uint32_t title_length) {
    // "%08lX" of the offset.
    out[0] = part_letter;
    uint32_t value = static_cast<uint32_t>(offset);
    for (int i = 8; i >= 1; --i, value >>= 4) out[i] = "0123456789ABCDEF"[value & 15];
    out[9] = ' ';
    out[10] = ' ';
    out[11] = header_column(header, header_length, 10);
    out[12] = header_column(header, header_length, 11);
    out[13] = ' ';
    out[14] = header_column(header, header_length, 12);
    out[15] = header_column(header, header_length, 13);
    out[16] = ' ';
    out[17] = header_column(header, header_length, 14);
    out[18] = header_column(header, header_length, 15);
    out[19] = ' ';
    out[20] = header_column(header, header_length, 8);
    out[21] = '>';
    uint16_t length = 22;
    // The title line as the line buffer's string holds it: up to a NUL,
    // without the CR and LF at its end.
    if (const void* nul = std::memchr(title_line, 0, title_length))
        title_length = static_cast<uint32_t>(static_cast<const char*>(nul) - title_line);
    while (title_length && is_line_end(title_line[title_length - 1])) --title_length;
    // A lone CR or LF inside the title would split the index line in two for
    // the reader, so the title ends there, as the line does.
    if (title_length > title_column) {
        uint32_t limit = std::min<uint32_t>(title_length, title_column + title_limit);
        uint32_t end = find_line_end(title_line, title_column, limit);
        copy_short(out + length, title_line + title_column, end - title_column);
        length = static_cast<uint16_t>(length + end - title_column);
    }
    out[length] = 0;
    return length;
}

namespace {

uint32_t file_date(dos::FILE* f) {
    uint16_t date = 0, time = 0;
    if (dos::getftime(f, &date, &time) != 0) return 0;
    return uint32_t(date) << 16 | time;
}

// 1 when the list file at path has a later DOS date than `than`, 0 when it
// has not, -1 when it cannot be opened.
int newer_list_file(const char* path, uint32_t than) {
    dos::FILE* f = dos::fopen(path, "rb");
    if (!f) return -1;
    bool newer = file_date(f) > than;
    dos::fclose(f);
    return newer ? 1 : 0;
}

}  // namespace

bool index_out_of_date(dos::FILE* index) {
    const uint32_t built = file_date(index);
    char path[path_size];
    // The files a build would read now, in the same order of trial.
    if (make_path(path, path_size, list_drive, list_dir, "interrup", "lst") == 0) {
        int lst = newer_list_file(path, built);
        if (lst >= 0) return lst == 1;
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const char ext[2] = {letter, 0};
        if (make_path(path, path_size, list_drive, list_dir, "interrup", ext) != 0) return false;
        int part = newer_list_file(path, built);
        if (part < 0) return false;
        if (part == 1) return true;
    }
    return false;
}

namespace {

// Makes the index's own file in the list directory, under a name no other
// start uses at the same time, and never through a link.
void open_index_output(index_output& index) {
    if (make_path(index.final, path_size, list_drive, list_dir, "interrup", "idx") != 0)
        path_too_long(fatal::open_for_writing, list_drive, list_dir, "interrup", "idx");
    if (make_path(index.temporary, path_size, list_drive, list_dir, "", "") != 0)
        path_too_long(fatal::open_for_writing, list_drive, list_dir, "interrup", "idx");
    index.file = dos::create_unique(index.temporary, path_size);
    if (!index.file) fatal_error(fatal::open_for_writing, "INTERRUP.IDX");
    if (dos::getftime(index.file, &index.begun_date, &index.begun_time) != 0)
        index.abandon(fatal::open_for_writing, "INTERRUP.IDX");
}

// Opens the first file the build reads, INTERRUP.LST or else INTERRUP.A
// (fatal error 2 when neither opens), with list_path naming it; `letter`
// becomes ' ' for the one file and 'a' for the part files.
dos::FILE* open_first_list_file(index_output& index, char* list_path, char& letter) {
    letter = ' ';
    if (make_path(list_path, path_size, list_drive, list_dir, "interrup", "lst") == 0) {
        if (dos::FILE* f = dos::fopen(list_path, "rb")) {
            dos::printf("reading INTERRUP.LST: ");
            return f;
        }
    }
    letter = 'a';
    dos::printf("reading INTERRUP.x sections: ");
    if (make_path(list_path, path_size, list_drive, list_dir, "interrup", "a") != 0) {
        char whole[4 * part_size];
        make_path(whole, sizeof whole - 20, list_drive, list_dir, "interrup", "a");
        std::strcat(whole, " (path too long)");
        index.abandon(fatal::no_list_file, whole);
    }
    dos::FILE* f = dos::fopen(list_path, "rb");
    if (!f) index.abandon(fatal::no_list_file, list_path);
    return f;
}

// Writes the index line of every topic of one list file; returns how many.
uint32_t index_list_file(index_output& index, dos::FILE* in, char letter) {
    static char read_buffer[header_scanner::capacity];
    char out[ref_row_width + 2];
    uint32_t count = 0;
    header_scanner scanner(in, read_buffer);
    scanner.run([&](long offset, const char* header, uint32_t header_length, const char* title,
                    uint32_t title_length) {
        ++count;
        uint16_t n =
            format_index_line(out, letter, static_cast<int32_t>(offset), header, header_length, title, title_length);
        out[n++] = '\r';
        out[n++] = '\n';
        index.write(out, n);
    });
    return count;
}

}  // namespace

void build_index() {
    index_output index;
    open_index_output(index);
    dos::printf("%s\n", title_line);
    dos::printf("Building index file... this will take a couple of minutes\n");

    char list_path[path_size];
    char letter;
    dos::FILE* in = open_first_list_file(index, list_path, letter);
    const bool single = letter == ' ';
    uint32_t count = 0;
    for (;;) {
        dos::printf("%c", letter);
        count += index_list_file(index, in, letter);
        dos::fclose(in);
        if (single) {
            index.finish();
            return;
        }
        // The part files up to the first one that is missing.
        ++letter;
        const char ext[3] = {'.', letter, 0};
        in = make_path(list_path, path_size, list_drive, list_dir, "interrup", ext) == 0 ? dos::fopen(list_path, "rb")
                                                                                         : nullptr;
        if (!in) {
            index.finish();
            dos::printf("\nRef file contains %lu lines\n", static_cast<unsigned long>(count));
            return;
        }
    }
}

}  // namespace vektab
