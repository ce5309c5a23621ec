// VEKTAB: the viewer's shared records, settings and routines.
//
// The viewer is written as plain procedures over plain records and fixed-size,
// NUL-terminated byte strings owned by their callers. Counters are 16-bit
// unsigned, file offsets 32-bit signed. It reaches the screen, the keyboard,
// its files and the clock only through the emulated PC (viewer/pc/).
#pragma once
#include <array>
#include <cstdint>

#include "dos.h"

namespace vektab {

// ---------------------------------------------------------------- sizes

constexpr uint16_t input_size = 82;        // prompt input buffers
constexpr uint16_t path_size = 128;        // every path the viewer builds
constexpr uint16_t config_line_size = 80;  // one read of VEKTAB.INI
constexpr uint16_t part_size = 256;        // one part of split_path: 255 characters and a NUL

constexpr uint16_t page_buffer_size = 32000;
constexpr uint16_t chunk_size = 31900;      // the most bytes one page load reads
constexpr uint16_t lookahead_size = 100;    // read past a chunk that ends inside a line
constexpr int32_t back_step = 10000;        // how far back Up past page 0 and End begin
constexpr uint16_t first_list_row = 4;

// A row of either listing holds what the screen's 80 columns show, and the
// reference list's row before that its key (part letter, offset, a blank):
// 90 characters and the NUL there, 80 and the NUL in the detail listing.
constexpr uint16_t screen_width = 80;
constexpr uint16_t ref_text_column = 10;
constexpr uint16_t ref_row_width = ref_text_column + screen_width + 1;  // 91
constexpr uint16_t ref_page_capacity = 351;
constexpr uint16_t detail_row_width = screen_width + 1;                 // 81
constexpr uint16_t detail_page_capacity = 395;
constexpr uint16_t scan_capacity = 351;
constexpr uint16_t scan_row_width = ref_row_width;
constexpr uint32_t scan_area_size = uint32_t(scan_capacity) * scan_row_width;  // 31941

// What a routine that looks for something gives when it finds nothing (a
// match, a line start); 0 is success.
constexpr int16_t none = -1;

// Key codes as int 16h function 00h gives them: scan code high, character low.
namespace key {
constexpr uint16_t esc = 0x011B, backspace = 0x0E08, enter = 0x1C0D;
constexpr uint16_t f1 = 0x3B00, f2 = 0x3C00, f3 = 0x3D00, f4 = 0x3E00;
constexpr uint16_t home = 0x4700, up = 0x4800, pgup = 0x4900;
constexpr uint16_t end = 0x4F00, down = 0x5000, pgdn = 0x5100;
constexpr uint16_t upper_r = 0x1352, lower_r = 0x1372, upper_t = 0x1454, lower_t = 0x1474;
constexpr uint16_t upper_s = 0x1F53, lower_s = 0x1F73, upper_h = 0x2348, lower_h = 0x2368;
}  // namespace key

// ---------------------------------------------------------------- texts

extern const char title_line[];        // row 0 of the title rows, 80 characters
extern const char ref_header_text[];   // row 2 of the reference list, 80 characters
extern const char detail_header_text[];// row 2 of the detail listing, 80 characters
extern const char farewell_text[];

// ---------------------------------------------------------------- paths

// Splits a DOS path into drive, directory, name and extension; each output
// holds part_size bytes and gets at most 255 characters.
void split_path(const char* path, char* drive, char* dir, char* name, char* ext);

// Builds drive, directory, name and extension into path (size bytes). Returns
// 0 when the whole path fits, -1 when it does not: path then holds as much of
// it as fits, NUL-terminated, and must not be used to open a file.
int make_path(char* path, uint16_t size, const char* drive, const char* dir, const char* name,
              const char* ext);

// Ends the program with fatal error `number` for a path that did not fit its
// buffer; the detail names the whole path and says it is too long.
[[noreturn]] void path_too_long(uint16_t number, const char* drive, const char* dir,
                                const char* name, const char* ext);

void lower_case(char* text);
void upper_case(char* text);

// ---------------------------------------------------------------- screen and keyboard

extern uint16_t video_seg;
extern uint16_t screen_rows;
extern uint16_t screen_cols;

void set_video_seg(uint16_t seg);
uint16_t get_video_seg();
void read_screen_size();
void clear_screen(uint8_t attr);
void put_char(uint16_t col, uint16_t row, uint8_t attr, uint8_t ch);
void put_string(uint16_t col, uint16_t row, uint8_t attr, const char* text);
void paint_row(uint16_t row, uint8_t attr);
uint8_t attr_under_cursor();
uint16_t get_key();
int key_waiting();
void hide_cursor();
void cursor_to_exit_position();

// ---------------------------------------------------------------- settings

struct colour_settings {
    uint8_t border, logo, main_text, selected, filename, message, input, help_text;
};
extern const colour_settings built_in_colours;
extern colour_settings colours;

// The list directory: list_drive holds a drive such as "c:" or nothing;
// list_dir a directory such as "\tools\" or nothing. list_dir is as wide as a
// part of split_path, so the program's own directory is copied into it whole.
extern char program_drive[part_size];
extern char program_dir[part_size];
extern char list_drive[3];
extern char list_dir[part_size];

struct config_key {
    const char* name;
    uint8_t colour_settings::*setting;  // null for video_seg and list_dir
};
constexpr uint16_t config_key_count = 10;
extern const config_key config_keys[config_key_count];

void read_configuration();
void write_default_configuration(const char* path);
void parse_configuration(const char* path);
char* clean_config_line(char* line);

// ---------------------------------------------------------------- user dialogue

// The fatal errors, by their number in fatal_messages (also the exit status).
namespace fatal {
constexpr uint16_t out_of_memory = 1;          // a block could not be allocated
constexpr uint16_t no_list_file = 2;           // neither INTERRUP.LST nor INTERRUP.A
constexpr uint16_t open_for_reading = 3;       // a list file, the index, a cut last line
constexpr uint16_t open_for_writing = 4;       // the index build
constexpr uint16_t invalid_data_format = 5;    // a line that does not end within the look-ahead
constexpr uint16_t forward_search_failed = 7;  // a window's former top line not found again
constexpr uint16_t no_configuration = 8;       // VEKTAB.INI cannot be read or written
constexpr uint16_t dos_version = 11;           // DOS before 3.0
constexpr uint16_t count = 12;                 // entries of fatal_messages
}  // namespace fatal

uint16_t prompt_line(const char* prompt, char* buffer);
void status_message(const char* text);
void show_help();
[[noreturn]] void fatal_error(uint16_t number, const char* detail = nullptr);
void draw_status_row();  // row 2 back to the reference list's column header

extern const char* const help_lines[];
extern const char* const fatal_messages[fatal::count];

// ---------------------------------------------------------------- list windows

// What differs between the reference list and the detail listing.
struct window_kind {
    uint16_t row_width;
    uint16_t page_capacity;
    uint16_t text_column;  // first character drawn and searched
    bool index_rules;      // true: the reference list's row building and line ends
};
extern const window_kind ref_kind;
extern const window_kind detail_kind;

constexpr uint16_t max_page_capacity = detail_page_capacity;

struct list_window {
    char* page_rows[2];
    uint16_t page_count[2];
    uint16_t top_page;
    uint16_t top_row;
    int32_t page_start[2];
    int32_t page_end[2];
    // Where each row's line starts in the file, counted from its page's
    // start: the window knows which line of the file every row is, so a
    // backward reload finds its former top line by position, whatever the
    // text of the lines around it.
    uint16_t row_offset[2][max_page_capacity];
    // Which instance this is, and the file it shows.
    const window_kind* kind;
    dos::FILE* file;
};

struct line_ref {
    bool found;
    uint16_t page;
    uint16_t row;
};

extern list_window ref_window;
extern list_window detail_window;
extern char* page_buffer;
extern uint16_t cursor_row;
extern uint16_t visible_rows;

// What one read_chunk read: the bytes of its read into page_buffer, and how
// many line-end bytes after them, still in the file, belong to its last line.
struct chunk_info {
    uint16_t bytes;
    uint16_t tail;
};
// Reads the next chunk of w's file into page_buffer; returns its count of
// lines and describes it in `chunk`.
uint16_t read_chunk(list_window& w, chunk_info& chunk);
// Reads up to lookahead_size bytes of f past the line it stands in; returns
// how many bytes lie before the next line's start, or none.
int16_t skip_to_line_start(dos::FILE* f);
uint16_t load_page(list_window& w, uint16_t page);
void window_load_at(list_window& w, int32_t position);
void window_shift_forward(list_window& w);
void window_load_previous(list_window& w);
void window_redraw(list_window& w);
void window_line_up(list_window& w);
void window_line_down(list_window& w);
void window_page_up(list_window& w);
void window_page_down(list_window& w);
void window_home(list_window& w);
void window_end(list_window& w);
line_ref window_cursor_line(const list_window& w);
inline char* window_row(const list_window& w, uint16_t page, uint16_t row) {
    return w.page_rows[page] + uint32_t(row) * w.kind->row_width;
}

// ---------------------------------------------------------------- search

struct scan_area {
    char* scan_rows;
    int32_t scan_start;
    int32_t scan_end;
};
extern scan_area search_scan;
extern const std::array<uint8_t, 256> fold_table;
extern char ref_search[input_size];
extern char detail_search[input_size];

// 0 when pattern occurs in text, case folded; none when not.
int16_t match_ignoring_case(const char* text, const char* pattern);
// 0 when a loaded row after the cursor line matches (the window shows it),
// none when none does.
int16_t search_loaded(list_window& w, const char* pattern);
uint16_t scan_chunk(list_window& w);
void search_file(list_window& w, const char* pattern);
// The search keys of both listings: a new search prompts first, a repeat
// uses the string as it stands.
void search_command(list_window& w, char* search_string, bool repeat);

// ---------------------------------------------------------------- index

// A header line by the viewer's test (eight dashes, column 9 a dash, column
// 8 not '!'), over the length bytes read.
bool is_header_line(const char* line, uint32_t length);
// One index line, without its line end, into out (at least 90 bytes), from
// the header line and the title line as the bytes read (their line ends
// included); returns its length.
uint16_t format_index_line(char* out, char part_letter, int32_t offset, const char* header,
                           uint32_t header_length, const char* title_line, uint32_t title_length);
void build_index();
// Whether a list file that a build would read now is newer (by the dates DOS
// keeps) than the index open in `index`.
bool index_out_of_date(dos::FILE* index);

// ---------------------------------------------------------------- detail listing

void draw_title_rows();
void draw_detail_header(const char* display_name);
// What open_entry does with the topic under the cursor of the reference list.
namespace entry_mode {
constexpr uint16_t show = 0;  // the detail listing and its keys
constexpr uint16_t save = 1;  // the topic written to topic_file_name
}  // namespace entry_mode
void open_entry(uint16_t mode, char* topic_file_name);

// ---------------------------------------------------------------- start-up

// The six large blocks, allocated once at start-up; fatal error 1 when one
// cannot be had.
void allocate_blocks();
void free_blocks();
// Every setting and record back to its value at program start.
void reset_state();

}  // namespace vektab
