// A console that runs on a script instead of a person: keys and pauses are
// queued, the clock is virtual and moves only while the program waits, and
// the screen, the cursor and standard output can be read back. The unit
// tests of the program and the scripted driver both use it.
//
// When the program waits for input and the script is used up, on_idle is
// asked for more (the driver reads its next command there). When it gives
// nothing, the program is stopped with pc::input_ended_status, so a script
// that ends too early cannot hang a test.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "console.h"

namespace pc {

class ScriptedConsole : public Console {
public:
    explicit ScriptedConsole(ScreenSize size = {}) : size_(size) {}

    // --- the script ------------------------------------------------------
    void key(uint16_t code);
    // The characters of text (CP437 bytes), each as its key on the US layout.
    void type(std::string_view text);
    // Lets ms of the virtual clock pass while the program waits or polls:
    // while it polls the keyboard, time passes in the steps it waits for
    // (so a blinking mark is seen to blink); while it waits for a key, the
    // whole pause passes at once. A key queued after a pause arrives as the
    // pause ends, in the middle of a poll's wait if need be.
    void wait(uint64_t ms);
    bool script_empty() const { return script_.empty(); }
    void clear_script() { script_.clear(); }

    // Called when the program waits for input and the script is empty;
    // returns false when there is no more input.
    std::function<bool(ScriptedConsole&)> on_idle;
    // Called for each piece of standard output as it is written.
    std::function<void(std::string_view)> on_stdout;

    // --- what can be read back -------------------------------------------
    // Row r of the displayed screen as CP437 bytes, and as UTF-8.
    std::string row(uint16_t r) const;
    std::string row_utf8(uint16_t r) const;
    uint8_t attribute(uint16_t r, uint16_t c) const;
    uint8_t character(uint16_t r, uint16_t c) const;
    // Row r's attribute bytes as upper-case hex pairs.
    std::string attributes_hex(uint16_t r) const;
    uint16_t cursor_row() const;
    uint16_t cursor_col() const;
    const std::string& stdout_text() const { return stdout_; }
    void clear_stdout() { stdout_.clear(); }
    uint64_t presents() const { return presents_; }
    Adapter presented_adapter() const { return presented_adapter_; }  // at the last present
    uint64_t clock_ms() const { return now_; }
    void advance_clock(uint64_t ms) { now_ += ms; }

    // --- Console ---------------------------------------------------------
    ScreenSize screen_size() override { return size_; }
    void present(const uint8_t* cells, uint16_t rows, uint16_t columns, Adapter adapter) override;
    bool wait_input(int timeout_ms) override;
    uint64_t now_ms() override { return now_; }
    void write_stdout(const char* text, size_t length) override;

private:
    struct Step {
        bool is_key;
        uint16_t code;     // when is_key
        uint64_t wait_ms;  // when not
    };
    ScreenSize size_;
    std::deque<Step> script_;
    std::string stdout_;
    uint64_t now_ = 0;
    uint64_t presents_ = 0;  // at most one a poll, a few a second: never wraps
    Adapter presented_adapter_ = Adapter::colour;
};

}  // namespace pc
