// PC text attributes on a terminal: the one place where colours degrade.
#pragma once
#include <cstdint>

namespace front {

enum class Depth {
    colours256, // the 16 PC colours by their own red, green and blue, from the 256-colour palette
    colours16,  // the 16 PC colours as the terminal's 16 colours
    colours8,   // a bright foreground becomes bold; a bright background plain
    mono,       // the monochrome adapter's rules (mode 7): bold, underline, reverse
};

struct CellStyle {
    int fg = 7;  // ANSI colour numbers: 0-7, 8-15 bright (colours16), 16-255 (colours256)
    int bg = 0;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    bool blink = false;
    bool invisible = false;  // the cell shows a blank
    bool operator==(const CellStyle&) const = default;
};

// BIOS colour numbers have blue in bit 0 and red in bit 2; ANSI numbers the
// other way round. Swapping the two bits gives blue for blue and brown (BIOS
// 6) for ANSI 3, which terminals draw as brown or dark yellow.
constexpr int bios_to_ansi(int colour) {
    return (colour & 0x0A) | (colour & 1) << 2 | (colour & 4) >> 2;
}

// The 256-colour palette entry nearest to each PC colour as the colour
// adapter shows it (brown is dark orange-brown, not the terminal's yellow).
int pc_colour_256(int colour);

// Bits 0-3 foreground, 4-6 background, 7 a bright background (the adapter
// set for sixteen background colours, as terminals cannot blink reliably).
CellStyle style_of(uint8_t attribute, Depth depth);

}  // namespace front
