#include "font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "charset.h"
#include "host/cp437.h"

namespace win {

namespace {

// What each stock font is drawn from, and the cell it is drawn into. The
// sizes in pixels per em are set apart for x and y so that the outlines fill
// the cells the way the 96-DPI bitmap fonts of Windows 3.x do.
struct FontDesign {
    const char* file;
    int em_x, em_y;
    FontMetrics metrics;
};

// Pitch and family as TEXTMETRIC reports them: bit 0 set means variable
// pitch; FF_SWISS 0x20, FF_MODERN 0x30.
constexpr uint8_t kVariableSwiss = 0x21;
constexpr uint8_t kFixedModern = 0x30;

const FontDesign& Design(FontId id) {
    static const FontDesign specs[] = {
        // The system font: bold, proportional, 16 rows, average 8 pixels, so
        // that the dialog base units are 8 and 16.
        {"DejaVuSans-Bold.ttf", 12, 14, {16, 13, 3, 8, 16, 0, false, kVariableSwiss}},
        // OEM_FIXED_FONT, like Terminal: 8 x 12 cells of CP437.
        {"DejaVuSansMono.ttf", 13, 11, {12, 9, 0, 8, 8, 8, true, kFixedModern}},
        // ANSI_FIXED_FONT, like Courier at 10 points.
        {"DejaVuSansMono.ttf", 13, 12, {13, 10, 1, 8, 8, 8, false, kFixedModern}},
        // ANSI_VAR_FONT, like Helv at 8 points.
        {"DejaVuSans.ttf", 11, 11, {13, 10, 2, 6, 12, 0, false, kVariableSwiss}},
        // SYSTEM_FIXED_FONT, like Fixedsys: 8 x 15 cells of Windows ANSI.
        {"DejaVuSansMono-Bold.ttf", 13, 13, {15, 12, 2, 8, 8, 8, false, kFixedModern}},
    };
    return specs[static_cast<int>(id)];
}

FT_Library Library() {
    // Kept for the whole run: the faces of the stock fonts live as long.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) made = nullptr;
        return made;
    }();
    return library;
}

bool IsFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The arms of a box-drawing character: 0 none, 1 single line, 2 double.
struct Arms {
    uint8_t up, down, left, right;
};

// 0xB3 to 0xDA, in code order.
constexpr Arms kBoxArms[] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0}, {2, 2, 2, 0},
    {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 0}, {1, 0, 0, 1},
    {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {1, 1, 0, 2}, {2, 2, 0, 1},
    {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2}, {0, 2, 2, 2}, {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2},
    {1, 0, 2, 2}, {2, 0, 1, 1}, {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2},
    {0, 2, 0, 1}, {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},
};
static_assert(sizeof(kBoxArms) / sizeof(kBoxArms[0]) == 0xDA - 0xB3 + 1);

// How far past the centre a stroke of an arm reaches, towards the arm (+) or
// beyond the centre (-): stroke offset o is -1 or +1 for the two strokes of a
// double arm, 0 for a single one. side_neg and side_pos are the arms across
// it on the two sides, opposite the arm in line with it.
int StrokeEnd(int o, int side_neg, int side_pos, int opposite) {
    if (o != 0) {
        int side = o < 0 ? side_neg : side_pos;
        int other = o < 0 ? side_pos : side_neg;
        if (side == 2) return 1;   // stop at the near stroke of a double arm across
        if (side == 1 || opposite) return 0;
        return other == 2 ? -1 : 0;  // the outer stroke of a corner meets the far one
    }
    if (opposite) return 0;
    if (side_neg == 2 && side_pos == 2) return 1;
    if ((side_neg == 2 && side_pos == 0) || (side_neg == 0 && side_pos == 2)) return -1;
    return 0;
}

}  // namespace

