// GDI's handles: stock objects, brushes, pens and fonts, and the device
// contexts that draw into a window's surface.
#include <algorithm>
#include <unordered_map>
#include <variant>

#include "gdi_dc.h"
#include "inspect.h"

namespace win {
namespace gdi {

namespace {

constexpr WORD kStockBase = 0x0010;  // stock object i has handle kStockBase + i
// One slot for each index up to SYSTEM_FIXED_FONT, including indices that have no object.
constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;
// Must stay above the stock handles: FindObject tests the stock range first, so an entry numbered
// within it could not be found as an object.
constexpr WORD kFirstHandle = 0x0100;

// All the handles of the process. Stock objects sit in a fixed array; created objects and device
// contexts share one map, where the variant tells them apart.
struct Table {
    Object stock[kStockCount];
    bool stock_valid[kStockCount] = {};
    // An unordered_map does not move its elements when it grows, so a pointer from FindObject or
    // FindDC holds until that entry is erased.
    std::unordered_map<WORD, std::variant<Object, DeviceContext>> entries;
    WORD next = kFirstHandle;

    Table() {
        // The helpers also set stock_valid; an index that none of them is called for stays
        // invalid, and GetStockObject returns 0 for it.
        auto brush = [&](int i, COLORREF c, bool null = false) {
            stock[i] = Object{Object::Kind::brush, true, null, c, 0, 1, FontId::system};
            stock_valid[i] = true;
        };
        auto pen = [&](int i, COLORREF c, bool null = false) {
            stock[i] = Object{Object::Kind::pen, true, null, c, null ? PS_NULL : PS_SOLID, 1, FontId::system};
            stock_valid[i] = true;
        };
        auto font = [&](int i, FontId f) {
            stock[i] = Object{Object::Kind::font, true, false, 0, 0, 1, f};
            stock_valid[i] = true;
        };
        brush(WHITE_BRUSH, RGB(255, 255, 255));
        brush(LTGRAY_BRUSH, RGB(192, 192, 192));
        brush(GRAY_BRUSH, RGB(128, 128, 128));
        brush(DKGRAY_BRUSH, RGB(64, 64, 64));
        brush(BLACK_BRUSH, RGB(0, 0, 0));
        brush(NULL_BRUSH, 0, true);
        pen(WHITE_PEN, RGB(255, 255, 255));
        pen(BLACK_PEN, RGB(0, 0, 0));
        pen(NULL_PEN, 0, true);
        font(OEM_FIXED_FONT, FontId::oem_fixed);
        font(ANSI_FIXED_FONT, FontId::ansi_fixed);
        font(ANSI_VAR_FONT, FontId::ansi_var);
        font(SYSTEM_FONT, FontId::system);
        font(DEVICE_DEFAULT_FONT, FontId::system);
        font(SYSTEM_FIXED_FONT, FontId::system_fixed);
    }

    // A handle not in use, going round the whole space before one is reused.
    WORD allocate() {
        // There are fewer than 0x10000 handles from kFirstHandle to 0xFFFF, so this many tries
        // looks at each of them at least once.
        for (int tries = 0; tries < 0x10000; ++tries) {
            WORD h = next;
            // After 0xFFFF comes 0x0100 again, so 0 and the stock handles are never given out.
            // Because next has already moved on, a handle freed right away is not the next one
            // returned.
            next = next == 0xFFFF ? kFirstHandle : static_cast<WORD>(next + 1);
            if (!entries.count(h)) return h;
        }
        // Every handle is in use. The creating functions pass this 0 on as their failure value.
        return 0;
    }
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

Object* FindObject(HGDIOBJ handle) {
    Table& t = table();
    // Handle 0x0014, for example, is stock index 4.
    if (handle >= kStockBase && handle < kStockBase + kStockCount) {
        int i = handle - kStockBase;
        return t.stock_valid[i] ? &t.stock[i] : nullptr;
    }
    auto it = t.entries.find(handle);
    if (it == t.entries.end()) return nullptr;
    // Null when the entry is a device context, which is how a DC passed as an object is refused.
    return std::get_if<Object>(&it->second);
}

DeviceContext* FindDC(HDC handle) {
    Table& t = table();
    auto it = t.entries.find(handle);
    if (it == t.entries.end()) return nullptr;
    // Null when the entry is an object. Stock handles are not in the map and fail the lookup
    // above.
    return std::get_if<DeviceContext>(&it->second);
}

Font& FontOf(HFONT handle) {
    const Object* o = FindObject(handle);
    return StockFont(o && o->kind == Object::Kind::font ? o->font : FontId::system);
}

void FillSurface(DeviceContext& dc, int l, int t, int r, int b, uint32_t pixel) {
    l = std::max(l, dc.clip.left);
    t = std::max(t, dc.clip.top);
    r = std::min(r, dc.clip.right);
    b = std::min(b, dc.clip.bottom);
    // Needed before the fill: with l past r, std::fill would be given a reversed range and run on
    // through memory.
    if (l >= r || t >= b) return;
    const int w = dc.surface->width;
    for (int y = t; y < b; ++y) {
        uint32_t* row = dc.surface->pixels.data() + static_cast<size_t>(y) * w;
        std::fill(row + l, row + r, pixel);
    }
}

}  // namespace gdi

using gdi::DeviceContext;
using gdi::FindDC;
using gdi::FindObject;
using gdi::Object;

HDC CreateSurfaceDC(Surface* surface, int origin_x, int origin_y, const RECT& clip) {
    if (!surface) return 0;
    gdi::Table& t = gdi::table();
    WORD h = t.allocate();
    if (!h) return 0;
    DeviceContext dc;
    dc.surface = surface;
    dc.origin_x = origin_x;
    dc.origin_y = origin_y;
    // The drawing code indexes pixels with no check but the clip, so it must lie within the
    // surface. The right side is clamped from the new left upwards, so a reversed clip becomes
    // empty: left 30 and right 10 on a width of 40 give 30 and 30.
    dc.clip.left = std::clamp(clip.left, 0, surface->width);
    dc.clip.top = std::clamp(clip.top, 0, surface->height);
    dc.clip.right = std::clamp(clip.right, dc.clip.left, surface->width);
    dc.clip.bottom = std::clamp(clip.bottom, dc.clip.top, surface->height);
    dc.brush = GetStockObject(WHITE_BRUSH);
    dc.pen = GetStockObject(BLACK_PEN);
    dc.font = GetStockObject(SYSTEM_FONT);
    // The DC keeps a plain pointer to the surface and a clip worked out from its present size, so
    // the surface must outlive the DC and not shrink under it.
    t.entries.emplace(h, dc);
    return h;
}

void ReleaseSurfaceDC(HDC dc) {
    // The check keeps the handle of a brush, pen or font from being erased through this call.
    if (FindDC(dc)) gdi::table().entries.erase(dc);
}

// Counts live device contexts as well as created objects, but not the stock objects.
size_t GdiObjectCount() { return gdi::table().entries.size(); }

bool FontIsOem(HFONT font) { return gdi::FontOf(font).metrics().oem; }

}  // namespace win

using namespace win;

HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index >= gdi::kStockCount || !gdi::table().stock_valid[index]) return 0;
    return static_cast<HGDIOBJ>(gdi::kStockBase + index);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContext* d = FindDC(dc);
    const Object* o = FindObject(object);
    if (!d || !o) return 0;
    // The kind of the object picks the slot. Only the handle is stored, so one object can be
    // selected into several DCs at once.
    HGDIOBJ* slot = o->kind == Object::Kind::brush ? &d->brush : o->kind == Object::Kind::pen ? &d->pen : &d->font;
    HGDIOBJ previous = *slot;
    *slot = object;
    return previous;
}

