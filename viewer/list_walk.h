// Walking the lines of the chunk that read_chunk left in page_buffer: shared
// by the page loader and the search scan, so both cut a stretch of the file
// into the same rows and end it at the same offset.
#pragma once
#include <cstdint>

#include "viewer/vektab.h"

namespace vektab {

inline bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// What the last read_chunk left: the bytes of its read, and how many line-end
// bytes after them, still in the file, belong to its last line.
struct chunk_info {
    uint16_t bytes;
    uint16_t tail;
};
extern chunk_info last_chunk;

struct walk_result {
    uint16_t rows;
    uint32_t bytes;  // walked from the chunk's start, line ends included
};

// Calls row(k, text, length) for the lines of the chunk, at most `lines` and
// at most `capacity` of them. Line ends are the CR and LF bytes themselves,
// so a NUL byte of the file never passes for one (it only ends the text a row
// shows). The reference list passes over the whole run of CR and LF bytes
// after a line; the detail listing over at most two, so a further line end is
// an empty line of its own.
template <class RowFn>
walk_result walk_chunk(bool index_rules, uint16_t lines, uint16_t capacity, RowFn&& row) {
    const char* buffer = page_buffer;
    const uint32_t size = last_chunk.bytes;
    uint32_t pos = 0;
    uint32_t tail = 0;
    uint16_t rows = 0;
    while (rows < capacity && rows < lines && pos < size) {
        uint32_t start = pos;
        while (pos < size && !is_line_end(buffer[pos])) ++pos;
        row(rows, buffer + start, pos - start);
        uint32_t passed = 0;
        while (pos < size && is_line_end(buffer[pos]) && (index_rules || passed < 2)) {
            ++pos;
            ++passed;
        }
        ++rows;
        if (pos == size) tail = (index_rules || passed == 1) ? last_chunk.tail : 0;
    }
    return {rows, pos + tail};
}

}  // namespace vektab