bool DrawCp437Block(uint8_t byte, int width, int height, std::vector<uint8_t>& mask) {
    if (byte < 0xB0 || byte > 0xDF) return false;
    mask.assign(static_cast<size_t>(width) * height, 0);
    auto set = [&](int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height) mask[static_cast<size_t>(y) * width + x] = 255;
    };
    auto fill = [&](int x0, int y0, int x1, int y1, auto keep) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (keep(x, y)) set(x, y);
    };
    auto all = [](int, int) { return true; };
    switch (byte) {
    case 0xB0: fill(0, 0, width, height, [](int x, int y) { return y % 2 == 0 && (x + y / 2) % 2 == 0; }); return true;
    case 0xB1: fill(0, 0, width, height, [](int x, int y) { return (x + y) % 2 == 0; }); return true;
    case 0xB2: fill(0, 0, width, height, [](int x, int y) { return !(y % 2 == 1 && (x + y / 2) % 2 == 0); }); return true;
    case 0xDB: fill(0, 0, width, height, all); return true;
    case 0xDC: fill(0, height / 2, width, height, all); return true;
    case 0xDD: fill(0, 0, width / 2, height, all); return true;
    case 0xDE: fill(width / 2, 0, width, height, all); return true;
    case 0xDF: fill(0, 0, width, height / 2, all); return true;
    default: break;
    }
    const Arms& a = kBoxArms[byte - 0xB3];
    const int cx = width / 2 - 1, cy = (height - 1) / 2;
    auto offsets = [](int weight, int& n) {
        static const int single[] = {0}, dbl[] = {-1, 1};
        n = weight == 2 ? 2 : 1;
        return weight == 2 ? dbl : single;
    };
    int n = 0;
    if (a.up) {
        const int* os = offsets(a.up, n);
        for (int i = 0; i < n; ++i)
            for (int y = 0; y <= cy - StrokeEnd(os[i], a.left, a.right, a.down); ++y) set(cx + os[i], y);
    }
    if (a.down) {
        const int* os = offsets(a.down, n);
        for (int i = 0; i < n; ++i)
            for (int y = cy + StrokeEnd(os[i], a.left, a.right, a.up); y < height; ++y) set(cx + os[i], y);
    }
    if (a.left) {
        const int* os = offsets(a.left, n);
        for (int i = 0; i < n; ++i)
            for (int x = 0; x <= cx - StrokeEnd(os[i], a.up, a.down, a.right); ++x) set(x, cy + os[i]);
    }
    if (a.right) {
        const int* os = offsets(a.right, n);
        for (int i = 0; i < n; ++i)
            for (int x = cx + StrokeEnd(os[i], a.up, a.down, a.left); x < width; ++x) set(x, cy + os[i]);
    }
    return true;
}

std::string FontconfigFontFile(const std::string& name, const std::string& config_file) {
    // Each font file is looked for once (the stock fonts keep what they
    // found), so the configuration is loaded for the one look and let go.
    FcConfig* config = nullptr;
    if (config_file.empty()) {
        config = FcInitLoadConfigAndFonts();
    } else {
        config = FcConfigCreate();
        if (config && (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(config_file.c_str()), FcTrue) ||
                       !FcConfigBuildFonts(config))) {
            FcConfigDestroy(config);
            config = nullptr;
        }
    }
    if (!config) return {};
    std::string found;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* files = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = all && files ? FcFontList(config, all, files) : nullptr) {
        for (int i = 0; i < set->nfont && found.empty(); ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch || !file) continue;
            const std::string path = reinterpret_cast<const char*>(file);
            const size_t slash = path.find_last_of('/');
            if (path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, name) == 0 && IsFile(path))
                found = path;
        }
        FcFontSetDestroy(set);
    }
    if (files) FcObjectSetDestroy(files);
    if (all) FcPatternDestroy(all);
    FcConfigDestroy(config);
    return found;
}

std::string FindFontFile(const std::string& name) {
    if (const char* dir = std::getenv("WIN16_FONT_DIR"); dir && *dir) {
        std::string path = std::string(dir) + "/" + name;
        if (IsFile(path)) return path;
    }
    if (std::string path = FontconfigFontFile(name, ""); !path.empty()) return path;
    // Where a machine without a font configuration may still have them.
    std::vector<std::string> dirs;
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    dirs.emplace_back("/usr/share/fonts/TTF");
    dirs.emplace_back("/usr/share/fonts/dejavu");
    dirs.emplace_back("/usr/local/share/fonts");
    for (const auto& dir : dirs) {
        std::string path = dir + "/" + name;
        if (IsFile(path)) return path;
    }
    return {};
}

