// The emulated PC in a real terminal, through ncursesw: the displayed
// adapter is shown cell by cell (CP437 as Unicode, attributes as colours),
// the keyboard is read and decoded into BIOS key codes, and the terminal is
// given back in its normal state on every way out.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "colours.h"
#include "console.h"

namespace front {

class Terminal : public pc::Console {
public:
    Terminal() = default;
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // Takes over the terminal on standard input and output: 0, or, with a
    // reason, the status to exit with, one of sysexits.h apart from the
    // program's own: EX_UNAVAILABLE (69) when standard input or output is
    // not a terminal, EX_CONFIG (78) when TERM is unset, unknown or names a
    // terminal that cannot move its cursor, EX_OSERR (71) when the terminal
    // cannot be set up for want of memory. From here on, an exception that
    // nobody catches or std::terminate gives the terminal back and exits
    // with EX_OSERR (out of memory) or EX_SOFTWARE (70), saying which.
    int start(std::string& error);
    // Gives the terminal back in its own colours, then prints what the
    // program wrote to standard output since it last waited for a key (the
    // farewell line, a fatal message), as the PC's teletype showed it, so
    // that it can still be read. Safe to call twice.
    void stop();

    pc::ScreenSize screen_size() override;
    void present(const uint8_t* cells, uint16_t rows, uint16_t columns, pc::Adapter adapter) override;
    bool wait_input(int timeout_ms) override;
    uint64_t now_ms() override;
    void write_stdout(const char* text, size_t length) override;

private:
    void draw_cell(int row, int col, uint8_t ch, uint8_t attr);
    void show_too_small();
    short pair_for(int fg, int bg);
    void take_resize();
    bool read_input(int timeout_ms);  // false on a timeout
    void decode_input();

    bool started_ = false;
    Depth depth_ = Depth::colours256;
    bool utf8_ = true;
    std::vector<uint16_t> shadow_;  // what the terminal shows, cell by cell
    bool shadow_valid_ = false;
    bool notice_shown_ = false;     // the terminal is too small, and says so
    uint16_t rows_ = 0, cols_ = 0;
    const uint8_t* last_cells_ = nullptr;
    pc::Adapter adapter_ = pc::Adapter::colour;  // whose attribute rules the cells follow
    std::vector<short> pairs_;      // fg * 256 + bg -> colour pair, 0 when not yet made
    short next_pair_ = 1;
    std::string input_;             // bytes read and not yet decoded
    std::deque<uint16_t> keys_;     // decoded keys the BIOS buffer had no room for
    std::string recent_stdout_;
};

}  // namespace front
