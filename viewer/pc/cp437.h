// The character set of the PC's text adapters (code page 437) and Unicode, as
// the front ends that show the screen need it: the shared table of host/, with
// the one thing a screen adds, that a cell holding 0x00 shows as a blank (the
// adapters' fonts draw nothing for it).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "host/cp437.h"
#include "host/utf8.h"

namespace pc {

// The Unicode code point the adapter's font draws for a CP437 byte. The
// control range shows its graphic glyphs (0x01 is a smiling face, 0x1A an
// arrow); 0x00 shows as a blank.
inline char32_t cp437_to_unicode(uint8_t c) { return c == 0 ? U' ' : host::cp437_to_unicode(c); }

// Screen cells (CP437 bytes) as UTF-8, as the adapter shows them.
std::string cp437_to_utf8(std::string_view cp437);

using host::append_utf8;
using host::decode_utf8;
using host::unicode_to_cp437;
using host::Utf8Char;

}  // namespace pc
