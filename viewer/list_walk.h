// Walking the lines of the chunk that read_chunk read into page_buffer: shared
// by the page loader and the search scan, so both cut a stretch of the file
// into the same rows and end it at the same offset.
#pragma once
#include <cstdint>
#include <cstring>

#include "byte_scan.h"
#include "vektab.h"

namespace vektab {

struct walk_result {
    uint16_t rows;
    uint32_t bytes;  // walked from the chunk's start, line ends included
};

// Calls row(k, text, length) for the complete lines of the chunk (none when
// read_chunk counted `lines` 0), at most `capacity` of them. Line ends are
// the CR and LF bytes themselves, so a NUL byte of the file never passes for
// one (it only ends the text a row shows). The reference list passes over the whole run of CR and LF bytes
// after a line; the detail listing over at most two, so a further line end is
// an empty line of its own.
template <class RowFn>
walk_result walk_chunk(const chunk_info& chunk, bool index_rules, uint16_t lines, uint16_t capacity,
                       RowFn&& row) {
    const char* buffer = page_buffer;
    const uint32_t size = chunk.bytes;
    uint32_t pos = 0;
    uint32_t tail = 0;
    uint16_t rows = 0;
    // The complete lines end at the chunk's last line-end byte; a line cut by
    // the read is left for the next chunk. The walk stops there rather than
    // after `lines` rows: in the detail listing an empty line makes a row of
    // its own within one run of line ends, so a count of runs would stop a
    // page short, and the lines at the end of a file would never be shown.
    uint32_t complete = lines ? size : 0;
    while (complete > 0 && !is_line_end(buffer[complete - 1])) --complete;
    while (rows < capacity && pos < complete) {
        uint32_t start = pos;
        pos = find_line_end(buffer, pos, size);
        row(rows, buffer + start, pos - start);
        uint32_t passed = 0;
        while (pos < size && is_line_end(buffer[pos]) && (index_rules || passed < 2)) {
            ++pos;
            ++passed;
        }
        ++rows;
        if (pos == size) tail = (index_rules || passed == 1) ? chunk.tail : 0;
    }
    return {rows, pos + tail};
}

}  // namespace vektab
