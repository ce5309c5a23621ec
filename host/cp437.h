// Code page 437, the PC's own character set, and Unicode: the one table both
// machine layers use (the PC's text adapters, the Windows layer's OEM set).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The Unicode code point of a CP437 byte. The control range 0x01 to 0x1F has
// the graphic symbols the PC's fonts draw for it (0x01 a smiling face, 0x1A an
// arrow), 0x7F is the house U+2302. 0x00 is U+0000, so that a NUL in text
// stays a NUL and comes back as itself; the PC's fonts draw it as a blank, and
// a screen that shows cells maps it to one (see pc/cp437.h).
char32_t cp437_to_unicode(uint8_t byte);

// The CP437 byte for a code point, or -1 when code page 437 has none. ASCII
// (U+0000 to U+007F, the controls included) stands for itself, so that typed
// Enter, Tab and Backspace keep their codes; the symbols come back to their
// bytes as well.
int unicode_to_cp437(char32_t code);

// CP437 bytes as UTF-8, every byte as its symbol (0x00 as U+0000).
std::string cp437_to_utf8(std::string_view bytes);

// CP437 text as UTF-8: the control bytes below 0x20 (tab, line ends) stay the
// control characters they are in text, the rest show as their symbols.
std::string cp437_text_to_utf8(std::string_view bytes);

}  // namespace host
