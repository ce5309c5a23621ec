// PC attributes on terminals of each colour depth.
#include <gtest/gtest.h>

#include "colours.h"

namespace {

using front::CellStyle;
using front::Depth;
using front::style_of;

TEST(Colours, BiosColourNumbersSwapRedAndBlueForAnsi) {
    // BIOS: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 light grey
    // ANSI: 0 black 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white
    int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(front::bios_to_ansi(i), expected[i]) << i;
}

TEST(Colours, EachDepthKeepsWhatItCanShow) {
    struct Case {
        uint8_t attr;
        Depth depth;
        CellStyle expected;
    } cases[] = {
        // 256 colours: the adapter's own shades; bit 7 is a bright background.
        {0x06, Depth::colours256, {130, 16}},  // brown (#AF5F00) on black
        {0x1E, Depth::colours256, {227, 19}},  // yellow on blue
        {0x07, Depth::colours256, {248, 16}},  // light grey on black
        {0x8F, Depth::colours256, {231, 240}}, // white on dark grey
        // Sixteen colours: as they are; bit 7 is a bright background.
        {0x1E, Depth::colours16, {11, 4}},  // yellow (bright brown) on blue
        {0x13, Depth::colours16, {6, 4}},   // cyan on blue
        {0x06, Depth::colours16, {3, 0}},   // brown on black
        {0x34, Depth::colours16, {1, 6}},   // red on cyan
        {0x9F, Depth::colours16, {15, 12}}, // white on bright blue
        // Eight colours: the bright foreground as bold, the bright background dropped.
        {0x1E, Depth::colours8, {3, 4, true}},
        {0x31, Depth::colours8, {4, 6}},
        {0xC7, Depth::colours8, {7, 1}},
        // Monochrome adapter rules.
        {0x07, Depth::mono, {}},
        {0x0F, Depth::mono, {7, 0, true}},
        {0x01, Depth::mono, {7, 0, false, true}},
        {0x09, Depth::mono, {7, 0, true, true}},
        {0x70, Depth::mono, {7, 0, false, false, true}},
        {0x00, Depth::mono, {7, 0, false, false, false, false, true}},
        {0x87, Depth::mono, {7, 0, false, false, false, true}},
        {0x13, Depth::mono, {}},  // other colours read as normal text
    };
    for (const auto& c : cases) {
        CellStyle got = style_of(c.attr, c.depth);
        EXPECT_EQ(got, c.expected) << std::hex << int(c.attr) << " depth " << int(c.depth) << " got fg "
                                   << got.fg << " bg " << got.bg << " bold " << got.bold;
    }
}

}  // namespace
