/*
 * Screen and keyboard services that work directly on the emulated PC's memory. Cursor positions
 * live in the BIOS data area, characters and attributes in the active adapter's text memory.
 * Teletype output reads the cursor of page 0 once, moves a local copy along and stores it only at
 * the end. The keyboard calls show the screen first, then let the console fill the keyboard buffer
 * they read from.
 */
#include "bios.h"

#include <cstring>

#include "bios_data_area.h"
#include "keyboard.h"
#include "machine.h"
#include "machine_state.h"
#include "memory.h"

namespace pc {

namespace {

constexpr uint8_t pages = 8;

// The remainder keeps the address within the eight cursor words: page 9 gives 0x50 + 2 = 0x52, the
// word of page 1.
uint16_t cursor_word(uint8_t page) {
    return static_cast<uint16_t>(bda::cursor_page0 + 2 * (page % pages));
}

struct Cursor {
    uint16_t row, col;
};

Cursor cursor(uint8_t page) {
    uint16_t w = peek_word(bda::segment, cursor_word(page));
    return {static_cast<uint16_t>(w >> 8), static_cast<uint16_t>(w & 0xFF)};
}

// Row 25, column 0 is stored as 0x1900. Positions beyond the screen are kept as given, so a hidden
// cursor reads back unchanged.
void set_cursor(uint8_t page, uint16_t row, uint16_t col) {
    poke_word(bda::segment, cursor_word(page), static_cast<uint16_t>((row & 0xFF) << 8 | (col & 0xFF)));
}

// Two bytes a cell: with 80 columns, row 1, column 2 lies at offset 164. Nothing is checked here,
// so callers must pass a position on the screen.
uint8_t* cell(uint16_t row, uint16_t col) {
    return memory() + linear_address(active_segment(),
                                     static_cast<uint16_t>((row * screen_columns() + col) * 2));
}

void scroll_up() {
    uint16_t rows = screen_rows(), cols = screen_columns();
    uint8_t* base = memory() + linear_address(active_segment(), 0);
    size_t row_bytes = static_cast<size_t>(cols) * 2;
    // The new bottom row takes the attribute that stood at the cursor's row.
    uint8_t attr = base[(rows - 1) * row_bytes + 1];
    // The source and target rows overlap, so this must be memmove.
    std::memmove(base, base + row_bytes, (rows - 1) * row_bytes);
    for (uint16_t c = 0; c < cols; ++c) {
        base[(rows - 1) * row_bytes + c * 2] = ' ';
        base[(rows - 1) * row_bytes + c * 2 + 1] = attr;
    }
}

}  // namespace

void teletype(const char* text, size_t length) {
    uint16_t rows = screen_rows(), cols = screen_columns();
    Cursor c = cursor(0);
    if (c.row >= rows || c.col >= cols) {
        // Hidden off the screen: go on at the start of a fresh bottom line.
        if (c.row >= rows) {
            scroll_up();
            c.row = static_cast<uint16_t>(rows - 1);
        } else {
            c.row = static_cast<uint16_t>(c.row + 1);
            if (c.row >= rows) {
                scroll_up();
                c.row = static_cast<uint16_t>(rows - 1);
            }
        }
        c.col = 0;
    }
    // On the bottom row the text moves up instead of the cursor, which keeps c.row a valid row for
    // cell().
    auto new_line = [&] {
        if (c.row + 1 >= rows) scroll_up();
        else ++c.row;
    };
    for (size_t i = 0; i < length; ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        switch (ch) {
        case '\r': c.col = 0; break;
        case '\n': c.col = 0; new_line(); break;
        case '\b': if (c.col > 0) --c.col; break;
        case '\a': break;
        case '\t':
            // Writes at least one blank, so a tab at column 8 goes on to column 16.
            do {
                *cell(c.row, c.col) = ' ';
                if (++c.col >= cols) { c.col = 0; new_line(); break; }
            } while (c.col % 8 != 0);
            break;
        default:
            *cell(c.row, c.col) = ch;
            // Wraps as soon as the last column is filled, so an LF right after a full line leaves
            // an empty row.
            if (++c.col >= cols) { c.col = 0; new_line(); }
        }
    }
    set_cursor(0, c.row, c.col);
}

void int10h(Registers& r) {
    switch (r.ah) {
    case 0x0F:
        r.al = peek_byte(bda::segment, bda::video_mode);
        r.ah = static_cast<uint8_t>(peek_word(bda::segment, bda::screen_columns));
        r.bh = peek_byte(bda::segment, bda::active_page);
        break;
    case 0x02:
        set_cursor(r.bh, r.dh, r.dl);
        break;
    case 0x03: {
        Cursor c = cursor(r.bh);
        r.dh = static_cast<uint8_t>(c.row);
        r.dl = static_cast<uint8_t>(c.col);
        r.cx = 0x0607;  // the usual underline cursor shape
        break;
    }
    case 0x08: {
        Cursor c = cursor(r.bh);
        // Only page 0 is shown. A cursor off the screen stands on nothing:
        // it reads a blank in the BIOS's normal attribute.
        if (r.bh != 0 || c.row >= screen_rows() || c.col >= screen_columns()) {
            r.al = ' ';
            r.ah = 0x07;
        } else {
            const uint8_t* p = cell(c.row, c.col);
            r.al = p[0];
            r.ah = p[1];
        }
        break;
    }
    case 0x0E: {
        char ch = static_cast<char>(r.al);
        teletype(&ch, 1);
        break;
    }
    default:
        break;  // not provided: registers unchanged
    }
}

void int16h(Registers& r) {
    switch (r.ah) {
    case 0x00:
    case 0x10:
        state::poll_pacing().reset();
        // A wait may end without a key, so the buffer is tested again each time.
        while (keyboard_empty()) {
            present();
            state::console().wait_input(-1);
        }
        r.ax = keyboard_pop();
        break;
    case 0x01:
    case 0x11:
    {
        const bool changed = present();
        if (keyboard_empty()) {
            Console& console = state::console();
            console.wait_input(state::poll_pacing().wait_ms(console.now_ms(), changed));
        }
        // Tested after the wait, so a key that arrived during it is reported by this same call.
        r.zero_flag = keyboard_empty();
        if (!r.zero_flag) r.ax = keyboard_peek();
        break;
    }
    case 0x02:
        r.al = 0;  // no shift keys held
        break;
    default:
        break;
    }
}

}  // namespace pc
