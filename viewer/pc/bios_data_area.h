// Named places in the BIOS data area at 0040:0000 that the viewer and the
// front ends use.
#pragma once
#include <cstdint>

namespace pc::bda {

constexpr uint16_t segment = 0x0040;
constexpr uint16_t equipment = 0x0010;       // word: bits 4-5 initial video mode
constexpr uint16_t keyboard_head = 0x001A;   // word: offset of the next key to take
constexpr uint16_t keyboard_tail = 0x001C;   // word: offset where the next key goes
constexpr uint16_t keyboard_ring = 0x001E;   // 16 words
constexpr uint16_t video_mode = 0x0049;      // byte
constexpr uint16_t screen_columns = 0x004A;  // word
constexpr uint16_t page_size = 0x004C;       // word: bytes of one text page
constexpr uint16_t page_offset = 0x004E;     // word: start of the displayed page
constexpr uint16_t cursor_page0 = 0x0050;    // word: column low byte, row high byte (8 pages)
constexpr uint16_t active_page = 0x0062;     // byte
constexpr uint16_t crtc_port = 0x0063;       // word: 0x3D4 colour, 0x3B4 monochrome
constexpr uint16_t keyboard_start = 0x0080;  // word: first byte of the ring
constexpr uint16_t keyboard_end = 0x0082;    // word: just past the ring
constexpr uint16_t rows_less_one = 0x0084;   // byte

}  // namespace pc::bda

namespace pc {

constexpr uint16_t colour_text_segment = 0xB800;
constexpr uint16_t mono_text_segment = 0xB000;
constexpr uint8_t colour_text_mode = 3;
constexpr uint8_t mono_text_mode = 7;

// Each adapter has 32 KiB of text memory; the screen at power-on is kept to
// what fits in it.
constexpr uint32_t adapter_bytes = 0x8000;

}  // namespace pc
