// GDI's drawing of rectangles, lines, pixels and images.
#include <algorithm>
#include <cstdlib>

#include "gdi_dc.h"

using namespace win;
using gdi::DeviceContext;
using gdi::FindDC;
using gdi::FindObject;
using gdi::Object;

namespace {

// Gives null for handle 0, a deleted handle or a handle of another kind, so callers need only one
// test before they read the colour.
const Object* BrushOf(HBRUSH brush) {
    const Object* o = FindObject(brush);
    return o && o->kind == Object::Kind::brush ? o : nullptr;
}

const Object* PenOf(DeviceContext& d) {
    const Object* o = FindObject(d.pen);
    return o && o->kind == Object::Kind::pen ? o : nullptr;
}

// Whether the n-th pixel along a line of the pen's style is drawn.
bool PenDraws(const Object& pen, int n) {
    // Each style is a cycle of pixels counted from the start of the line. PS_DASHDOT repeats every
    // 12: pixels 0 to 5 are the dash, 6 and 7 a gap, 8 the dot, 9 to 11 a gap.
    switch (pen.pen_style) {
    case PS_DASH: return n % 8 < 6;
    case PS_DOT: return n % 2 == 0;
    case PS_DASHDOT: return n % 12 < 6 || n % 12 == 8;
    case PS_DASHDOTDOT: return n % 14 < 6 || n % 14 == 8 || n % 14 == 11;
    // Solid pens end here. Callers test the pen's null flag before they draw, so PS_NULL does not
    // reach this.
    default: return true;
    }
}

// One spot of the pen at logical (x, y): a square of its width around it.
void PenSpot(DeviceContext& d, const Object& pen, int x, int y) {
    const uint32_t pixel = gdi::ToPixel(pen.colour);
    const int sx = x + d.origin_x, sy = y + d.origin_y;
    if (pen.pen_width <= 1) {
        gdi::PutSurface(d, sx, sy, pixel);
        return;
    }
    // Width 3 at sx = 10 covers 9 to 11; width 4 covers 8 to 11, so an even width reaches one
    // pixel further left and up.
    const int l = sx - pen.pen_width / 2, t = sy - pen.pen_width / 2;
    gdi::FillSurface(d, l, t, l + pen.pen_width, t + pen.pen_width, pixel);
}

// The line from (x0, y0) up to, not including, (x1, y1).
void PenLine(DeviceContext& d, const Object& pen, int x0, int y0, int x1, int y1) {
    // Bresenham's line for all directions, with dy kept negative so that one error term serves
    // both axes. From (0, 0) to (4, 2), dx = 4, dy = -2 and err starts at 2; the pixels are (0,
    // 0), (1, 1), (2, 1) and (3, 2).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepx = x0 < x1 ? 1 : -1, stepy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // n also counts pixels that are skipped or clipped, so the pattern does not shift at a clip
    // edge. A line of no length draws nothing.
    for (int n = 0; x0 != x1 || y0 != y1; ++n) {
        if (PenDraws(pen, n)) PenSpot(d, pen, x0, y0);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += stepx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += stepy;
        }
    }
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* d = FindDC(dc);
    const Object* b = BrushOf(brush);
    if (!d || !rect || !b) return 0;
    // A null brush still counts as success. A rectangle with its sides reversed draws nothing,
    // since FillSurface drops empty spans.
    if (!b->null)
        gdi::FillSurface(*d, rect->left + d->origin_x, rect->top + d->origin_y, rect->right + d->origin_x,
                         rect->bottom + d->origin_y, gdi::ToPixel(b->colour));
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DeviceContext* d = FindDC(dc);
    const Object* b = BrushOf(brush);
    if (!d || !rect || !b) return 0;
    // Without this test an empty rectangle would still get strips: with left and right both 5, the
    // right edge would fill column 4.
    if (b->null || rect->right <= rect->left || rect->bottom <= rect->top) return 1;
    const int l = rect->left + d->origin_x, t = rect->top + d->origin_y;
    const int r = rect->right + d->origin_x, bt = rect->bottom + d->origin_y;
    const uint32_t pixel = gdi::ToPixel(b->colour);
    // The four strips overlap at the corners, which does no harm because they store a colour and
    // do not XOR it.
    gdi::FillSurface(*d, l, t, r, t + 1, pixel);
    gdi::FillSurface(*d, l, bt - 1, r, bt, pixel);
    gdi::FillSurface(*d, l, t, l + 1, bt, pixel);
    gdi::FillSurface(*d, r - 1, t, r, bt, pixel);
    return 1;
}

void InvertRect(HDC dc, const RECT* rect) {
    DeviceContext* d = FindDC(dc);
    if (!d || !rect) return;
    // The pixels are written directly here, not through FillSurface, so the clip has to be applied
    // first. Reversed or fully clipped rectangles leave the loops with nothing to do.
    const int l = std::max(rect->left + d->origin_x, d->clip.left);
    const int t = std::max(rect->top + d->origin_y, d->clip.top);
    const int r = std::min(rect->right + d->origin_x, d->clip.right);
    const int b = std::min(rect->bottom + d->origin_y, d->clip.bottom);
    for (int y = t; y < b; ++y) {
        uint32_t* row = d->surface->pixels.data() + static_cast<size_t>(y) * d->surface->width;
        for (int x = l; x < r; ++x) row[x] ^= 0x00FFFFFF;
    }
}

