// The user dialogue: the prompt and the status messages on row 2, the help
// screen, and the numbered fatal errors.
#include <cstdio>
#include <cstring>

#include "vektab.h"

namespace vektab {

// Each of these header rows fills the screen's full width, so drawing one leaves nothing of the
// row's former text. The assertion below counts the terminator too, so a changed text must keep
// its exact length.
const char title_line[] =
    "   VEKTAB - Interrupt List Viewer  Version 1.6                                  ";
const char ref_header_text[] =
    "INT AH AL                     Description                     Press F1 for help ";
const char detail_header_text[] =
    "                              Description                     Press F1 for help ";
const char farewell_text[] = "Thank you for using VEKTAB version 1.6 !!";
static_assert(sizeof title_line == screen_width + 1 && sizeof ref_header_text == screen_width + 1 &&
              sizeof detail_header_text == screen_width + 1);

// One string for each screen row from row 0; show_help stops at the null pointer, so that has to
// stay last.
const char* const help_lines[] = {
    title_line,
    "                   A viewer for the Interrupt List of PC interrupt calls",
    " ",
    " Keyboard commands: ",
    "  F1, h : This help screen ",
    "  F2, s : Search for string ",
    "  F3, r : Repeat last search ",
    "  F4, t : Save selected topic to a file. (from Ref list only) ",
    "  Enter : In reference listing, display detained info on current item. ",
    "  Esc   : Exit from program (in reference listing), ",
    "          Return to reference listing (in detail listing) ",
    " ",
    " The first time VEKTAB is executed, it will create its custom index file",
    " before entering listing mode.  This brief operation will only occur once. ",
    " ",
    " VEKTAB may be copied and passed on freely, provided it is passed on whole and",
    " unchanged and nothing is charged for it beyond the cost of the copy. It comes",
    " without any warranty.",
    " Please report problems and suggestions through the project's issue tracker.",
    " ",
    "   Say what you did, what you saw and what you expected, and give the version",
    "   shown on the first line of this screen. Where one topic is concerned, give",
    "   its line of the reference list; where the settings matter, your VEKTAB.INI.",
    " Press any key to return.",
    nullptr,
};
// 24 rows of text and the closing null pointer.
static_assert(sizeof help_lines / sizeof help_lines[0] == 25);

// Indexed by the error number, which is also the exit code, so the order must not change. A null
// entry prints as an empty message.
const char* const fatal_messages[fatal::count] = {
    nullptr,
    "Out of memory",
    "Unable to open INTERRUP.A for reading\nYou may need to set LIST_DIR in VEKTAB.INI",
    "Unable to open file for reading",
    "Unable to open file for writing",
    "Invalid data format",
    nullptr,
    "\nForward search failed ",
    "\nUnable to open configuration file",
    nullptr,
    nullptr,
    "This program requires MSDOS 3.0 or later",
};

namespace {

constexpr uint16_t status_row = 2;
constexpr uint16_t last_blank_col = 78;  // column 79 of the status row is never touched
constexpr uint8_t cursor_mark = 0xFE;
constexpr long blink_ms = 300;

// Draws nothing when col is already past the last blank column, as after a text of 79 characters
// or more.
void blank_status_row_from(uint16_t col, uint8_t attr) {
    for (; col <= last_blank_col; ++col) put_char(col, status_row, attr, ' ');
}

// Held at 0xFFFF because a plain cast would wrap: a length of 65536 would become 0.
uint16_t text_length(const char* text) {
    size_t length = std::strlen(text);
    return length > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(length);
}

// The prompt's cursor mark: its column, whether it is shown, and when it
// blinks next. Keys do not restart the blink.
struct prompt_cursor {
    uint16_t col;
    bool shown;
    long deadline;
};

// Blinks the mark every 300 ms until a key is waiting.
void blink_until_key(prompt_cursor& cursor) {
    // Only looks for a key and leaves it for the caller's get_key. The mark may be lit or dark on
    // return, so the caller blanks its cell itself.
    while (!key_waiting()) {
        if (dos::clock() > cursor.deadline) {
            cursor.shown = !cursor.shown;
            put_char(cursor.col, status_row, colours.input, cursor.shown ? cursor_mark : ' ');
            cursor.deadline = dos::clock() + blink_ms;
        }
    }
}

}  // namespace

// Puts back the reference list's headings whichever listing is open; the detail listing has to
// draw its own header again afterwards, as run_detail_keys does after a search.
void draw_status_row() { put_string(0, status_row, colours.logo, ref_header_text); }

// Returns 0 on Enter with the typed text in buffer, or key::esc with buffer unchanged. The room
// depends on the prompt: one of 20 characters gives max = 59, so text fills columns 20 to 78 and
// buffer needs 60 bytes with the terminator.
uint16_t prompt_line(const char* prompt, char* buffer) {
    put_string(0, status_row, colours.message, prompt);
    int p = text_length(prompt);
    int max = 79 - p;
    blank_status_row_from(static_cast<uint16_t>(p), colours.input);

    // Esc gives the buffer back as it was, so a cancelled new search leaves
    // the last search string for the repeat key.
    char before[input_size];
    // Covers every byte the loop can write, the terminator included. With a prompt over 79
    // characters max is negative and nothing can be typed, but Enter still writes buffer[0], so
    // one byte is kept.
    int keep = max < 0 ? 1 : max + 1;
    std::memcpy(before, buffer, static_cast<size_t>(keep));

    put_char(static_cast<uint16_t>(p), status_row, colours.input, cursor_mark);
    prompt_cursor cursor{static_cast<uint16_t>(p), true, dos::clock() + blink_ms};
    // A reference, so that the blinking mark follows the column as typing moves it.
    uint16_t& col = cursor.col;
    int count = 0;
    uint16_t result;
    for (;;) {
        blink_until_key(cursor);
        put_char(col, status_row, colours.input, ' ');
        uint16_t code = get_key();
        bool done = false;
        if (code == key::esc) {
            std::memcpy(buffer, before, static_cast<size_t>(keep));
            result = key::esc;
            done = true;
        } else if (code == key::backspace) {
            // With nothing typed, backspace must not move left into the prompt or before the start
            // of buffer.
            if (count > 0) {
                --count;
                buffer[count] = 0;
                --col;
                put_char(col, status_row, colours.input, ' ');
            }
        } else if (code == key::enter) {
            buffer[count] = 0;
            result = 0;
            done = true;
        } else if (count < max) {
            uint8_t ch = static_cast<uint8_t>(code & 0xFF);
            buffer[count++] = static_cast<char>(ch);
            put_char(col, status_row, colours.input, ch);
            ++col;
        }
        put_char(col, status_row, colours.input, cursor_mark);
        if (done) break;
    }
    draw_status_row();
    return result;
}

// Holds the message until a key is pressed; that key is used up here and does not reach the
// listing.
void status_message(const char* text) {
    put_string(0, status_row, colours.message, text);
    blank_status_row_from(text_length(text), colours.message);
    get_key();
    draw_status_row();
}

// Leaves the help text on the screen, so the caller has to redraw its headers and its window.
void show_help() {
    clear_screen(colours.help_text);
    for (uint16_t row = 0; help_lines[row]; ++row) put_string(1, row, colours.help_text, help_lines[row]);
    get_key();
}

// Ends the program with number as its exit code. Callers count on it not returning:
// parse_configuration goes on to read from the file it could not open otherwise.
void fatal_error(uint16_t number, const char* detail) {
    const char* message = number < fatal::count && fatal_messages[number] ? fatal_messages[number] : "";
    dos::printf("\n");
    if (detail)
        dos::printf("%s: %s\n", detail, message);
    else
        dos::printf("%s\n", message);
    dos::exit(number);
}

}  // namespace vektab
