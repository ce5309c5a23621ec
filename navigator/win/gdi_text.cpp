// GDI's text: TextOut, DrawText with its layout flags, extents and metrics.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi_dc.h"

using namespace win;
using gdi::DeviceContext;
using gdi::FindDC;

namespace {

// One character to draw, with whether it is a mnemonic (drawn underlined).
struct Cell {
    uint8_t byte;
    bool underline;
};

// Draws cells at surface position (sx, sy), the top of the line, in the text
// colour, with the background of the given width first when the mode is
// OPAQUE. Returns the width drawn.
int DrawCells(DeviceContext& d, Font& font, int sx, int sy, const Cell* cells, size_t count, int width) {
    const FontMetrics& m = font.metrics();
    if (d.bk_mode == OPAQUE) gdi::FillSurface(d, sx, sy, sx + width, sy + m.height, gdi::ToPixel(d.bk_colour));
    const uint32_t pixel = gdi::ToPixel(d.text_colour);
    int x = sx;
    for (size_t i = 0; i < count; ++i) {
        const Glyph& g = font.glyph(cells[i].byte);
        // Skip the glyph's rows and columns outside the clip in one go; the
        // glyphs themselves are small.
        const int gx = x + g.left, gy = sy + g.top;
        const int x0 = std::max(gx, d.clip.left), x1 = std::min(gx + g.width, d.clip.right);
        const int y0 = std::max(gy, d.clip.top), y1 = std::min(gy + g.height, d.clip.bottom);
        for (int py = y0; py < y1; ++py) {
            const uint8_t* mask = g.mask.data() + static_cast<size_t>(py - gy) * g.width;
            uint32_t* row = d.surface->pixels.data() + static_cast<size_t>(py) * d.surface->width;
            for (int px = x0; px < x1; ++px)
                if (mask[px - gx]) row[px] = pixel;
        }
        if (cells[i].underline) {
            const int uy = sy + std::min(m.ascent + 1, m.height - 1);
            gdi::FillSurface(d, x, uy, x + g.advance, uy + 1, pixel);
        }
        x += g.advance;
    }
    return x - sx;
}

// The cells of DrawText's input after the '&' prefixes are taken out.
std::vector<Cell> PrefixCells(const char* text, int count, bool prefix) {
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto c = static_cast<uint8_t>(text[i]);
        if (prefix && c == '&') {
            if (i + 1 >= count) break;  // a lone '&' at the end shows nothing
            auto next = static_cast<uint8_t>(text[++i]);
            cells.push_back({next, next != '&'});
        } else {
            cells.push_back({c, false});
        }
    }
    return cells;
}

struct Line {
    size_t begin, end;  // cells [begin, end)
    int width;
};

// The width of cells[begin, end) with tabs stopping every tab_width pixels
// from the start of the line (tab_width 0: a tab is a glyph like any other).
int MeasureCells(Font& font, const std::vector<Cell>& cells, size_t begin, size_t end, int tab_width) {
    int x = 0;
    for (size_t i = begin; i < end; ++i) {
        if (tab_width && cells[i].byte == '\t')
            x = (x / tab_width + 1) * tab_width;
        else
            x += font.advance(cells[i].byte);
    }
    return x;
}

// Splits the cells into lines: at line breaks unless single_line, and where
// the next word would pass max_width when word_break. A word longer than the
// whole width stays on its line.
std::vector<Line> LayOut(Font& font, const std::vector<Cell>& cells, bool single_line, bool word_break, int max_width,
                         int tab_width) {
    std::vector<Line> lines;
    auto add = [&](size_t b, size_t e) { lines.push_back({b, e, MeasureCells(font, cells, b, e, tab_width)}); };
    auto wrap = [&](size_t b, size_t e) {
        size_t line_begin = b;
        for (;;) {
            size_t last_space = SIZE_MAX, j = line_begin;
            int x = 0;
            for (; j < e; ++j) {
                const uint8_t c = cells[j].byte;
                x = tab_width && c == '\t' ? (x / tab_width + 1) * tab_width : x + font.advance(c);
                if (c == ' ') {
                    last_space = j;
                } else if (x > max_width && last_space != SIZE_MAX) {
                    break;
                }
            }
            if (j >= e) {
                add(line_begin, e);
                return;
            }
            add(line_begin, last_space);
            line_begin = last_space + 1;
            while (line_begin < e && cells[line_begin].byte == ' ') ++line_begin;
        }
    };
    size_t begin = 0;
    for (size_t i = 0;; ++i) {
        const bool at_end = i == cells.size();
        const uint8_t c = at_end ? 0 : cells[i].byte;
        if (!at_end && (single_line || (c != '\n' && c != '\r'))) continue;
        if (word_break && !single_line)
            wrap(begin, i);
        else
            add(begin, i);
        if (at_end) break;
        if (c == '\r' && i + 1 < cells.size() && cells[i + 1].byte == '\n') ++i;
        begin = i + 1;
        if (begin == cells.size()) break;  // a final line break starts no new line
    }
    return lines;
}

}  // namespace

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
    DeviceContext* d = FindDC(dc);
    if (!d || !text) return FALSE;
    if (count < 0) count = static_cast<int>(std::strlen(text));
    Font& font = gdi::FontOf(d->font);
    std::vector<Cell> cells;
    cells.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) cells.push_back({static_cast<uint8_t>(text[i]), false});
    DrawCells(*d, font, x + d->origin_x, y + d->origin_y, cells.data(), cells.size(), font.text_width(text, count));
    return TRUE;
}

