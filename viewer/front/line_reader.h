// Lines from a file descriptor (the driver's commands on standard input),
// each at most a given length. A longer line is read in pieces and dropped
// as it comes, so it is never held whole: reading any input takes memory
// for one line of the bound and one buffer, whatever the input holds.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace front {

class LineReader {
public:
    LineReader(int fd, size_t max_line_bytes);

    enum class Result {
        line,      // line holds the next line, without its LF
        too_long,  // the next line was longer than the bound and is skipped
        end,       // the input has ended (or cannot be read)
    };
    // The next line. The last line of the input needs no LF; an LF alone
    // is an empty line.
    Result next(std::string& line);

private:
    bool fill();  // false at the end of the input

    int fd_;
    size_t max_;
    std::vector<char> buffer_;
    size_t begin_ = 0, end_ = 0;
    bool ended_ = false;
};

}  // namespace front