BOOL DeleteObject(HGDIOBJ object) {
    // A device context's handle gives null here, so it cannot be deleted as an object.
    Object* o = FindObject(object);
    if (!o) return FALSE;
    if (o->stock) return TRUE;  // stock objects are shared and never go away
    // A device context that still holds the object falls back to the stock
    // object of its kind, so that it never draws with a dead handle.
    HGDIOBJ fallback = GetStockObject(o->kind == Object::Kind::brush ? WHITE_BRUSH
                                      : o->kind == Object::Kind::pen ? BLACK_PEN
                                                                     : SYSTEM_FONT);
    // Each handle has one kind, so at most one of the three slots of a DC normally matches, and
    // testing them all needs no look at the kind.
    for (auto& [handle, entry] : gdi::table().entries) {
        if (auto* d = std::get_if<DeviceContext>(&entry)) {
            if (d->brush == object) d->brush = fallback;
            if (d->pen == object) d->pen = fallback;
            if (d->font == object) d->font = fallback;
        }
    }
    // Comes last because it destroys what o points to.
    gdi::table().entries.erase(object);
    return TRUE;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    gdi::Table& t = gdi::table();
    WORD h = t.allocate();
    if (!h) return 0;
    // The top byte is dropped, so only red, green and blue are kept. The entry lives until
    // DeleteObject is called on it.
    t.entries.emplace(h, Object{Object::Kind::brush, false, false, colour & 0x00FFFFFF, 0, 1, FontId::system});
    return h;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    // Styles outside PS_SOLID to PS_NULL are refused before a handle is taken.
    if (style < PS_SOLID || style > PS_NULL) return 0;
    gdi::Table& t = gdi::table();
    WORD h = t.allocate();
    if (!h) return 0;
    // PS_NULL sets the null flag, which is what the drawing code tests. A width of 0 or less
    // becomes 1, the thinnest line.
    t.entries.emplace(h, Object{Object::Kind::pen, false, style == PS_NULL, colour & 0x00FFFFFF, style,
                                std::max(width, 1), FontId::system});
    return h;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    DeviceContext* d = FindDC(dc);
    // Returns 0 for a bad handle, which is also the value of black, so the result alone does not
    // tell the two apart.
    if (!d) return 0;
    COLORREF previous = d->text_colour;
    d->text_colour = colour & 0x00FFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC dc) {
    DeviceContext* d = FindDC(dc);
    return d ? d->text_colour : 0;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    DeviceContext* d = FindDC(dc);
    if (!d) return 0;
    COLORREF previous = d->bk_colour;
    d->bk_colour = colour & 0x00FFFFFF;
    return previous;
}

COLORREF GetBkColor(HDC dc) {
    DeviceContext* d = FindDC(dc);
    return d ? d->bk_colour : 0;
}

int SetBkMode(HDC dc, int mode) {
    DeviceContext* d = FindDC(dc);
    // A refused call changes nothing, so the earlier mode stays in force.
    if (!d || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = d->bk_mode;
    d->bk_mode = mode;
    return previous;
}

int GetBkMode(HDC dc) {
    DeviceContext* d = FindDC(dc);
    return d ? d->bk_mode : 0;
}
