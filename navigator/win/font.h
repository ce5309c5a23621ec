// The layer's fonts: the stock fonts of Windows 3.x at 96 DPI, drawn from
// DejaVu outlines through FreeType into cached 1-bit glyph masks. Metrics are
// fixed per font (they are what dialogs are laid out by), so that a layout
// does not move with the installed font files; the glyphs are placed in
// those cells.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win {

enum class FontId { system, oem_fixed, ansi_fixed, ansi_var, system_fixed };

// One rendered character: a coverage mask (0 or 255) of width x height,
// placed at (left, top) from the pen position at the cell's top.
struct Glyph {
    int advance = 0;
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> mask;
};

struct FontMetrics {
    int height;            // cell height, tmHeight
    int ascent;            // rows above the baseline
    int internal_leading;  // room for accents inside the cell
    int ave_width;         // tmAveCharWidth
    int max_width;
    int fixed_width;       // every advance, 0 when proportional
    bool oem;              // bytes are CP437; otherwise Windows ANSI
    uint8_t pitch_and_family;
};

class Font {
public:
    explicit Font(FontId id);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FontId id() const { return id_; }
    const FontMetrics& metrics() const { return metrics_; }
    // The glyph of one byte in the font's character set; rendered on first
    // use and kept.
    const Glyph& glyph(uint8_t byte);
    int advance(uint8_t byte) { return glyph(byte).advance; }
    int text_width(const char* text, int count);

private:
    struct Outline;
    void render(uint8_t byte, Glyph& out);

    FontId id_;
    FontMetrics metrics_;
    std::unique_ptr<Outline> outline_;  // null until first needed, or when no font file
    bool outline_tried_ = false;
    bool ready_[256] = {};
    Glyph glyphs_[256];
};

// The font of each id, made once for the process.
Font& StockFont(FontId id);

// Where the font files are looked for: $WIN16_FONT_DIR first, then wherever
// the machine's fontconfig knows a font file of that name, then the usual
// DejaVu directories. Empty when none has the file.
std::string FindFontFile(const std::string& name);
// The font file of that name (DejaVuSans.ttf) among the fonts fontconfig
// knows, with the machine's configuration or the one in config_file; empty
// when it knows none.
std::string FontconfigFontFile(const std::string& name, const std::string& config_file);

// Draws the CP437 shade, block and box-drawing characters (0xB0 to 0xDF) into
// a width x height mask, so that lines meet from cell to cell whatever the
// font. Returns false for other bytes.
bool DrawCp437Block(uint8_t byte, int width, int height, std::vector<uint8_t>& mask);

}  // namespace win
