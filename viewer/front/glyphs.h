// How the PC's bytes look on a terminal: every byte of the screen and of the
// program's standard output is shown as the adapter's font draws it, so that
// no byte the program writes ever reaches the terminal as a control.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace front {

// The character a terminal shows for a byte of code page 437: its glyph
// (0x1B an arrow, 0x7F a house, 0x00 a blank), or, for a terminal that
// cannot show Unicode, an ASCII stand-in. Never a control character.
char32_t glyph(uint8_t c, bool unicode);

// Standard output as the PC's teletype shows it: CR, LF, BS and BEL act, a
// tab moves on to the next multiple of 8 columns with blanks, and every
// other byte is its glyph, in UTF-8 (or the stand-ins).
std::string teletype_text(std::string_view bytes, bool unicode);

}  // namespace front
