// Inside the layer: how USER hands GDI the pixels of a top-level window, and
// the few drawing services USER needs beyond the program's GDI calls.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "windows.h"

namespace win {

// The pixels of one top-level window, 0x00RRGGBB, in the layer's 96-DPI pixels.
struct Surface {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    void resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0x00C0C0C0);
    }
};

// A device context that draws into surface with its origin at (origin_x,
// origin_y) of the surface and clipped to clip (surface coordinates). Fresh
// state: system font, black text, white opaque background, black pen, white
// brush. Free it with ReleaseSurfaceDC.
HDC CreateSurfaceDC(Surface* surface, int origin_x, int origin_y, const RECT& clip);
void ReleaseSurfaceDC(HDC dc);

// Copies w x h pixels (0x00RRGGBB) to (x, y) of the DC, skipping those whose
// mask byte is 0 (mask may be null: all opaque).
void DrawPixels(HDC dc, int x, int y, int w, int h, const uint32_t* pixels, const uint8_t* mask);

// The character set a font's bytes are in: the OEM fonts show CP437, the
// others Windows ANSI.
bool FontIsOem(HFONT font);

}  // namespace win
