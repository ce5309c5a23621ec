// The text screen and the keyboard on the emulated PC.
#include <string>

#include "viewer/pc/bios_data_area.h"
#include "viewer/pc/memory.h"
#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

class Screen : public ViewerTest {};

TEST_F(Screen, SegmentAndSizeComeFromTheBios) {
    struct {
        uint16_t rows, cols;
        bool colour;
        uint16_t seg;
    } cases[] = {{25, 80, true, 0xB800}, {50, 80, true, 0xB800}, {25, 80, false, 0xB000}, {43, 132, true, 0xB800}};
    for (const auto& c : cases) {
        power(c.rows, c.cols, c.colour);
        EXPECT_EQ(screen_rows, c.rows);
        EXPECT_EQ(screen_cols, c.cols);
        EXPECT_EQ(video_seg, c.seg);
        set_video_seg(0xB000);
        EXPECT_EQ(get_video_seg(), 0xB000);
    }
    // A BIOS that leaves the row count at 0 still gets the title rows and one list row.
    power();
    pc::poke_byte(pc::bda::segment, pc::bda::rows_less_one, 0);
    read_screen_size();
    EXPECT_EQ(screen_rows, 5);
}

TEST_F(Screen, StringsRunOnIntoTheNextRowAndPaintCovers80Cells) {
    power();
    clear_screen(0x07);
    put_string(70, 3, 0x1E, "0123456789abcdefghij");
    EXPECT_EQ(row(3).substr(70), "0123456789");
    EXPECT_EQ(row(4).substr(0, 11), "abcdefghij ");
    EXPECT_EQ(console().attribute(4, 9), 0x1E);
    EXPECT_EQ(console().attribute(4, 10), 0x07);

    power(25, 132);
    clear_screen(0x07);
    paint_row(2, 0x31);
    EXPECT_EQ(console().attribute(2, 79), 0x31);
    EXPECT_EQ(console().attribute(2, 80), 0x07);

    power(25, 40);
    clear_screen(0x07);
    paint_row(2, 0x31);
    EXPECT_EQ(console().attribute(3, 39), 0x31);
    EXPECT_EQ(console().attribute(4, 0), 0x07);
    EXPECT_EQ(console().character(3, 39), ' ');  // characters stay
}

TEST_F(Screen, StringsOfEveryLengthLandCellByCell) {
    // Every length up to past two rows at columns that put the run's end
    // anywhere in a row, and runs that reach the end of the 64 KB segment
    // and wrap to its start: each cell as a plain cell-by-cell store puts it.
    std::string text;
    for (int i = 0; i < 200; ++i) text += static_cast<char>('!' + i % 90);
    for (uint16_t col : {0, 1, 15, 17, 79}) {
        for (size_t length = 0; length <= 170; length += length < 40 ? 1 : 13) {
            power();
            clear_screen(0x07);
            put_string(col, 2, 0x1E, text.substr(0, length).c_str());
            const uint8_t* cells = pc::memory() + 0xB8000;
            for (size_t k = 0; k < 80 * 25; ++k) {
                const size_t at = k - (2 * 80 + col);
                const bool written = k >= 2u * 80 + col && at < length;
                ASSERT_EQ(cells[2 * k], written ? static_cast<uint8_t>(text[at]) : ' ') << col << " " << length << " " << k;
                ASSERT_EQ(cells[2 * k + 1], written ? 0x1E : 0x07) << col << " " << length << " " << k;
            }
        }
    }
    power();
    for (size_t length : {1, 17, 40}) {
        // A run that starts 20 cells before the end of the segment.
        const uint16_t start = static_cast<uint16_t>(0x10000 - 40);
        put_string(static_cast<uint16_t>(start / 2 % 80), static_cast<uint16_t>(start / 2 / 80), 0x2F,
                   text.substr(0, length).c_str());
        for (size_t i = 0; i < length; ++i) {
            const uint32_t a = 0xB8000 + (static_cast<uint32_t>(start) + 2 * i) % 0x10000;
            ASSERT_EQ(pc::memory()[a], static_cast<uint8_t>(text[i])) << length << " " << i;
            ASSERT_EQ(pc::memory()[a + 1], 0x2F) << length << " " << i;
        }
    }
}

TEST_F(Screen, CursorAndKeyboard) {
    power();
    put_char(0, 0, 0x4F, 'X');
    EXPECT_EQ(attr_under_cursor(), 0x4F);  // the cursor starts at row 0, column 0
    hide_cursor();
    EXPECT_EQ(console().cursor_row(), 100);
    EXPECT_EQ(console().cursor_col(), 200);
    cursor_to_exit_position();
    EXPECT_EQ(console().cursor_row(), 0);
    EXPECT_EQ(console().cursor_col(), 2);

    console().key(0x1F53);  // S
    console().key(0x1F13);  // Ctrl+S
    EXPECT_EQ(key_waiting(), 1);
    EXPECT_EQ(get_key(), 0x1F53);
    EXPECT_EQ(get_key(), 0x1F13);
}

}  // namespace
}  // namespace vektab::test
