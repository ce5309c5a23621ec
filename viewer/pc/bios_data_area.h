// Named places in the BIOS data area at 0040:0000 that the viewer and the
// front ends use.
#pragma once
#include <cstdint>

namespace pc::bda {

constexpr uint16_t segment = 0x0040;
constexpr uint16_t video_mode = 0x0049;      // byte
constexpr uint16_t screen_columns = 0x004A;  // word
constexpr uint16_t cursor_page0 = 0x0050;    // word: column low byte, row high byte
constexpr uint16_t rows_less_one = 0x0084;   // byte

}  // namespace pc::bda

namespace pc {

constexpr uint16_t colour_text_segment = 0xB800;
constexpr uint16_t mono_text_segment = 0xB000;

}  // namespace pc
