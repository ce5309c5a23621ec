// The text screen and the keyboard: cells stored straight into video memory,
// keys and the cursor through the BIOS.
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "bios.h"
#include "bios_data_area.h"
#include "memory.h"
#include "vektab.h"

namespace vektab {

uint16_t video_seg = pc::colour_text_segment;
uint16_t screen_rows = 25;
uint16_t screen_cols = 80;

namespace {

// The byte at offset of the text segment. Offsets wrap within the 64 KB
// segment as they do in real mode, so no store can leave the PC's memory.
uint8_t* video_byte(uint16_t offset) { return pc::memory() + pc::linear_address(video_seg, offset); }

uint16_t cell_offset(uint16_t col, uint16_t row) {
    return static_cast<uint16_t>((uint32_t(row) * screen_cols + col) * 2u);
}

void set_cursor(uint8_t row, uint8_t col) {
    pc::Registers r;
    r.ah = 0x02;
    r.bh = 0;
    r.dh = row;
    r.dl = col;
    pc::int10h(r);
}

}  // namespace

void set_video_seg(uint16_t seg) {
    if (seg) {
        video_seg = seg;
        return;
    }
    pc::Registers r;
    r.ah = 0x0F;
    pc::int10h(r);
    video_seg = r.al == 7 ? pc::mono_text_segment : pc::colour_text_segment;
}

uint16_t get_video_seg() { return video_seg; }

void read_screen_size() {
    screen_cols = pc::peek_word(pc::bda::segment, pc::bda::screen_columns);
    screen_rows = static_cast<uint16_t>(pc::peek_byte(pc::bda::segment, pc::bda::rows_less_one) + 1);
    // The lists need the four title rows and one list row; a smaller count
    // (a BIOS that leaves the byte 0) would make the list band negative.
    if (screen_rows < first_list_row + 1) screen_rows = first_list_row + 1;
}

void clear_screen(uint8_t attr) {
    uint32_t cells = uint32_t(screen_rows) * screen_cols;
    uint16_t offset = 0;
    for (uint32_t i = 0; i < cells; ++i, offset = static_cast<uint16_t>(offset + 2)) {
        video_byte(offset)[0] = ' ';
        video_byte(static_cast<uint16_t>(offset + 1))[0] = attr;
    }
}

void put_char(uint16_t col, uint16_t row, uint8_t attr, uint8_t ch) {
    uint16_t offset = cell_offset(col, row);
    *video_byte(offset) = ch;
    *video_byte(static_cast<uint16_t>(offset + 1)) = attr;
}

void put_string(uint16_t col, uint16_t row, uint8_t attr, const char* text) {
    uint16_t offset = cell_offset(col, row);
    // A run that ends before the end of the segment (and of the PC's
    // memory) is stored through one pointer; one that reaches the end wraps
    // cell by cell below.
    const size_t length = std::strlen(text);
    if (offset + 2 * length <= 0x10000u && pc::linear_address(video_seg, offset) + 2 * length <= pc::memory_size) {
        uint8_t* cell = video_byte(offset);
        size_t i = 0;
#if defined(__SSE2__)
        // Sixteen characters a step, each paired with the attribute byte.
        const __m128i attrs = _mm_set1_epi8(static_cast<char>(attr));
        for (; i + 16 <= length; i += 16) {
            const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + 2 * i), _mm_unpacklo_epi8(chars, attrs));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + 2 * i + 16), _mm_unpackhi_epi8(chars, attrs));
        }
#endif
        for (; i < length; ++i) {
            cell[2 * i] = static_cast<uint8_t>(text[i]);
            cell[2 * i + 1] = attr;
        }
        return;
    }
    for (; *text; ++text, offset = static_cast<uint16_t>(offset + 2)) {
        *video_byte(offset) = static_cast<uint8_t>(*text);
        *video_byte(static_cast<uint16_t>(offset + 1)) = attr;
    }
}

void paint_row(uint16_t row, uint8_t attr) {
    uint16_t offset = cell_offset(0, row);
    for (int i = 0; i < screen_width; ++i, offset = static_cast<uint16_t>(offset + 2))
        *video_byte(static_cast<uint16_t>(offset + 1)) = attr;
}

uint8_t attr_under_cursor() {
    pc::Registers r;
    r.ah = 0x08;
    r.bh = 0;
    pc::int10h(r);
    return r.ah;
}

uint16_t get_key() {
    pc::Registers r;
    r.ah = 0x00;
    pc::int16h(r);
    return r.ax;
}

int key_waiting() {
    pc::Registers r;
    r.ah = 0x01;
    pc::int16h(r);
    return r.zero_flag ? 0 : 1;
}

void hide_cursor() { set_cursor(100, 200); }

void cursor_to_exit_position() { set_cursor(0, 2); }

}  // namespace vektab
