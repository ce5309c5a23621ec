// A small DOS program for the front ends' own tests, independent of the
// viewer: it draws through video memory, shows the screen size from the BIOS
// data area, echoes key codes, blinks a mark while it polls the keyboard and
// writes to standard output.
//
//   any key  its code in hex on row 2
//   b        blink a mark at row 3 column 0 every 300 ms until a key comes
//   o        three lines of standard output
//   x        a fatal message and exit status 5
//   c        control bytes (a title sequence, a colour change, a reset) on row 4
//   y        the same control bytes on standard output, then exit status 6
//   m        ask the host for 1 GiB (under a ulimit: the host out of memory)
//   t        std::terminate, as a fault inside the machine would
//   e        an exception that nobody catches
//   Esc      clear the screen, a farewell line at row 0 column 2, status 0
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>

#include "bios.h"
#include "dos.h"
#include "memory.h"

namespace {

uint16_t seg = 0xB800;
uint16_t cols = 80, rows = 25;

void put(uint16_t row, uint16_t col, uint8_t attr, const char* text) {
    for (size_t i = 0; text[i]; ++i)
        pc::poke_word(seg, static_cast<uint16_t>((row * cols + col + i) * 2),
                      static_cast<uint16_t>(attr << 8 | static_cast<uint8_t>(text[i])));
}

// Bytes that a terminal would take as controls: a window title, a colour,
// a C1 CSI that clears the screen, a full reset.
const char controls[] = "[\x1b]0;owned\x07|\x1b[31mred|\x9b" "2J|\x1b" "c|\x0e\x7f]";

uint16_t get_key() {
    pc::Registers r;
    r.ah = 0;
    pc::int16h(r);
    return r.ax;
}

bool key_waiting() {
    pc::Registers r;
    r.ah = 1;
    pc::int16h(r);
    return !r.zero_flag;
}

void cursor(uint8_t row, uint8_t col) {
    pc::Registers r;
    r.ah = 2;
    r.dh = row;
    r.dl = col;
    pc::int10h(r);
}

}  // namespace

int dos_main(int argc, char** argv) {
    pc::Registers r;
    r.ah = 0x0F;
    pc::int10h(r);
    seg = r.al == 7 ? 0xB000 : 0xB800;
    cols = pc::peek_word(0x40, 0x4A);
    rows = static_cast<uint16_t>(pc::peek_byte(0x40, 0x84) + 1);
    for (uint16_t i = 0; i < rows * cols; ++i) pc::poke_word(seg, static_cast<uint16_t>(i * 2), 0x1720);
    char line[120];
    std::snprintf(line, sizeof line, "DEMO \xCD\xCD %ux%u mode %u dos %X %s", cols, rows, r.al, dos::version(),
                  argc > 0 ? argv[0] : "");
    put(0, 0, 0x1E, line);
    cursor(100, 200);
    for (;;) {
        uint16_t k = get_key();
        std::snprintf(line, sizeof line, "key %04X", k);
        put(2, 0, 0x1F, line);
        if (k == 0x011B) break;
        if ((k & 0xFF) == 'b') {
            bool shown = true;
            put(3, 0, 0x4E, "\xFE");
            long deadline = dos::clock() + 300;
            while (!key_waiting()) {
                if (dos::clock() > deadline) {
                    shown = !shown;
                    put(3, 0, 0x4E, shown ? "\xFE" : " ");
                    deadline = dos::clock() + 300;
                }
            }
        } else if ((k & 0xFF) == 'o') {
            dos::printf("line one\nline two\n");
            dos::puts_stdout("line three\n");
        } else if ((k & 0xFF) == 'c') {
            put(4, 0, 0x07, controls);
        } else if ((k & 0xFF) == 'y') {
            dos::puts_stdout(controls);
            dos::puts_stdout("\n");
            dos::exit(6);
        } else if ((k & 0xFF) == 'm') {
            std::unique_ptr<char[]> block(new char[size_t{1} << 30]);  // not touched
            block[0] = 1;
            put(4, 0, 0x07, "allocated");
        } else if ((k & 0xFF) == 't') {
            std::terminate();
        } else if ((k & 0xFF) == 'e') {
            throw std::runtime_error("a fault of the demo");
        } else if ((k & 0xFF) == 'x') {
            dos::printf("\n%s: %s\n", "demo", "Invalid data format");
            dos::exit(5);
        }
    }
    for (uint16_t i = 0; i < rows * cols; ++i) pc::poke_word(seg, static_cast<uint16_t>(i * 2), 0x0720);
    cursor(0, 2);
    dos::printf("Goodbye from the demo\n");
    return 0;
}
