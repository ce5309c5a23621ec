// The detail listing of one topic, and saving a topic to a file: both open
// the list file named by the reference-list line under the cursor and load
// detail_window at the offset of the topic's header line.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vektab.h"

namespace vektab {

namespace {

// The rows of line characters: row 1 of both listings, row 3 of the
// reference list (with the joints between its columns) and of the detail
// listing.
struct line_row {
    char text[screen_width + 1];
    line_row(uint8_t ch, bool joints) {
        std::memset(text, ch, screen_width);
        if (joints) text[3] = text[6] = text[9] = static_cast<char>(0xCB);
        text[screen_width] = 0;
    }
};
const line_row single_line_row(0xC4, false);
const line_row joined_line_row(0xCD, true);
const line_row double_line_row(0xCD, false);

void draw_ref_header_rows() {
    put_string(0, 2, colours.logo, ref_header_text);
    put_string(0, 3, colours.logo, joined_line_row.text);
}

// Offsets are 32-bit: digits beyond that range give the nearest 32-bit value,
// and a negative one the start of the file.
int32_t parse_offset(const char* digits) {
    long v = std::strtol(digits, nullptr, 16);
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < 0) v = 0;
    return static_cast<int32_t>(v);
}

void save_topic(dos::FILE* out) {
    list_window& w = detail_window;
    bool first = true;
    for (;;) {
        for (uint16_t page = 0; page < 2; ++page) {
            for (uint16_t row = 0; row < w.page_count[page]; ++row) {
                const char* text = window_row(w, page, row);
                if (!first && std::memcmp(text, "--------", 8) == 0) return;
                dos::fprintf(out, "%s\n", text);
                first = false;
            }
        }
        // The topic runs on past both pages: the next stretch, or the end of
        // the list file, which ends the topic too.
        if (w.page_end[1] <= w.page_start[0]) return;
        window_load_at(w, w.page_end[1]);
        if (w.page_count[0] == 0) return;
    }
}

// Whether two paths name the same file, by the full names DOS gives them.
bool same_file(const char* a, const char* b) {
    char full_a[4 * part_size], full_b[4 * part_size];
    return dos::truename(a, full_a, sizeof full_a) == 0 && dos::truename(b, full_b, sizeof full_b) == 0 &&
           std::strcmp(full_a, full_b) == 0;
}

// The name of the viewer's own file that `name` names, however it is spelt
// (the list, a part file, the index, the settings), or nullptr. Saving a
// topic over one of them would destroy it.
const char* own_file_named(const char* name) {
    static char own[16];
    char path[path_size];
    // The list, the index, and the part files of every letter.
    for (int i = 0; i < 28; ++i) {
        const char letter[2] = {static_cast<char>('a' + i - 2), 0};
        const char* ext = i == 0 ? "lst" : i == 1 ? "idx" : letter;
        if (make_path(path, path_size, list_drive, list_dir, "interrup", ext) == 0 && same_file(name, path)) {
            std::snprintf(own, sizeof own, "INTERRUP.%s", ext);
            upper_case(own);
            return own;
        }
    }
    if (make_path(path, path_size, program_drive, program_dir, "vektab", ".INI") == 0 && same_file(name, path))
        return "VEKTAB.INI";
    return nullptr;
}

void save_to(const char* own, char* topic_file_name) {
    char text[path_size];
    if (own) {
        // Nothing is written over a file the viewer reads.
        std::snprintf(text, sizeof text, "cannot save over %s: the viewer uses it", own);
        status_message(text);
        return;
    }
    dos::FILE* out = dos::fopen(topic_file_name, "wt");
    if (!out) {
        upper_case(topic_file_name);
        std::snprintf(text, sizeof text, "cannot open %s", topic_file_name);
        status_message(text);
        return;
    }
    save_topic(out);
    // A write that failed (a full disk) is said, and the part that was
    // written is not left to pass for the topic.
    if (dos::fclose(out) != 0) {
        dos::remove(topic_file_name);
        upper_case(topic_file_name);
        std::snprintf(text, sizeof text, "cannot write %s", topic_file_name);
        status_message(text);
    }
}

}  // namespace

