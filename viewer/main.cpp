// The viewer's main routine: start-up, the reference list's key loop, and the
// way out.
#include <cstring>

#include "vektab.h"

namespace vektab {

namespace {

// The six large blocks in the order they are allocated and freed.
char** const block_slots[] = {
    &page_buffer,
    &ref_window.page_rows[0],
    &ref_window.page_rows[1],
    &search_scan.scan_rows,
    &detail_window.page_rows[0],
    &detail_window.page_rows[1],
};
constexpr size_t block_sizes[] = {
    page_buffer_size,
    uint32_t(ref_page_capacity) * ref_row_width,
    uint32_t(ref_page_capacity) * ref_row_width,
    scan_area_size,
    uint32_t(detail_page_capacity) * detail_row_width,
    uint32_t(detail_page_capacity) * detail_row_width,
};

char* allocated[6];  // what was allocated, whatever order the page pointers are in now

char file_name[input_size];

// Enter: the detail listing of the topic under the cursor.
void show_topic(list_window& w) {
    uint16_t kept = cursor_row;
    open_entry(entry_mode::show, nullptr);
    cursor_row = kept;
    window_redraw(w);
}

// F4: the topic under the cursor saved to a file the user names.
void save_topic_command(list_window& w) {
    if (prompt_line("Enter filename to save to: ", file_name) != 0 || !file_name[0]) return;
    uint16_t kept = cursor_row;
    open_entry(entry_mode::save, file_name);
    cursor_row = kept;
    window_redraw(w);
}

void run_key_loop(list_window& w) {
    for (;;) {
        paint_row(cursor_row, colours.selected);
        uint16_t code = get_key();
        paint_row(cursor_row, colours.main_text);
        switch (code) {
        case key::esc: return;
        case key::f1:
        case key::upper_h:
        case key::lower_h:
            show_help();
            draw_title_rows();
            window_redraw(w);
            break;
        case key::f2:
        case key::upper_s:
        case key::lower_s: search_command(w, ref_search, false); break;
        case key::f3:
        case key::upper_r:
        case key::lower_r: search_command(w, ref_search, true); break;
        case key::f4:
        case key::upper_t:
        case key::lower_t: save_topic_command(w); break;
        case key::enter: show_topic(w); break;
        case key::home: window_home(w); break;
        case key::up: window_line_up(w); break;
        case key::pgup: window_page_up(w); break;
        case key::end: window_end(w); break;
        case key::down: window_line_down(w); break;
        case key::pgdn: window_page_down(w); break;
        default: break;
        }
    }
}

// INTERRUP.IDX open for reading, built first when there is none or when it
// is older than its list (another release put in its place), whose topics
// it would open wrongly.
dos::FILE* open_index() {
    char index_path[path_size];
    if (make_path(index_path, path_size, list_drive, list_dir, "interrup", "idx") != 0)
        path_too_long(fatal::open_for_writing, list_drive, list_dir, "interrup", "idx");
    dos::FILE* index = dos::fopen(index_path, "rb");
    if (index && index_out_of_date(index)) {
        dos::fclose(index);
        index = nullptr;
    }
    if (!index) {
        build_index();
        index = dos::fopen(index_path, "rb");
        if (!index) fatal_error(fatal::open_for_reading, "interrup.idx");
    }
    return index;
}

}  // namespace

void allocate_blocks() {
    for (size_t i = 0; i < 6; ++i) {
        char* block = static_cast<char*>(dos::malloc(block_sizes[i]));
        if (!block) fatal_error(fatal::out_of_memory);
        // Rows are compared and copied before every byte has been loaded
        // (a topic past the end of its file leaves its page empty).
        std::memset(block, 0, block_sizes[i]);
        *block_slots[i] = block;
        allocated[i] = block;
    }
}

void free_blocks() {
    for (size_t i = 0; i < 6; ++i) {
        dos::free(allocated[i]);
        allocated[i] = nullptr;
        *block_slots[i] = nullptr;
    }
}

void reset_state() {
    // Blocks of an earlier run in the same process that ended through a
    // fatal error (which leaves them to the end of the process).
    free_blocks();
    colours = built_in_colours;
    video_seg = 0xB800;
    screen_rows = 25;
    screen_cols = 80;
    visible_rows = 21;
    cursor_row = first_list_row;
    program_drive[0] = program_dir[0] = list_drive[0] = list_dir[0] = 0;
    ref_window = {};
    ref_window.kind = &ref_kind;
    detail_window = {};
    detail_window.kind = &detail_kind;
    search_scan = {};
    ref_search[0] = detail_search[0] = file_name[0] = 0;
}

}  // namespace vektab

int dos_main(int argc, char** argv) {
    using namespace vektab;
    reset_state();
    if ((dos::version() >> 8) < 3) fatal_error(fatal::dos_version);

    char name[part_size], ext[part_size];
    split_path(argc > 0 && argv[0] ? argv[0] : "", program_drive, program_dir, name, ext);
    uint8_t saved_attribute = attr_under_cursor();
    read_screen_size();
    visible_rows = static_cast<uint16_t>(screen_rows - 4);
    set_video_seg(0);
    std::strcpy(list_drive, "");
    if (std::strlen(program_drive) < sizeof list_drive) std::strcpy(list_drive, program_drive);
    std::strcpy(list_dir, program_dir);
    read_configuration();
    allocate_blocks();

    dos::FILE* index = open_index();
    ref_window.file = index;
    ref_window.top_page = 0;
    ref_window.top_row = 0;
    window_load_at(ref_window, 0);
    hide_cursor();
    clear_screen(colours.main_text);
    draw_title_rows();
    window_redraw(ref_window);
    ref_search[0] = 0;
    run_key_loop(ref_window);
    free_blocks();

    clear_screen(saved_attribute);
    cursor_to_exit_position();
    dos::printf("%s\n", farewell_text);
    return 0;
}
