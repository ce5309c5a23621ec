// An independent model of what a list window shows of a file: the file's
// lines cut into rows by the row-building rules of the reference list (the
// index) or of the detail listing (a list file), written here again from the
// rules and not from the viewer's code, so the walk can compare the screen
// with it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soak {

struct FileModel {
    std::string bytes;
    std::vector<int32_t> starts;      // file offset of each line
    std::vector<std::string> shown;   // the 80 characters drawn for each line
    std::vector<std::string> paged;   // search text while the line is in a loaded page
    std::vector<std::string> scanned; // search text while the rest of the file is scanned

    size_t lines() const { return starts.size(); }
    // The line that starts at offset, or npos.
    size_t line_at(int32_t offset) const;
    // The top line that End gives with visible rows in the band.
    size_t end_top(uint16_t visible) const;
};

// INTERRUP.IDX: every run of CR and LF ends a line; rows of 90 characters,
// drawn from column 10.
FileModel index_model(std::string bytes);
// A list file: at most one CR LF pair after a line; tabs to stops of 8, rows
// of 80 columns.
FileModel list_model(std::string bytes);

// The viewer's matching: bytes 0x60 to 0x7A compare as 0x40 to 0x5A; an
// empty pattern matches nothing.
bool folded_contains(const std::string& text, const std::string& pattern);

}  // namespace soak
