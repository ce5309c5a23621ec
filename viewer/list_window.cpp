// The list window: two consecutive pages of fixed-width rows over a text file
// of any length, read in chunks of at most 31900 bytes, and every movement of
// its top line and cursor. Two instances: the reference list over
// INTERRUP.IDX and the detail listing over one list file.
#include <cstdio>
#include <cstring>
#include <utility>

#include "list_walk.h"
#include "vektab.h"

namespace vektab {

const window_kind ref_kind = {ref_row_width, ref_page_capacity, ref_text_column, true};
const window_kind detail_kind = {detail_row_width, detail_page_capacity, 0, false};

list_window ref_window;
list_window detail_window;
char* page_buffer = nullptr;
uint16_t cursor_row = first_list_row;
uint16_t visible_rows = 21;

namespace {

const char blank_row[] =
    "                                                                                ";
static_assert(sizeof blank_row == screen_width + 1);

char* lookahead_bytes() { return page_buffer + chunk_size; }

// Reference rows: the line as it stands, cut or padded to 90 characters.
void build_ref_row(char* row, const char* text, uint32_t length) {
    constexpr uint32_t width = ref_row_width - 1;
    uint32_t count = length < width ? length : width;
    if (const void* nul = std::memchr(text, 0, count)) count = static_cast<uint32_t>(static_cast<const char*>(nul) - text);
    std::memcpy(row, text, count);
    std::memset(row + count, ' ', width - count);
    row[width] = 0;
}

// Detail rows: tabs expanded to stops every 8 columns, cut at 80, padded.
void build_detail_row(char* row, const char* text, uint32_t length) {
    constexpr uint16_t width = detail_row_width - 1;
    uint16_t col = 0;
    for (uint32_t i = 0; i < length && col < width && text[i]; ++i) {
        if (text[i] == '\t') {
            do row[col++] = ' ';
            while (col < width && col % 8);
        } else {
            row[col++] = text[i];
        }
    }
    for (; col < width; ++col) row[col] = ' ';
    row[width] = 0;
}

}  // namespace

uint16_t read_chunk(list_window& w, chunk_info& chunk) {
    chunk = {};
    size_t got = dos::fread(page_buffer, 1, chunk_size, w.file);
    if (got == 0) return 0;
    chunk.bytes = static_cast<uint16_t>(got);
    char* ahead = lookahead_bytes();
    if (!is_line_end(page_buffer[got - 1])) {
        // The read stopped inside a line. Its end must follow within the next
        // 100 bytes; the cut line itself is left for the next chunk.
        size_t more = dos::fread(ahead, 1, lookahead_size, w.file);
        if (more == 0) fatal_error(fatal::open_for_reading, "reading infile");
        size_t i = 0;
        while (i < more && !is_line_end(ahead[i])) ++i;
        bool found = i < more;
        while (i < more && is_line_end(ahead[i])) ++i;
        if (!found || (i == more && more == lookahead_size)) {
            char detail[lookahead_size + 1];
            std::memcpy(detail, ahead, more);
            detail[more] = 0;
            fatal_error(fatal::invalid_data_format, detail);
        }
    } else {
        // The chunk ends at a line end that may go on in the file: its rest
        // belongs to the chunk's last line, so no page starts inside it.
        size_t more = dos::fread(ahead, 1, lookahead_size, w.file);
        if (w.kind->index_rules) {
            size_t i = 0;
            while (i < more && is_line_end(ahead[i])) ++i;
            chunk.tail = static_cast<uint16_t>(i);
        } else if (page_buffer[got - 1] == '\r' && more > 0 && ahead[0] == '\n') {
            chunk.tail = 1;
        }
    }
    uint16_t lines = 0;
    const uint32_t size = static_cast<uint32_t>(got);
    for (uint32_t i = find_line_end(page_buffer, 0, size); i < size; i = find_line_end(page_buffer, i, size)) {
        ++lines;
        while (i < size && is_line_end(page_buffer[i])) ++i;
    }
    return lines;
}

int16_t skip_to_line_start(dos::FILE* f) {
    char* ahead = lookahead_bytes();
    size_t got = dos::fread(ahead, 1, lookahead_size, f);
    size_t i = 0;
    while (i < got && !is_line_end(ahead[i])) ++i;
    if (i >= got) return none;
    while (i < got && is_line_end(ahead[i])) ++i;
    if (i >= got) return none;
    return static_cast<int16_t>(i);
}

uint16_t load_page(list_window& w, uint16_t page) {
    chunk_info chunk;
    uint16_t n = read_chunk(w, chunk);
    const window_kind& kind = *w.kind;
    char* rows = w.page_rows[page];
    uint16_t* offsets = w.row_offset[page];
    walk_result walked = walk_chunk(chunk, kind.index_rules, n, kind.page_capacity,
                                    [&](uint16_t row, const char* text, uint32_t length) {
                                        char* out = rows + uint32_t(row) * kind.row_width;
                                        offsets[row] = static_cast<uint16_t>(text - page_buffer);
                                        if (kind.index_rules)
                                            build_ref_row(out, text, length);
                                        else
                                            build_detail_row(out, text, length);
                                    });
    w.page_end[page] = static_cast<int32_t>(w.page_start[page] + walked.bytes);
    dos::fseek(w.file, w.page_end[page], SEEK_SET);
    return walked.rows;
}

void window_load_at(list_window& w, int32_t position) {
    if (position < 0) position = 0;
    dos::fseek(w.file, position, SEEK_SET);
    w.page_start[0] = position;
    w.page_count[0] = load_page(w, 0);
    w.page_start[1] = w.page_end[0];
    w.page_count[1] = load_page(w, 1);
}

void window_shift_forward(list_window& w) {
    char* rows = w.page_rows[0];
    w.page_rows[0] = w.page_rows[1];
    w.page_rows[1] = rows;
    std::swap(w.row_offset[0], w.row_offset[1]);
    w.page_count[0] = w.page_count[1];
    w.page_start[0] = w.page_start[1];
    w.page_end[0] = w.page_end[1];
    w.top_page = 0;
    w.page_start[1] = w.page_end[1];
    dos::fseek(w.file, w.page_start[1], SEEK_SET);
    w.page_count[1] = load_page(w, 1);
}

void window_load_previous(list_window& w) {
    // The former top line is the line that starts page 0.
    const int32_t former_top = w.page_start[0];
    int32_t back = former_top > back_step ? former_top - back_step : 0;
    if (back > 0) {
        dos::fseek(w.file, back, SEEK_SET);
        int16_t d = skip_to_line_start(w.file);
        if (d == none) fatal_error(fatal::forward_search_failed);
        back += d;
    }
    window_load_at(w, back);
    // Short lines: the stretch back to the former top line may hold more
    // lines than a page has rows. The window moves on a page at a time until
    // page 0 holds the line just before it.
    while (w.page_end[0] < former_top) {
        if (w.page_count[1] == 0) fatal_error(fatal::forward_search_failed);  // the file changed under the window
        window_shift_forward(w);
    }
    if (w.page_end[0] == former_top) {
        w.top_page = 1;
        w.top_row = 0;
        return;
    }
    for (uint16_t row = 0; row < w.page_count[0]; ++row) {
        if (w.page_start[0] + w.row_offset[0][row] == former_top) {
            w.top_page = 0;
            w.top_row = row;
            return;
        }
    }
    fatal_error(fatal::forward_search_failed);
}

void window_redraw(list_window& w) {
    const uint16_t text_column = w.kind->text_column;
    auto draw = [&](uint16_t k, uint16_t page, uint16_t row) {
        put_string(0, static_cast<uint16_t>(first_list_row + k), colours.main_text,
                   window_row(w, page, row) + text_column);
    };
    for (;;) {
        int avail = int(w.page_count[w.top_page]) - int(w.top_row);
        if (avail < 0) avail = 0;
        if (avail >= visible_rows) {
            for (uint16_t k = 0; k < visible_rows; ++k) draw(k, w.top_page, static_cast<uint16_t>(w.top_row + k));
            return;
        }
        if (w.top_page == 1) {
            window_shift_forward(w);
            continue;
        }
        uint16_t k = 0;
        for (; k < avail; ++k) draw(k, 0, static_cast<uint16_t>(w.top_row + k));
        for (uint16_t row = 0; row < w.page_count[1] && k < visible_rows; ++row, ++k) draw(k, 1, row);
        for (uint16_t screen_row = static_cast<uint16_t>(first_list_row + k); screen_row < screen_rows; ++screen_row)
            put_string(0, screen_row, colours.main_text, blank_row);
        return;
    }
}

void window_line_down(list_window& w) {
    if (cursor_row + 1 < screen_rows) {
        ++cursor_row;
        return;
    }
    uint32_t r = uint32_t(w.top_row) + visible_rows;
    if (w.page_count[w.top_page] > r) {
        ++w.top_row;
    } else if (w.top_page == 0) {
        if (uint32_t(w.page_count[0]) + w.page_count[1] <= r) return;
        if (w.top_row + 1u == w.page_count[0]) {
            w.top_page = 1;
            w.top_row = 0;
        } else {
            ++w.top_row;
        }
    } else {
        window_shift_forward(w);
        if (w.page_count[1] == 0) return;
        ++w.top_row;
    }
    window_redraw(w);
}

void window_line_up(list_window& w) {
    if (cursor_row > first_list_row) {
        --cursor_row;
        return;
    }
    if (w.top_page == 0 && w.top_row == 0) {
        if (w.page_start[0] <= 0) return;
        // The reload puts the former top line back on top, in page 0 or as
        // the first row of page 1; the step up is then the one within pages.
        window_load_previous(w);
    }
    if (w.top_row > 0) {
        --w.top_row;
    } else if (w.top_page == 1) {
        w.top_page = 0;
        w.top_row = w.page_count[0] ? static_cast<uint16_t>(w.page_count[0] - 1) : 0;
    }
    window_redraw(w);
}

void window_page_up(list_window& w) {
    uint16_t kept = cursor_row;
    cursor_row = first_list_row;
    for (uint16_t i = 0; i < visible_rows; ++i) window_line_up(w);
    cursor_row = kept;
}

void window_page_down(list_window& w) {
    uint16_t kept = cursor_row;
    cursor_row = static_cast<uint16_t>(screen_rows - 1);
    for (uint16_t i = 0; i < visible_rows; ++i) window_line_down(w);
    cursor_row = kept;
}

void window_home(list_window& w) {
    window_load_at(w, 0);
    w.top_page = 0;
    w.top_row = 0;
    cursor_row = first_list_row;
    window_redraw(w);
}

void window_end(list_window& w) {
    dos::fseek(w.file, 0, SEEK_END);
    int32_t size = static_cast<int32_t>(dos::ftell(w.file));
    int32_t position = size > back_step ? size - back_step : 0;
    if (position > 0) {
        dos::fseek(w.file, position, SEEK_SET);
        int16_t d = skip_to_line_start(w.file);
        if (d == none) fatal_error(fatal::forward_search_failed);
        position += d;
    }
    window_load_at(w, position);
    if (w.page_count[1] < visible_rows) {
        int top = int(w.page_count[0]) + int(w.page_count[1]) - int(visible_rows);
        w.top_page = 0;
        w.top_row = static_cast<uint16_t>(top < 0 ? 0 : top);
    } else {
        w.top_page = 1;
        w.top_row = static_cast<uint16_t>(w.page_count[1] - visible_rows);
    }
    cursor_row = first_list_row;
    window_redraw(w);
}

line_ref window_cursor_line(const list_window& w) {
    uint32_t i = uint32_t(w.top_row) + (cursor_row - first_list_row);
    uint16_t page = w.top_page;
    if (page == 0 && i >= w.page_count[0]) {
        page = 1;
        i -= w.page_count[0];
    }
    if (i >= w.page_count[page]) return {false, 0, 0};
    return {true, page, static_cast<uint16_t>(i)};
}

}  // namespace vektab
