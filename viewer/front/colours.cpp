#include "colours.h"

namespace front {

int pc_colour_256(int colour) {
    // Levels 00, 55, AA, FF of the adapter land on the cube's 00, 5F, AF,
    // FF; the two greys on the grey ramp.
    static constexpr int palette[16] = {16, 19, 34, 37, 124, 127, 130, 248,
                                        240, 63, 83, 87, 203, 207, 227, 231};
    return palette[colour & 15];
}

CellStyle style_of(uint8_t a, Depth depth) {
    CellStyle s;
    switch (depth) {
    case Depth::colours256:
        s.fg = pc_colour_256(a & 0x0F);
        s.bg = pc_colour_256(((a >> 4) & 0x07) | (a & 0x80 ? 8 : 0));
        break;
    case Depth::colours16:
        s.fg = bios_to_ansi(a & 0x0F);
        s.bg = bios_to_ansi((a >> 4) & 0x07) | (a & 0x80 ? 8 : 0);
        break;
    case Depth::colours8:
        s.fg = bios_to_ansi(a & 0x07);
        s.bg = bios_to_ansi((a >> 4) & 0x07);
        s.bold = (a & 0x08) != 0;
        break;
    case Depth::mono:
        // The monochrome adapter: 0x70 is reverse video, foreground 1 is
        // underlined, bit 3 intense, 0x00 and 0x08 (and 0x88, 0x80) show
        // nothing, bit 7 blinks.
        if ((a & 0x77) == 0x00) {
            s.invisible = true;
        } else if ((a & 0x77) == 0x70) {
            s.reverse = true;
        } else {
            s.underline = (a & 0x07) == 0x01;
        }
        s.bold = (a & 0x08) != 0 && !s.invisible;
        s.blink = (a & 0x80) != 0 && !s.invisible;
        break;
    }
    return s;
}

}  // namespace front
