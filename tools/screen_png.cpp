// screen_png: draws a text screen that vektab-drive read (the answer to its
// `screen` command: {"rows": [...], "attrs": [...]}, the rows' text as UTF-8
// and each row's attribute bytes as hex pairs) as a PNG picture, each cell in
// the colour adapter's sixteen colours, the characters from DejaVu Sans
// Mono. The user guide's pictures of the viewer are made with it.
//
//   screen_png SCREEN.json OUT.png [--font FILE.ttf] [--size PIXELS]
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "png_file.h"

namespace {

// The colour adapter's sixteen colours (brown is dark yellow with less green).
constexpr uint32_t kColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                   0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Ends the process, so code after a failed check can rely on what was checked.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "screen_png: %s\n", why.c_str());
    std::exit(1);
}

// The strings of the array that follows "key": in the JSON text, with the
// escapes vektab-drive writes (\" \\ \n \r \t \uXXXX) undone.
std::vector<std::string> string_array(const std::string& json, const std::string& key) {
    // A plain search, not a parse. A row that shows the key in quotes does not match, because its
    // closing quote is written with a backslash before it.
    size_t at = json.find("\"" + key + "\"");
    if (at == std::string::npos) fail("no \"" + key + "\" in the screen");
    at = json.find('[', at);
    std::vector<std::string> out;
    while (at != std::string::npos && at < json.size()) {
        // at is on the '[' or on the closing quote of the last string, so the next quote opens a
        // string and a ']' ends the array. A ']' inside a string is passed over by the inner loop.
        const size_t open = json.find_first_of("\"]", at + 1);
        if (open == std::string::npos || json[open] == ']') break;
        std::string s;
        size_t i = open + 1;
        for (; i < json.size() && json[i] != '"'; ++i) {
            if (json[i] != '\\' || i + 1 >= json.size()) {
                s += json[i];
                continue;
            }
            const char e = json[++i];
            if (e == 'n') s += '\n';
            else if (e == 'r') s += '\r';
            else if (e == 't') s += '\t';
            else if (e == 'u' && i + 4 < json.size()) {
                s += static_cast<char>(std::strtol(json.substr(i + 1, 4).c_str(), nullptr, 16));
                i += 4;
            } else s += e;
        }
        out.push_back(s);
        at = i;
    }
    return out;
}

// The first byte gives the length, and the mask keeps its value bits. C3 A9 has length 2: C3 & 1F
// is 3, and 3 shifted by 6 with 29h added gives E9h. A sequence cut off by the end of the text
// gives what was read so far.
std::vector<char32_t> code_points(const std::string& utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + static_cast<size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    int size = 16;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--font" && i + 1 < argc) font = argv[++i];
        else if (a == "--size" && i + 1 < argc) size = std::atoi(argv[++i]);
        else files.push_back(a);
    }
    // An unknown option counts as a file name, so it ends here through the count; a size that is
    // not a number reads as 0 and does too.
    if (files.size() != 2 || size < 6 || size > 64)
        fail("usage: screen_png SCREEN.json OUT.png [--font FILE.ttf] [--size PIXELS]");
    std::ifstream in(files[0]);
    if (!in) fail("cannot read " + files[0]);
    std::stringstream text;
    text << in.rdbuf();
    const std::vector<std::string> rows = string_array(text.str(), "rows");
    const std::vector<std::string> attrs = string_array(text.str(), "attrs");
    // Rows and attributes are paired by index below.
    if (rows.empty() || rows.size() != attrs.size()) fail("the screen's rows and attributes do not match");

    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, font.c_str(), 0, &face)) fail("cannot load " + font);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    FT_Load_Char(face, 'M', FT_LOAD_DEFAULT);
    // FreeType measures in 64ths of a pixel, and adding 63 rounds up: 617 gives 10 pixels. In a
    // monospaced font the M's advance serves for every character.
    const int cell_w = static_cast<int>((face->glyph->advance.x + 63) / 64);
    const int ascent = static_cast<int>((face->size->metrics.ascender + 63) / 64);
    // The descender is negative below the baseline, so it is negated before rounding up.
    const int cell_h = ascent + static_cast<int>((-face->size->metrics.descender + 63) / 64);

    size_t cols = 0;
    std::vector<std::vector<char32_t>> cells;
    for (const std::string& r : rows) {
        cells.push_back(code_points(r));
        // Counts characters, not bytes, since one character may take up to four bytes in UTF-8.
        // The widest row sets the picture's width.
        if (cells.back().size() > cols) cols = cells.back().size();
    }
    const int width = static_cast<int>(cols) * cell_w, height = static_cast<int>(rows.size()) * cell_h;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < cols; ++c) {
            // Two digits a cell: cell 3 uses digits 6 and 7, so the row needs at least 8. A cell
            // without an attribute gets 07, light grey on black.
            const std::string hex = attrs[r].size() >= c * 2 + 2 ? attrs[r].substr(c * 2, 2) : "07";
            const int attr = static_cast<int>(std::strtol(hex.c_str(), nullptr, 16));
            // The low half is the text's colour and the high half the background: 1F is white on
            // blue. All four high bits choose a colour, so the background can be a bright one.
            const uint32_t fg = kColours[attr & 0x0F], bg = kColours[(attr >> 4) & 0x0F];
            const int x0 = static_cast<int>(c) * cell_w, y0 = static_cast<int>(r) * cell_h;
            // The whole cell is filled first, since the glyph sets only its own pixels.
            for (int y = 0; y < cell_h; ++y)
                for (int x = 0; x < cell_w; ++x) pixels[static_cast<size_t>(y0 + y) * width + x0 + x] = bg;
            const char32_t cp = c < cells[r].size() ? cells[r][c] : U' ';
            // A blank, or a character that fails to load, leaves the plain background.
            if (cp == U' ' || FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) continue;
            // One bit a pixel: the colours of a picture stay the sixteen.
            const FT_Bitmap& b = face->glyph->bitmap;
            for (unsigned by = 0; by < b.rows; ++by) {
                for (unsigned bx = 0; bx < b.width; ++bx) {
                    // Eight pixels a byte, the leftmost in the highest bit: bx 10 is in byte 1,
                    // shifted down by 5. Rows are pitch bytes apart.
                    if (!((b.buffer[by * static_cast<unsigned>(b.pitch) + bx / 8] >> (7 - bx % 8)) & 1)) continue;
                    const int x = x0 + face->glyph->bitmap_left + static_cast<int>(bx);
                    // bitmap_top is the glyph's height above the baseline, which lies ascent rows
                    // down the cell: with 15 and 12 the glyph starts in row 3.
                    const int y = y0 + ascent - face->glyph->bitmap_top + static_cast<int>(by);
                    // A glyph larger than its cell is clipped, so it cannot mark its neighbours or
                    // write outside the picture.
                    if (x >= x0 && x < x0 + cell_w && y >= y0 && y < y0 + cell_h)
                        pixels[static_cast<size_t>(y) * width + x] = fg;
                }
            }
        }
    }
    // The face goes first, because closing the library would free it as well.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    std::string error;
    // No alpha, so the picture is opaque; with sixteen colours at most, it is written with a
    // palette.
    if (!tools::write_png(files[1], pixels.data(), nullptr, width, height, error)) fail(error);
    return 0;
}
