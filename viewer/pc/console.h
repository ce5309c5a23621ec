// The seam between the emulated PC and what shows it (the terminal, the
// scripted driver, the tests). The machine calls these; the program never
// sees them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace pc {

// The PC's two text adapters, both present as on a two-display PC: colour
// text at B800:0000 (video mode 3) and monochrome text at B000:0000 (mode 7).
// Their attribute bytes mean different things: colours on the first,
// intensity, underline and reverse video on the second.
enum class Adapter { colour, monochrome };

struct ScreenSize {
    uint16_t rows = 25;
    uint16_t columns = 80;
    bool colour = true;  // video mode 3 when true, 7 when false
};

class Console {
public:
    virtual ~Console() = default;

    // The screen at power-on; fills the BIOS data area.
    virtual ScreenSize screen_size() = 0;

    // Show the displayed adapter's cells: rows * columns words, character in
    // the low byte (CP437) and attribute in the high byte, as the adapter
    // shows them. Called when the program waits for a key or polls for one,
    // and after standard output, whenever video memory changed since the
    // last call (the first call always comes).
    virtual void present(const uint8_t* cells, uint16_t rows, uint16_t columns, Adapter adapter) = 0;

    // Wait up to timeout_ms (negative: without limit) for input, and put the
    // key codes that arrived (scan code << 8 | character) into the BIOS
    // keyboard buffer with pc::keyboard_push (keyboard.h), as far as it has
    // room; keys it has no room for wait with the console. Returns true when
    // the buffer holds a key, false when nothing came.
    virtual bool wait_input(int timeout_ms) = 0;

    // Milliseconds by the clock the program runs on (the wall clock, or a
    // virtual clock in the driver).
    virtual uint64_t now_ms() = 0;

    // What the program wrote to standard output, as it is written.
    virtual void write_stdout(const char* text, size_t length) = 0;
};

}  // namespace pc