struct Font::Outline {
    FT_Face face = nullptr;
    ~Outline() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font(FontId id) : id_(id), metrics_(Design(id).metrics) {}

Font::~Font() = default;

const Glyph& Font::glyph(uint8_t byte) {
    if (!ready_[byte]) {
        render(byte, glyphs_[byte]);
        ready_[byte] = true;
    }
    return glyphs_[byte];
}

int Font::text_width(const char* text, int count) {
    int width = 0;
    for (int i = 0; i < count; ++i) width += advance(static_cast<uint8_t>(text[i]));
    return width;
}

void Font::render(uint8_t byte, Glyph& out) {
    const FontDesign& design = Design(id_);
    const int cell_h = metrics_.height;
    out = Glyph{};
    out.advance = metrics_.fixed_width ? metrics_.fixed_width : metrics_.ave_width;

    if (metrics_.oem && DrawCp437Block(byte, metrics_.fixed_width, cell_h, out.mask)) {
        out.width = metrics_.fixed_width;
        out.height = cell_h;
        return;
    }
    char32_t code = metrics_.oem ? host::cp437_to_unicode(byte) : kAnsiToUnicode[byte];
    if (code == 0 || code == 0x20 || code == 0xA0) {
        if (!metrics_.fixed_width) out.advance = metrics_.ave_width / 2 + 1;  // a space of the proportional fonts
        return;
    }

    if (!outline_tried_) {
        outline_tried_ = true;
        std::string path = FindFontFile(design.file);
        FT_Library library = Library();
        FT_Face face = nullptr;
        if (path.empty() || !library || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            std::fprintf(stderr, "%s:%d: font %s not found; text shows as boxes\n", __FILE__, __LINE__, design.file);
        } else {
            outline_ = std::make_unique<Outline>();
            outline_->face = face;
            FT_Set_Pixel_Sizes(face, design.em_x, design.em_y);
        }
    }

    FT_Face face = outline_ ? outline_->face : nullptr;
    FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
    if (face && index == 0 && code != 0xFFFD && code >= 0x20) index = FT_Get_Char_Index(face, '?');
    if (!face || code < 0x20 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
        // No outline: an open box the size of a capital, so that text still
        // takes its room and can be seen.
        int w = out.advance - 2, h = metrics_.ascent - 2;
        if (w < 1 || h < 1) return;
        out.left = 1;
        out.top = 2;
        out.width = w;
        out.height = h;
        out.mask.assign(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) out.mask[static_cast<size_t>(y) * w + x] = 255;
        return;
    }

    FT_GlyphSlot slot = face->glyph;
    int natural = static_cast<int>((slot->advance.x + 32) >> 6);
    out.left = slot->bitmap_left;
    if (metrics_.fixed_width) {
        out.left += (metrics_.fixed_width - natural) / 2;
    } else {
        out.advance = natural;
    }
    // Keep only the rows inside the cell: a glyph never draws over the line
    // above or below it.
    const FT_Bitmap& bm = slot->bitmap;
    int top = metrics_.ascent - slot->bitmap_top;
    int first = top < 0 ? -top : 0;
    int last = static_cast<int>(bm.rows);
    if (top + last > cell_h) last = cell_h - top;
    if (last <= first || bm.width == 0) return;
    out.top = top + first;
    out.width = static_cast<int>(bm.width);
    out.height = last - first;
    out.mask.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y + first) * bm.pitch;
        for (int x = 0; x < out.width; ++x) {
            bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
            if (on) out.mask[static_cast<size_t>(y) * out.width + x] = 255;
        }
    }
}

Font& StockFont(FontId id) {
    static Font* fonts[5] = {};
    Font*& font = fonts[static_cast<int>(id)];
    if (!font) font = new Font(id);  // kept for the whole run, like the stock objects
    return *font;
}

}  // namespace win
