// The character set of the PC's text adapters (code page 437) and Unicode:
// one 256-entry table, used by every front end that shows the screen.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The Unicode code point the adapter's font draws for a CP437 byte. The
// control range shows its graphic glyphs (0x01 is a smiling face, 0x1A an
// arrow); 0x00 shows as a blank.
char32_t cp437_to_unicode(uint8_t c);

// The CP437 byte for a code point, or -1 when code page 437 has none.
int unicode_to_cp437(char32_t u);

// CP437 bytes as UTF-8.
std::string cp437_to_utf8(std::string_view cp437);

// One code point as UTF-8, appended to out.
void append_utf8(std::string& out, char32_t u);

// The UTF-8 character at text[at] (at < text.size()): its code point and
// its length. A sequence that is not UTF-8 (a stray or missing continuation
// byte, an overlong form, a surrogate, a value past U+10FFFF, a cut end)
// gives valid false, U+FFFD, and the length of its longest start that could
// have begun a character (at least 1), after which decoding goes on.
struct Utf8Char {
    char32_t code;
    size_t length;
    bool valid;
};
Utf8Char decode_utf8(std::string_view text, size_t at);

}  // namespace pc