void draw_title_rows() {
    put_string(0, 0, colours.logo, title_line);
    put_string(0, 1, colours.logo, single_line_row.text);
    draw_ref_header_rows();
}

void draw_detail_header(const char* display_name) {
    put_string(0, 2, colours.logo, detail_header_text);
    put_string(0, 3, colours.logo, double_line_row.text);
    if (display_name) put_string(1, 2, colours.filename, display_name);
}

namespace {

// The list file and offset that a reference-list line names.
struct entry_place {
    char ext[4];            // "lst", or the part letter
    char display_name[16];  // "interrup.x", as the header row shows it
    int32_t offset;
};

entry_place place_of(const char* row) {
    entry_place place{};
    char copy[ref_row_width];
    std::memcpy(copy, row, ref_row_width);
    if (copy[0] == ' ') std::strcpy(place.ext, "lst");
    else place.ext[0] = copy[0];
    std::snprintf(place.display_name, sizeof place.display_name, "interrup.%s", place.ext);
    copy[9] = 0;
    place.offset = parse_offset(copy + 1);
    return place;
}

// Opens the list file of `place` in detail_window, loaded at the topic;
// fatal error 3 when it cannot be opened.
void open_detail_window(const entry_place& place) {
    char path[path_size];
    if (make_path(path, path_size, list_drive, list_dir, "interrup", place.ext) != 0)
        path_too_long(fatal::open_for_reading, list_drive, list_dir, "interrup", place.ext);
    dos::FILE* f = dos::fopen(path, "rb");
    if (!f) fatal_error(fatal::open_for_reading, path);
    list_window& w = detail_window;
    w.file = f;
    w.page_start[0] = 0;
    w.top_page = 0;
    w.top_row = 0;
    window_load_at(w, place.offset);
}

void close_detail_window() {
    dos::fclose(detail_window.file);
    detail_window.file = nullptr;
    draw_ref_header_rows();
}

// The detail listing's keys, up to Esc.
void run_detail_keys(const char* display_name) {
    list_window& w = detail_window;
    for (;;) {
        paint_row(cursor_row, colours.selected);
        uint16_t code = get_key();
        paint_row(cursor_row, colours.main_text);
        switch (code) {
        case key::esc: return;
        case key::up: window_line_up(w); break;
        case key::down: window_line_down(w); break;
        case key::pgup: window_page_up(w); break;
        case key::pgdn: window_page_down(w); break;
        case key::home: window_home(w); break;
        case key::end: window_end(w); break;
        case key::f2:
        case key::upper_s:
        case key::lower_s:
            search_command(w, detail_search, false);
            draw_detail_header(display_name);
            break;
        case key::f3:
        case key::upper_r:
        case key::lower_r:
            search_command(w, detail_search, true);
            draw_detail_header(display_name);
            break;
        case key::f1:
        case key::upper_h:
        case key::lower_h:
            show_help();
            draw_title_rows();
            draw_detail_header(display_name);
            window_redraw(w);
            break;
        default: break;
        }
    }
}

}  // namespace

void open_entry(uint16_t mode, char* topic_file_name) {
    line_ref line = window_cursor_line(ref_window);
    if (!line.found) return;
    draw_detail_header(nullptr);
    const entry_place place = place_of(window_row(ref_window, line.page, line.row));
    open_detail_window(place);
    if (mode == entry_mode::save) {
        save_to(own_file_named(topic_file_name), topic_file_name);
        close_detail_window();
        return;
    }
    put_string(1, 2, colours.filename, place.display_name);
    cursor_row = first_list_row;
    window_redraw(detail_window);
    detail_search[0] = 0;
    run_detail_keys(place.display_name);
    close_detail_window();
}

}  // namespace vektab