int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format) {
    DeviceContext* d = FindDC(dc);
    if (!d || !text || !rect) return 0;
    if (count < 0) count = static_cast<int>(std::strlen(text));
    Font& font = gdi::FontOf(d->font);
    const FontMetrics& m = font.metrics();

    int tab_width = 0;
    if (format & DT_EXPANDTABS) {
        // DT_TABSTOP puts the number of characters per stop in bits 8 to 15.
        int chars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
        tab_width = std::max(chars, 1) * m.ave_width;
    }
    const std::vector<Cell> cells = PrefixCells(text, count, !(format & DT_NOPREFIX));
    const bool single = format & DT_SINGLELINE;
    const std::vector<Line> lines =
        LayOut(font, cells, single, format & DT_WORDBREAK, rect->right - rect->left, tab_width);
    const int height = static_cast<int>(lines.size()) * m.height;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    int y = rect->top;
    if (single && (format & DT_VCENTER)) y = rect->top + (rect->bottom - rect->top - m.height) / 2;
    if (single && (format & DT_BOTTOM)) y = rect->bottom - m.height;

    const RECT saved = d->clip;
    if (!(format & DT_NOCLIP)) {
        d->clip.left = std::max(d->clip.left, rect->left + d->origin_x);
        d->clip.top = std::max(d->clip.top, rect->top + d->origin_y);
        d->clip.right = std::min(d->clip.right, rect->right + d->origin_x);
        d->clip.bottom = std::min(d->clip.bottom, rect->bottom + d->origin_y);
    }
    for (const Line& line : lines) {
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - line.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - line.width;
        const int sx = x + d->origin_x, sy = y + d->origin_y;
        if (tab_width) {
            // Draw the pieces between tabs at their stops.
            if (d->bk_mode == OPAQUE)
                gdi::FillSurface(*d, sx, sy, sx + line.width, sy + m.height, gdi::ToPixel(d->bk_colour));
            const int saved_mode = d->bk_mode;
            d->bk_mode = TRANSPARENT;
            int pos = 0;
            size_t piece = line.begin;
            for (size_t i = line.begin; i <= line.end; ++i) {
                if (i == line.end || cells[i].byte == '\t') {
                    pos += DrawCells(*d, font, sx + pos, sy, cells.data() + piece, i - piece, 0);
                    if (i < line.end) pos = (pos / tab_width + 1) * tab_width;
                    piece = i + 1;
                }
            }
            d->bk_mode = saved_mode;
        } else {
            DrawCells(*d, font, sx, sy, cells.data() + line.begin, line.end - line.begin, line.width);
        }
        y += m.height;
    }
    d->clip = saved;
    return height;
}

DWORD GetTextExtent(HDC dc, LPCSTR text, int count) {
    DeviceContext* d = FindDC(dc);
    if (!d || !text) return 0;
    if (count < 0) count = static_cast<int>(std::strlen(text));
    Font& font = gdi::FontOf(d->font);
    const int width = font.text_width(text, count);
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(font.metrics().height)));
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    DeviceContext* d = FindDC(dc);
    if (!d || !metrics) return FALSE;
    const FontMetrics& m = gdi::FontOf(d->font).metrics();
    metrics->tmHeight = m.height;
    metrics->tmAscent = m.ascent;
    metrics->tmDescent = m.height - m.ascent;
    metrics->tmInternalLeading = m.internal_leading;
    metrics->tmExternalLeading = 0;
    metrics->tmAveCharWidth = m.ave_width;
    metrics->tmMaxCharWidth = m.max_width;
    metrics->tmCharSet = m.oem ? OEM_CHARSET : ANSI_CHARSET;
    metrics->tmPitchAndFamily = m.pitch_and_family;
    return TRUE;
}
