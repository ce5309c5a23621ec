#include "scripted_console.h"

#include <cstdio>

#include "bios_data_area.h"
#include "cp437.h"
#include "keyboard.h"
#include "machine.h"
#include "memory.h"
#include "scan_codes.h"

namespace pc {

void ScriptedConsole::key(uint16_t code) { script_.push_back({true, code, 0}); }

void ScriptedConsole::type(std::string_view text) {
    for (char c : text) key(key::char_key(static_cast<uint8_t>(c)));
}

void ScriptedConsole::wait(uint64_t ms) {
    if (ms) script_.push_back({false, 0, ms});
}

void ScriptedConsole::present(const uint8_t*, uint16_t, uint16_t, Adapter adapter) {
    ++presents_;
    presented_adapter_ = adapter;
}

void ScriptedConsole::write_stdout(const char* text, size_t length) {
    stdout_.append(text, length);
    if (on_stdout) on_stdout(std::string_view(text, length));
}

bool ScriptedConsole::wait_input(int timeout_ms) {
    // What is left of the wait: pauses of the script pass within it, and a
    // key queued after a pause arrives at the moment the pause ends, as a
    // real wait returns as soon as a key comes.
    uint64_t budget = timeout_ms > 0 ? static_cast<uint64_t>(timeout_ms) : 1;
    for (;;) {
        if (!script_.empty() && script_.front().is_key) {
            // Keys go into the BIOS buffer as far as it has room; the rest
            // wait in the script, as keys typed ahead of a full buffer would
            // be typed again.
            bool pushed = false;
            while (!script_.empty() && script_.front().is_key && keyboard_push(script_.front().code)) {
                script_.pop_front();
                pushed = true;
            }
            return pushed || !keyboard_empty();
        }
        if (!script_.empty()) {
            Step& s = script_.front();
            if (timeout_ms < 0) {
                now_ += s.wait_ms;
                script_.pop_front();
                continue;
            }
            uint64_t step = budget < s.wait_ms ? budget : s.wait_ms;
            now_ += step;
            budget -= step;
            s.wait_ms -= step;
            if (s.wait_ms == 0) script_.pop_front();
            // The program runs once a pause is over, so that the next
            // command sees what it did with the time.
            if (budget == 0 || script_.empty() || !script_.front().is_key) return false;
            continue;
        }
        if (!on_idle || !on_idle(*this)) stop_program(input_ended_status);
    }
}

std::string ScriptedConsole::row(uint16_t r) const {
    std::string out;
    if (r >= screen_rows()) return out;
    const uint8_t* cells = displayed_cells();
    for (uint16_t c = 0; c < screen_columns(); ++c)
        out += static_cast<char>(cells[(static_cast<size_t>(r) * screen_columns() + c) * 2]);
    return out;
}

std::string ScriptedConsole::row_utf8(uint16_t r) const { return cp437_to_utf8(row(r)); }

uint8_t ScriptedConsole::character(uint16_t r, uint16_t c) const {
    if (r >= screen_rows() || c >= screen_columns()) return 0;
    return displayed_cells()[(static_cast<size_t>(r) * screen_columns() + c) * 2];
}

uint8_t ScriptedConsole::attribute(uint16_t r, uint16_t c) const {
    if (r >= screen_rows() || c >= screen_columns()) return 0;
    return displayed_cells()[(static_cast<size_t>(r) * screen_columns() + c) * 2 + 1];
}

std::string ScriptedConsole::attributes_hex(uint16_t r) const {
    std::string out;
    char hex[3];
    for (uint16_t c = 0; c < screen_columns(); ++c) {
        std::snprintf(hex, sizeof hex, "%02X", attribute(r, c));
        out += hex;
    }
    return out;
}

uint16_t ScriptedConsole::cursor_row() const { return peek_byte(bda::segment, bda::cursor_page0 + 1); }
uint16_t ScriptedConsole::cursor_col() const { return peek_byte(bda::segment, bda::cursor_page0); }

}  // namespace pc
