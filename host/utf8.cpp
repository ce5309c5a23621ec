/*
 * Turns code points into UTF-8 bytes and back, one character per call, with no state kept between
 * calls. The encoder picks the length from the size of the value alone, while the decoder checks
 * every byte.
 */
#include "utf8.h"

namespace host {

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+25A0 becomes E2 96 A0: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

Utf8Char decode_utf8(std::string_view text, size_t at) {
    constexpr char32_t replacement = 0xFFFD;
    unsigned char b = static_cast<unsigned char>(text[at]);
    if (b < 0x80) return {b, 1, true};
    size_t length;
    char32_t code;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 could only begin overlong forms of values below 0x80, so they fall through to the
    // refusal with 80 to BF and F5 to FF.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        code = b & 0x0F;
        if (b == 0xE0) low = 0xA0;   // no overlong forms
        if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        code = b & 0x07;
        if (b == 0xF0) low = 0x90;   // no overlong forms
        if (b == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return {replacement, 1, false};
    }
    for (size_t k = 1; k < length; ++k) {
        if (at + k >= text.size()) return {replacement, k, false};
        unsigned char c = static_cast<unsigned char>(text[at + k]);
        // k counts the bytes accepted so far: E2 96 before 'a' gives 2, E0 80 gives 1.
        if (c < low || c > high) return {replacement, k, false};
        low = 0x80;
        high = 0xBF;
        code = code << 6 | (c & 0x3F);
    }
    return {code, length, true};
}

}  // namespace host
