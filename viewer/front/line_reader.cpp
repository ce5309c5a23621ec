/*
 * Splits a descriptor's bytes into lines. next() scans the unread range from begin_ to end_ of one
 * fixed buffer and has fill() read more only when that range is empty, since each read overwrites
 * the buffer from its start. Once a read ends or fails, ended_ stays set and the descriptor is not
 * read again.
 */
#include "line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace front {

namespace {
constexpr size_t piece_bytes = 64 * 1024;
}

LineReader::LineReader(int fd, size_t max_line_bytes) : fd_(fd), max_(max_line_bytes), buffer_(piece_bytes) {}

bool LineReader::fill() {
    if (ended_) return false;
    for (;;) {
        ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            begin_ = 0;
            end_ = static_cast<size_t>(got);
            return true;
        }
        if (got < 0 && errno == EINTR) continue;
        ended_ = true;
        return false;
    }
}

LineReader::Result LineReader::next(std::string& line) {
    line.clear();
    bool any = false;    // a byte of this line was read
    bool long_ = false;  // past the bound: the rest is dropped
    for (;;) {
        if (begin_ == end_ && !fill()) {
            if (!any) return Result::end;
            return long_ ? Result::too_long : Result::line;
        }
        any = true;
        const char* start = buffer_.data() + begin_;
        size_t available = end_ - begin_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        size_t piece = lf ? static_cast<size_t>(lf - start) : available;
        // The LF does not count: with a max_ of 5, "hello" is still a line and "hello!" is too
        // long.
        if (!long_ && line.size() + piece > max_) {
            long_ = true;
            std::string().swap(line);  // let go of what was kept
        }
        if (!long_) line.append(start, piece);
        begin_ += lf ? piece + 1 : piece;
        if (lf) return long_ ? Result::too_long : Result::line;
    }
}

}  // namespace front