void DrawFocusRect(HDC dc, const RECT* rect) {
    // As Windows draws it: the edges of the rectangle XORed with a pattern of
    // every other pixel (aligned to the surface, so that neighbouring
    // rectangles line up), each edge pixel once. Drawn twice it is gone.
    DeviceContext* d = FindDC(dc);
    if (!d || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return;
    const int l = rect->left + d->origin_x, t = rect->top + d->origin_y;
    const int r = rect->right + d->origin_x, b = rect->bottom + d->origin_y;
    auto flip = [&](int x, int y) {
        if (((x + y) & 1) || x < d->clip.left || x >= d->clip.right || y < d->clip.top || y >= d->clip.bottom) return;
        d->surface->pixels[static_cast<size_t>(y) * d->surface->width + x] ^= 0x00FFFFFF;
    };
    // The rows take the corners and the columns below leave them out. The test for a second row
    // matters when the box is one pixel tall: flipping the same pixel twice would restore it.
    for (int x = l; x < r; ++x) {
        flip(x, t);
        if (b - 1 > t) flip(x, b - 1);
    }
    for (int y = t + 1; y < b - 1; ++y) {
        flip(l, y);
        if (r - 1 > l) flip(r - 1, y);
    }
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* d = FindDC(dc);
    if (!d) return FALSE;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // The interior first, then the outline of the pen inside the box.
    const Object* b = BrushOf(d->brush);
    // This fills the whole box, including where the outline goes, so with a null pen the brush
    // reaches every edge.
    if (b && !b->null)
        gdi::FillSurface(*d, left + d->origin_x, top + d->origin_y, right + d->origin_x, bottom + d->origin_y,
                         gdi::ToPixel(b->colour));
    const Object* p = PenOf(*d);
    if (p && !p->null && right > left && bottom > top) {
        Object inner = *p;
        // A thick pen is drawn as nested rings, no more than the box can hold. For a 5 x 4 box and
        // pen width 10, w = min(10, 3, 2) = 2, and two rings cover it.
        const int w = std::min({p->pen_width, (right - left + 1) / 2, (bottom - top + 1) / 2});
        // With the real width, PenSpot would centre a square on each outline pixel and paint
        // outside the box.
        inner.pen_width = 1;
        for (int i = 0; i < std::max(w, 1); ++i) {
            const int l = left + i, t = top + i, r = right - 1 - i, bt = bottom - 1 - i;
            // The lines run head to tail: each leaves out its end point, and the next one draws it
            // as its start.
            PenLine(*d, inner, l, t, r, t);
            PenLine(*d, inner, r, t, r, bt);
            PenLine(*d, inner, r, bt, l, bt);
            PenLine(*d, inner, l, bt, l, t);
            // In a ring of a single pixel all four lines have no length and draw nothing, so this
            // spot is what draws it.
            if (r == l || bt == t) PenSpot(*d, inner, r, bt);
        }
    }
    return TRUE;
}

DWORD MoveTo(HDC dc, int x, int y) {
    DeviceContext* d = FindDC(dc);
    if (!d) return 0;
    const POINT previous = d->position;
    d->position = {x, y};
    // x goes in the low word and y in the high word, each cut to 16 bits, so -1 comes back as
    // 0xFFFF.
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* d = FindDC(dc);
    if (!d) return FALSE;
    const Object* p = PenOf(*d);
    if (p && !p->null) PenLine(*d, *p, d->position.x, d->position.y, x, y);
    // The position moves even when the pen is null or missing, so a chain of LineTo calls keeps
    // its shape.
    d->position = {x, y};
    return TRUE;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    DeviceContext* d = FindDC(dc);
    if (!d) return static_cast<COLORREF>(-1);
    const int sx = x + d->origin_x, sy = y + d->origin_y;
    // PutSurface makes the same test but reports nothing; it is repeated here so that the caller
    // learns the pixel was not set. The -1 cannot be mistaken for a colour, as those are returned
    // with a zero top byte.
    if (sx < d->clip.left || sx >= d->clip.right || sy < d->clip.top || sy >= d->clip.bottom)
        return static_cast<COLORREF>(-1);
    gdi::PutSurface(*d, sx, sy, gdi::ToPixel(colour));
    return colour & 0x00FFFFFF;
}

namespace win {

void DrawPixels(HDC dc, int x, int y, int w, int h, const uint32_t* pixels, const uint8_t* mask) {
    DeviceContext* d = FindDC(dc);
    if (!d || !pixels || w <= 0 || h <= 0) return;
    const int sx = x + d->origin_x, sy = y + d->origin_y;
    const int x0 = std::max(sx, d->clip.left), x1 = std::min(sx + w, d->clip.right);
    const int y0 = std::max(sy, d->clip.top), y1 = std::min(sy + h, d->clip.bottom);
    for (int py = y0; py < y1; ++py) {
        // Source positions are counted from the unclipped corner, so a clipped image is cut and
        // not shifted: with sx = -2 and the clip at 0, the first pixel read in a row is column 2.
        const size_t src_row = static_cast<size_t>(py - sy) * w;
        uint32_t* row = d->surface->pixels.data() + static_cast<size_t>(py) * d->surface->width;
        for (int px = x0; px < x1; ++px) {
            const size_t i = src_row + (px - sx);
            if (!mask || mask[i]) row[px] = pixels[i] & 0x00FFFFFF;
        }
    }
}

}  // namespace win
