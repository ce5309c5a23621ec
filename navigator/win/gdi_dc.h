// Inside GDI: the records behind its handles. Device contexts and GDI
// objects share one 16-bit handle space, so a handle of one kind is never
// mistaken for the other, and a deleted object's handle stays invalid until
// the whole space has been used once.
#pragma once
#include <cstdint>

#include "font.h"
#include "surface.h"
#include "windows.h"

namespace win::gdi {

struct Object {
    enum class Kind { brush, pen, font };
    Kind kind = Kind::brush;
    bool stock = false;
    bool null = false;  // NULL_BRUSH, NULL_PEN
    COLORREF colour = 0;
    int pen_style = 0;
    int pen_width = 1;
    FontId font = FontId::system;
};

struct DeviceContext {
    Surface* surface = nullptr;
    int origin_x = 0, origin_y = 0;
    RECT clip{};  // surface coordinates, already within the surface
    COLORREF text_colour = RGB(0, 0, 0);
    COLORREF bk_colour = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    HBRUSH brush = 0;
    HPEN pen = 0;
    HFONT font = 0;
    POINT position{0, 0};
};

Object* FindObject(HGDIOBJ handle);
DeviceContext* FindDC(HDC handle);
Font& FontOf(HFONT handle);  // the system font for a handle that is no font

// 0x00BBGGRR as the program gives colours, to the surface's 0x00RRGGBB.
constexpr uint32_t ToPixel(COLORREF c) {
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// Fills the rectangle of surface coordinates [l, r) x [t, b), clipped.
void FillSurface(DeviceContext& dc, int l, int t, int r, int b, uint32_t pixel);
// Sets one pixel of surface coordinates, clipped.
inline void PutSurface(DeviceContext& dc, int x, int y, uint32_t pixel) {
    if (x >= dc.clip.left && x < dc.clip.right && y >= dc.clip.top && y < dc.clip.bottom)
        dc.surface->pixels[static_cast<size_t>(y) * dc.surface->width + x] = pixel;
}

}  // namespace win::gdi
