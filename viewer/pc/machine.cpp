#include "machine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bios_data_area.h"
#include "host/dos_path.h"
#include "keyboard.h"
#include "machine_state.h"
#include "memory.h"

namespace pc {

namespace {

Console* the_console = nullptr;
MachineOptions the_options;
uint64_t the_start_ms = 0;
uint16_t rows = 25, columns = 80;

// Keeps the screen inside one adapter's 32 KiB and inside what the BIOS data
// area can say (the rows less one is a byte, the columns come back in AH).
void fit_screen(ScreenSize& s) {
    if (s.columns < 1) s.columns = 1;
    if (s.columns > 255) s.columns = 255;
    uint32_t max_rows = adapter_bytes / 2 / s.columns;
    if (max_rows > 256) max_rows = 256;
    if (s.rows < 1) s.rows = 1;
    if (s.rows > max_rows) s.rows = static_cast<uint16_t>(max_rows);
}

void fill_adapter(uint16_t segment) {
    // A cleared screen, as the BIOS leaves it: blanks in light grey on black.
    uint8_t* p = memory() + linear_address(segment, 0);
    for (uint32_t i = 0; i < adapter_bytes; i += 2) {
        p[i] = ' ';
        p[i + 1] = 0x07;
    }
}

}  // namespace

namespace state {

Console& console() {
    if (!the_console) {
        std::fputs("pc: the machine is used while powered off\n", stderr);
        std::abort();
    }
    return *the_console;
}
const MachineOptions& options() { return the_options; }
uint64_t start_ms() { return the_start_ms; }

}  // namespace state

void power_on(Console& console, const MachineOptions& options) {
    if (the_console) power_off();
    ScreenSize s = console.screen_size();
    fit_screen(s);
    rows = s.rows;
    columns = s.columns;

    clear_memory();
    fill_adapter(colour_text_segment);
    fill_adapter(mono_text_segment);
    uint8_t mode = s.colour ? colour_text_mode : mono_text_mode;
    poke_word(bda::segment, bda::equipment, s.colour ? 0x0020 : 0x0030);
    poke_byte(bda::segment, bda::video_mode, mode);
    poke_word(bda::segment, bda::screen_columns, columns);
    uint32_t page = static_cast<uint32_t>(rows) * columns * 2;
    poke_word(bda::segment, bda::page_size, static_cast<uint16_t>(page > 0xFFFF ? 0xFFFF : page));
    poke_word(bda::segment, bda::page_offset, 0);
    poke_word(bda::segment, bda::cursor_page0, 0);
    poke_byte(bda::segment, bda::active_page, 0);
    poke_word(bda::segment, bda::crtc_port, s.colour ? 0x3D4 : 0x3B4);
    poke_byte(bda::segment, bda::rows_less_one, static_cast<uint8_t>(rows - 1));
    keyboard_reset();

    the_console = &console;
    the_options = options;
    the_start_ms = console.now_ms();
    dos::detail::reset_heap(options.heap_limit);
}

void power_off() {
    if (!the_console) return;
    dos::detail::close_all_streams();
    the_console = nullptr;
}

bool powered_on() { return the_console != nullptr; }

int run_guarded(const std::function<int()>& body) {
    int status;
    try {
        status = body();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    dos::detail::close_all_streams();
    return status;
}

void stop_program(int status) { throw ProgramExit{status}; }

std::string host_to_dos_path(const std::string& host_path) { return host::dos_path_of(host_path); }

uint16_t screen_rows() { return rows; }
uint16_t screen_columns() { return columns; }

uint16_t displayed_segment() {
    return peek_byte(bda::segment, bda::video_mode) == mono_text_mode ? mono_text_segment
                                                                       : colour_text_segment;
}

const uint8_t* displayed_cells() { return memory() + linear_address(displayed_segment(), 0); }

void present() {
    if (the_console) the_console->present(displayed_cells(), rows, columns);
}

}  // namespace pc
