// The prompt's line editing over any key codes and pauses: whatever is
// typed, the input ends with Enter (0, the buffer holding what the keys
// left, at most 79 - p characters) or Esc (0x011B, the buffer as it was); no
// byte past the input field is written on screen or in the buffer, and row 2
// is the reference list's column header again afterwards.
//
// Input: byte 0 chooses the prompt (bit 0) and what the buffer holds before
// (bits 1-7: that many 'q's); then pairs of bytes, each a key code, or a
// pause of 5 ms times the low byte when the high byte is 0xFF.
#include <cstdlib>
#include <cstring>
#include <string>

#include "viewer/tests/fuzz/fuzz_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vektab;
    if (size < 1) return 0;
    const char* prompt = data[0] & 1 ? "Enter filename to save to: " : "Enter string to search for: ";
    const size_t max = 79 - std::strlen(prompt);
    const size_t before = (data[0] >> 1) % (max + 1);

    pc::ScriptedConsole console;  // fresh for each input: nothing of it carries over
    console.on_idle = [](pc::ScriptedConsole& c) {
        c.key(0x1C0D);  // the keys ran out: Enter
        return true;
    };
    // The buffer lies between two guards that must stay untouched.
    struct {
        char guard_before[16];
        char buffer[input_size];
        char guard_after[16];
    } area;
    std::memset(&area, 0x5A, sizeof area);
    std::memset(area.buffer, 'q', before);
    area.buffer[before] = 0;
    const std::string initial(area.buffer);

    // What the keys must leave in the buffer, up to Enter or Esc.
    std::string typed;
    bool escaped = false, ended = false;
    uint16_t result = 0xFFFF;
    std::string screen_before, screen_after;
    int status = fuzz::run_routines(console, [&] {
        clear_screen(colours.main_text);
        draw_title_rows();
        for (uint16_t r = 0; r < screen_rows; ++r) screen_before += console.row(r);
        for (size_t i = 1; i + 1 < size; i += 2) {
            uint16_t code = uint16_t(data[i] | data[i + 1] << 8);
            if (data[i + 1] == 0xFF) {
                console.wait(5u * data[i]);
                continue;
            }
            console.key(code);
            if (ended) continue;
            if (code == 0x011B) {
                escaped = ended = true;
            } else if (code == 0x1C0D) {
                ended = true;
            } else if (code == 0x0E08) {
                if (!typed.empty()) typed.pop_back();
            } else if (typed.size() < max) {
                typed += char(code & 0xFF);
            }
        }
        result = prompt_line(prompt, area.buffer);
        for (uint16_t r = 0; r < screen_rows; ++r) screen_after += console.row(r);
    });
    if (status != -1) std::abort();
    for (size_t i = 0; i < 16; ++i)
        if (area.guard_before[i] != 0x5A || area.guard_after[i] != 0x5A) std::abort();
    if (escaped) {
        if (result != 0x011B) std::abort();
        if (initial != area.buffer) std::abort();
    } else {
        if (result != 0) std::abort();
        // A key without a character stores a NUL, which ends the string.
        std::string want = typed.substr(0, typed.find('\0'));
        if (want != area.buffer) std::abort();
    }
    if (std::memchr(area.buffer, 0, max + 1) == nullptr) std::abort();
    // Only row 2 changed, and it is the column header again.
    if (screen_before != screen_after) std::abort();
    return 0;
}
