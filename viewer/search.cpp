// The forward search of both listings: first the rows already loaded after
// the cursor line, then the rest of the file through a scan area of its own,
// so the window's pages stay as they are until a line is found.
#include <cstdio>
#include <cstring>

#include "list_walk.h"
#include "vektab.h"

namespace vektab {

namespace {

const char not_found_text[] = "Your search string was not found";

// Ends the program with status 1 when the line for row k would not fit in the scan area; saddr is
// where that row starts.
[[noreturn]] void search_overrun(const char* area, uint16_t k) {
    dos::printf("\nSearch overrun:\n");
    dos::printf("count = %d\n", k);
    dos::printf("iaddr=%ld, saddr=%ld\n", static_cast<long>(reinterpret_cast<uintptr_t>(area)),
                static_cast<long>(reinterpret_cast<uintptr_t>(area + uint32_t(k) * scan_row_width)));
    dos::exit(1);
}

// Makes the found row the top line and puts the cursor on it, so a repeated search starts one row
// below the match and moves on.
void show_match(list_window& w, uint16_t page, uint16_t row) {
    w.top_page = page;
    w.top_row = row;
    cursor_row = first_list_row;
    window_redraw(w);
}

}  // namespace

// Folds 60h-7Ah down by 20h, so 'a' (61h) becomes 'A' (41h). The range starts at the backquote,
// which therefore matches '@'.
const std::array<uint8_t, 256> fold_table = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i >= 0x60 && i <= 0x7A ? i - 0x20 : i);
    return t;
}();

// Each scan_chunk call overwrites these rows, so they have to be searched before the next one.
scan_area search_scan;
char ref_search[input_size];
char detail_search[input_size];

// Gives 0 for a match anywhere in text and none otherwise, not the position. An empty pattern
// matches nothing.
int16_t match_ignoring_case(const char* text, const char* pattern) {
    const auto* p = reinterpret_cast<const uint8_t*>(pattern);
    if (!p[0]) return none;
    const size_t text_length = std::strlen(text);
    const size_t pattern_length = std::strlen(pattern);
    if (pattern_length > text_length) return none;
    // The two bytes that fold to the pattern's first one (one when it is
    // not in the folded range), found eight at a time.
    const uint8_t first = fold_table[p[0]];
    const uint8_t other = first >= 0x40 && first <= 0x5A ? static_cast<uint8_t>(first + 0x20) : first;
    // The length test above keeps this from going below zero. With 10 characters of text and a
    // pattern of 4, the last start is 6.
    const auto last_start = static_cast<uint32_t>(text_length - pattern_length);
    for (uint32_t s = 0;; ++s) {
        s = find_either(text, s, last_start + 1, first, other);
        if (s > last_start) return none;
        const auto* t = reinterpret_cast<const uint8_t*>(text) + s;
        size_t k = 1;
        while (k < pattern_length && fold_table[t[k]] == fold_table[p[k]]) ++k;
        if (k == pattern_length) return 0;
    }
}

int16_t search_loaded(list_window& w, const char* pattern) {
    // The row after the cursor line, counted from the start of the top page. With top_row 10 and
    // the cursor two lines down, i is 13; if page 0 holds 12 rows, that becomes row 1 of page 1.
    uint32_t i = uint32_t(w.top_row) + (cursor_row - first_list_row) + 1;
    uint16_t page = w.top_page;
    if (page == 0 && i >= w.page_count[0]) {
        page = 1;
        i -= w.page_count[0];
    }
    for (; page < 2; ++page, i = 0) {
        for (; i < w.page_count[page]; ++i) {
            uint16_t row = static_cast<uint16_t>(i);
            if (match_ignoring_case(window_row(w, page, row) + w.kind->text_column, pattern) == 0) {
                show_match(w, page, row);
                return 0;
            }
        }
    }
    return none;
}

// Reads from the file's current position, which must equal scan_start because scan_end is computed
// from it. Returns the number of rows stored; 0 ends the search.
uint16_t scan_chunk(list_window& w) {
    chunk_info chunk;
    uint16_t n = read_chunk(w, chunk);
    char* area = search_scan.scan_rows;
    walk_result walked = walk_chunk(
        chunk, w.kind->index_rules, n, scan_capacity, [&](uint16_t k, const char* text, uint32_t length) {
            // The line is copied whole; a long one runs on into the rows
            // after it, which the next lines overwrite from their own starts.
            uint32_t count = length;
            if (const void* nul = std::memchr(text, 0, length))
                count = static_cast<uint32_t>(static_cast<const char*>(nul) - text);
            uint32_t at = uint32_t(k) * scan_row_width;
            // The extra 1 is the terminating zero.
            if (at + count + 1 > scan_area_size) search_overrun(area, k);
            std::memcpy(area + at, text, count);
            // Short lines are padded with blanks because the search starts at text_column; past an
            // early terminator it would read what an earlier chunk left there.
            constexpr uint32_t width = scan_row_width - 1;
            if (count < width) {
                std::memset(area + at + count, ' ', width - count);
                count = width;
            }
            area[at + count] = 0;
        });
    search_scan.scan_end = static_cast<int32_t>(search_scan.scan_start + walked.bytes);
    // Leaves the file where the walked lines end, ready for the next chunk.
    dos::fseek(w.file, search_scan.scan_end, SEEK_SET);
    return walked.rows;
}

void search_file(list_window& w, const char* pattern) {
    // The file position is put back here when nothing is found.
    const int32_t remembered = w.page_end[1];
    search_scan.scan_start = w.page_end[1];
    dos::fseek(w.file, search_scan.scan_start, SEEK_SET);
    uint16_t n = scan_chunk(w);
    if (n == 0) {
        dos::fseek(w.file, remembered, SEEK_SET);
        status_message(not_found_text);
        return;
    }
    for (;;) {
        for (uint16_t k = 0; k < n; ++k) {
            const char* row = search_scan.scan_rows + uint32_t(k) * scan_row_width;
            if (match_ignoring_case(row + w.kind->text_column, pattern) == 0) {
                // Loading the window from this chunk's start makes row k of the scan row k of page
                // 0, as show_match expects.
                window_load_at(w, search_scan.scan_start);
                show_match(w, 0, k);
                return;
            }
        }
        search_scan.scan_start = search_scan.scan_end;
        n = scan_chunk(w);
        if (n == 0) {
            dos::fseek(w.file, remembered, SEEK_SET);
            status_message(not_found_text);
            return;
        }
    }
}

void search_command(list_window& w, char* search_string, bool repeat) {
    if (!repeat) {
        if (prompt_line("Enter string to search for: ", search_string) != 0) return;
    } else if (!search_string[0]) {
        status_message("There is no current search string");
        return;
    }
    // The file is read only when the loaded rows hold no match.
    if (search_loaded(w, search_string) != 0) search_file(w, search_string);
}

}  // namespace vektab
