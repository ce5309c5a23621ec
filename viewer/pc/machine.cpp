/*
 * Keeps the state of the single emulated PC in file-scope variables and moves its screen to the
 * console. power_on sizes the screen, fills memory and takes a snapshot of both adapters; present
 * compares memory with those snapshots to choose which adapter to show. run_guarded turns the
 * exception thrown by stop_program back into an exit status. The console must be set by power_on
 * before the state accessor for it is used.
 */
#include "machine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bios_data_area.h"
#include "host/dos_path.h"
#include "keyboard.h"
#include "machine_state.h"
#include "memory.h"

namespace pc {

namespace {

// Not owned, and non-null exactly while the power is on; the console has to outlive that time.
Console* the_console = nullptr;
MachineOptions the_options;
uint64_t the_start_ms = 0;
// Set only at power-on; a program that changes the column count in the BIOS data area does not
// alter these.
uint16_t rows = 25, columns = 80;

// Each adapter's screen as it was at the last present, to see which one the
// program has written since; the adapter shown; whether anything was shown.
std::vector<uint8_t> seen_colour, seen_mono;
uint16_t shown_segment = colour_text_segment;
bool presented = false;
PollPacing the_pacing;

const uint8_t* adapter_cells(uint16_t segment) { return memory() + linear_address(segment, 0); }
size_t screen_bytes() { return static_cast<size_t>(rows) * columns * 2; }

// Whether the adapter's screen differs from what was seen, and if so, what
// is seen now.
bool written_since_seen(uint16_t segment, std::vector<uint8_t>& seen) {
    // Compares only the visible screen, as the snapshot is that long. A change is reported once,
    // because the snapshot is brought up to date here.
    const uint8_t* cells = adapter_cells(segment);
    if (std::memcmp(cells, seen.data(), seen.size()) == 0) return false;
    std::memcpy(seen.data(), cells, seen.size());
    return true;
}

// Keeps the screen inside one adapter's 32 KiB and inside what the BIOS data
// area can say (the rows less one is a byte, the columns come back in AH).
void fit_screen(ScreenSize& s) {
    // Columns are settled first because the row limit is divided by them. With 80 columns, 32768 /
    // 2 / 80 allows 204 rows; with 40 it would be 409, so the cap of 256 applies.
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
PollPacing& poll_pacing() { return the_pacing; }

}  // namespace state

void power_on(Console& console, const MachineOptions& options) {
    // The earlier run's streams are closed before its memory and heap are reset.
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
    // 256 rows are stored as 255, the most a byte holds.
    poke_byte(bda::segment, bda::rows_less_one, static_cast<uint8_t>(rows - 1));
    keyboard_reset();
    // Taken after the fill, so the blank screen does not count as written by the program; the
    // presented flag is what makes the first present show it.
    seen_colour.assign(adapter_cells(colour_text_segment), adapter_cells(colour_text_segment) + screen_bytes());
    seen_mono.assign(adapter_cells(mono_text_segment), adapter_cells(mono_text_segment) + screen_bytes());
    // Reads the video mode back from memory, so it has to come after that byte is set.
    shown_segment = active_segment();
    presented = false;
    the_pacing.reset();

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

// Both ways out, a plain return and a ProgramExit, meet at the closing of the streams.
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

// The exception unwinds the program's frames, destroying their locals, so no noexcept function may
// lie between this call and the handler.
void stop_program(int status) { throw ProgramExit{status}; }

std::string host_to_dos_path(const std::string& host_path) { return host::dos_path_of(host_path); }

uint16_t screen_rows() { return rows; }
uint16_t screen_columns() { return columns; }

// Looked up in memory at each call, so a mode byte poked by the program takes effect at once; any
// value but the monochrome mode counts as colour.
uint16_t active_segment() {
    return peek_byte(bda::segment, bda::video_mode) == mono_text_mode ? mono_text_segment
                                                                       : colour_text_segment;
}

uint16_t displayed_segment() { return shown_segment; }

Adapter displayed_adapter() {
    return shown_segment == mono_text_segment ? Adapter::monochrome : Adapter::colour;
}

const uint8_t* displayed_cells() { return adapter_cells(shown_segment); }

bool present() {
    if (!the_console) return false;
    // Both adapters are checked before anything is decided, since each check also refreshes its
    // snapshot; skipping one would leave an old change to be reported later.
    bool colour = written_since_seen(colour_text_segment, seen_colour);
    bool mono = written_since_seen(mono_text_segment, seen_mono);
    if (!colour && !mono && presented) return false;
    uint16_t active = active_segment();
    uint16_t other = active == mono_text_segment ? colour_text_segment : mono_text_segment;
    bool active_written = active == mono_text_segment ? mono : colour;
    // In mode 3, a program that writes only to B000 gives colour false and mono true, so the
    // second branch switches to the monochrome adapter. On a first present with nothing written,
    // neither branch runs and the power-on choice stays.
    if (active_written) shown_segment = active;
    else if (colour || mono) shown_segment = other;
    presented = true;
    the_console->present(displayed_cells(), rows, columns, displayed_adapter());
    return true;
}

}  // namespace pc
