#include "glyphs.h"

#include "cp437.h"

namespace front {

namespace {

// Stand-ins for a terminal whose locale cannot show Unicode.
char32_t ascii_stand_in(char32_t u) {
    if (u >= 0x20 && u < 0x7F) return u;
    if (u == 0x2500) return U'-';
    if (u == 0x2550) return U'=';
    if (u == 0x2502 || u == 0x2551) return U'|';
    // Must follow the exact tests above, whose characters lie in this range too; a corner such as
    // U+2554 ends here.
    if (u >= 0x2500 && u <= 0x257F) return U'+';
    if (u == 0x25A0) return U'#';
    if (u == 0x00A0) return U' ';
    return U'?';
}

}  // namespace

char32_t glyph(uint8_t c, bool unicode) {
    char32_t u = pc::cp437_to_unicode(c);
    return unicode ? u : ascii_stand_in(u);
}

std::string teletype_text(std::string_view bytes, bool unicode) {
    std::string out;
    out.reserve(bytes.size());
    size_t column = 0;
    for (char ch : bytes) {
        uint8_t c = static_cast<uint8_t>(ch);
        switch (c) {
        case '\r': case '\n': out += ch; column = 0; break;
        case '\b': out += ch; if (column > 0) --column; break;
        case '\a': out += ch; break;
        case '\t':
            // The blank comes before the test, so a tab at column 8 moves to 16 and one at column
            // 5 adds three blanks.
            do {
                out += ' ';
            } while (++column % 8 != 0);
            break;
        default:
            if (unicode) pc::append_utf8(out, glyph(c, true));
            else out += static_cast<char>(glyph(c, false));
            ++column;
        }
    }
    return out;
}

}  // namespace front
