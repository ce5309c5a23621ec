/*
 * Shows many windows inside one host window by composing them in software into a single screen
 * image. Changes to a window's title, icon, place, order or pixels are recorded as dirty
 * rectangles; wait_event has flush recompose these from back to front and present the screen
 * before it waits on the host. Host events pass through translate, which finds the window they are
 * for and turns mouse positions into that window's coordinates. windows_ holds the state by id and
 * z_ the order, front first; both must hold the same ids, because ids from z_ are looked up
 * without a check.
 */
#include "screen_desktop.h"

#include <algorithm>
#include <cstring>

#include "nonclient.h"
#include "user.h"

namespace win {
namespace {

constexpr size_t kDirtyLimit = 32;  // beyond this the dirty rectangles are merged into one
constexpr int kOutline = 3;         // the width of the move outline

bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    return empty(r) ? RECT{0, 0, 0, 0} : r;
}

RECT unite(const RECT& a, const RECT& b) {
    if (empty(a)) return b;
    if (empty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// What of a is not in b: up to four bands.
std::vector<RECT> subtract(const RECT& a, const RECT& b) {
    // Top and bottom bands take the full width and the side bands only the height of the overlap,
    // so no two bands overlap. {0,0,100,100} less {20,30,200,200} leaves {0,0,100,30} and
    // {0,30,20,100}.
    RECT i = intersect(a, b);
    if (empty(i)) return {a};
    std::vector<RECT> out;
    if (a.top < i.top) out.push_back(RECT{a.left, a.top, a.right, i.top});
    if (i.bottom < a.bottom) out.push_back(RECT{a.left, i.bottom, a.right, a.bottom});
    if (a.left < i.left) out.push_back(RECT{a.left, i.top, i.left, i.bottom});
    if (i.right < a.right) out.push_back(RECT{i.right, i.top, a.right, i.bottom});
    return out;
}

bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

RECT rect_of(const DesktopRect& d) { return RECT{d.x, d.y, d.x + d.width, d.y + d.height}; }

// A COLORREF has red in its low byte, a surface pixel has blue there, so the outer bytes change
// places: 0x00112233 becomes 0x00332211.
uint32_t pixel(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The four bands of an outline.
std::vector<RECT> bands(const RECT& r) {
    return {RECT{r.left, r.top, r.right, r.top + kOutline}, RECT{r.left, r.bottom - kOutline, r.right, r.bottom},
            RECT{r.left, r.top, r.left + kOutline, r.bottom}, RECT{r.right - kOutline, r.top, r.right, r.bottom}};
}

int title_height() { return FontHeight(static_cast<HFONT>(GetStockObject(SYSTEM_FONT))) + 2; }

int title_width(const std::string& title) {
    Surface scratch;
    scratch.resize(1, 1);
    HDC dc = CreateSurfaceDC(&scratch, 0, 0, RECT{0, 0, 1, 1});
    int w = TextWidth(dc, title);
    ReleaseSurfaceDC(dc);
    return w + 4;
}

}  // namespace

// The host is held by reference and must outlive this object, whose destructor still calls it.
ScreenDesktop::ScreenDesktop(Desktop& host, int width, int height) : host_(host) {
    screen_.resize(width, height);
    host_id_ = host_.create_window("Windows", DesktopRect{0, 0, width, height});
    host_.show_window(host_id_, true, false);
    // The screen takes the keyboard, as a window the layer activates does.
    host_.raise_window(host_id_);
    damage_all();
}

ScreenDesktop::~ScreenDesktop() { host_.destroy_window(host_id_); }

RECT ScreenDesktop::icon_area(const Shown& s) const {
    // Centred below the icon, kept on the screen.
    const int w = s.title_width;
    int left = (s.rect.left + s.rect.right) / 2 - w / 2;
    // With the icon's centre at 26, a title 60 wide would start at -4 and is moved to 0. The
    // maximum is taken last, so a title wider than the screen also starts at 0.
    left = std::max(0, std::min(left, screen_.width - w));
    RECT title{left, s.rect.bottom + 2, left + w, s.rect.bottom + 2 + title_height()};
    return unite(s.rect, title);
}

// A hidden window has an empty area, which damage ignores. For an open one the size is that of the
// last image presented, not of rect, so the area matches the pixels compose copies.
RECT ScreenDesktop::area(const Shown& s) const {
    if (!s.visible) return RECT{0, 0, 0, 0};
    if (s.minimized) return icon_area(s);
    return RECT{s.rect.left, s.rect.top, s.rect.left + s.width, s.rect.top + s.height};
}

void ScreenDesktop::damage(const RECT& r) {
    // compose writes to the screen without bounds checks, so rectangles must be clipped before
    // they enter the list.
    RECT c = intersect(r, RECT{0, 0, screen_.width, screen_.height});
    if (empty(c)) return;
    if (dirty_.size() >= kDirtyLimit) {
        RECT all = c;
        for (const RECT& d : dirty_) all = unite(all, d);
        dirty_.assign(1, all);
        return;
    }
    dirty_.push_back(c);
}

void ScreenDesktop::damage_all() { dirty_.assign(1, RECT{0, 0, screen_.width, screen_.height}); }

// With nothing dirty the host is not called at all. Otherwise only the dirty parts are composed,
// but the whole screen image is handed over.
void ScreenDesktop::flush() {
    if (dirty_.empty()) return;
    for (const RECT& r : dirty_) compose(r);
    dirty_.clear();
    host_.present(host_id_, screen_.pixels.data(), screen_.width, screen_.height);
}

void ScreenDesktop::compose(const RECT& r) {
    const int stride = screen_.width;
    uint32_t* px = screen_.pixels.data();
    composed_ += static_cast<size_t>(r.right - r.left) * static_cast<size_t>(r.bottom - r.top);
    const uint32_t desk = pixel(kDesktopColour);
    for (int y = r.top; y < r.bottom; ++y) std::fill(px + y * stride + r.left, px + y * stride + r.right, desk);
    // Icons lie on the desktop, under every window.
    const uint32_t active = z_.empty() ? 0 : z_.front();
    for (auto& [id, s] : windows_) {
        if (s.visible && s.minimized && !empty(intersect(icon_area(s), r))) draw_icon(s, id == active, r);
    }
    // z_ has the front window first, so walking it backwards lets nearer windows overwrite those
    // behind them.
    for (auto it = z_.rbegin(); it != z_.rend(); ++it) {
        const Shown& s = windows_[*it];
        if (!s.visible || s.minimized || s.pixels.empty()) continue;
        RECT c = intersect(r, area(s));
        if (empty(c)) continue;
        const size_t n = static_cast<size_t>(c.right - c.left);
        for (int y = c.top; y < c.bottom; ++y) {
            // The area starts at the window's left and top, so c stays inside the image. For a
            // window at (100,50), 300 wide, a clip starting at (120,60) reads from 10 * 300 + 20 =
            // 3020.
            const uint32_t* from = s.pixels.data() + static_cast<size_t>(y - s.rect.top) * s.width + (c.left - s.rect.left);
            std::memcpy(px + static_cast<size_t>(y) * stride + c.left, from, n * sizeof(uint32_t));
        }
    }
    // The outline inverts what is there, so it needs freshly composed pixels. As each call refills
    // its rectangle first, overlapping dirty rectangles do not invert the outline back.
    if (outline_shown_) draw_outline(r);
}

void ScreenDesktop::draw_icon(const Shown& s, bool active, const RECT& clip) {
    // The clip keeps the icon inside the rectangle being composed; outside it, windows that lie
    // over the icon are not copied again and would be drawn over.
    HDC dc = CreateSurfaceDC(&screen_, 0, 0, clip);
    if (s.has_icon) DrawPixels(dc, s.rect.left, s.rect.top, 32, 32, s.icon.data(), s.mask.data());
    RECT all = icon_area(s);
    RECT title{all.left, s.rect.bottom + 2, all.right, all.bottom};
    if (active) FillSolid(dc, title, kActiveCaption);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, active ? kCaptionText : kInactiveCaptionText);
    DrawText(dc, s.title.c_str(), static_cast<int>(s.title.size()), &title,
             DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    ReleaseSurfaceDC(dc);
}

// The outline inverts every other pixel of its bands, as the grey pattern
// Windows 3.1 drew it with did.
void ScreenDesktop::draw_outline(const RECT& clip) {
    for (const RECT& b : bands(outline_)) {
        RECT c = intersect(intersect(b, clip), RECT{0, 0, screen_.width, screen_.height});
        for (int y = c.top; y < c.bottom; ++y) {
            uint32_t* row = screen_.pixels.data() + static_cast<size_t>(y) * screen_.width;
            for (int x = c.left; x < c.right; ++x) {
                // The pattern follows screen coordinates, so pieces composed separately line up:
                // (10,4) is inverted and (11,4) is not.
                if (((x + y) & 1) == 0) row[x] ^= 0x00FFFFFF;
            }
        }
    }
}

uint32_t ScreenDesktop::create_window(const std::string& title, const DesktopRect& rect) {
    const uint32_t id = next_id_++;
    Shown& s = windows_[id];
    s.title = title;
    s.title_width = title_width(title);
    s.rect = rect_of(rect);
    // The new window goes to the front and so receives the keyboard events. Nothing is damaged
    // here; show_window and present do that.
    z_.insert(z_.begin(), id);
    return id;
}

void ScreenDesktop::set_title(uint32_t window, const std::string& title) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    // Damaged under the old title and again under the new one: an icon's area depends on the
    // title's width, and a shorter title must uncover what the longer one hid.
    damage(area(it->second));
    it->second.title = title;
    it->second.title_width = title_width(title);
    damage(area(it->second));
}

void ScreenDesktop::set_icon(uint32_t window, const uint32_t* pixels, const uint8_t* mask) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    Shown& s = it->second;
    // Null pixels take the icon away. Pixels without a mask give a mask of ones, an icon with no
    // transparent parts.
    s.has_icon = pixels != nullptr;
    if (pixels) {
        s.icon.assign(pixels, pixels + 32 * 32);
        if (mask) s.mask.assign(mask, mask + 32 * 32);
        else s.mask.assign(32 * 32, 1);
    }
    damage(area(s));
}

void ScreenDesktop::show_window(uint32_t window, bool visible, bool minimized) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    damage(area(it->second));
    it->second.visible = visible;
    it->second.minimized = minimized;
    damage(area(it->second));
}

void ScreenDesktop::move_window(uint32_t window, const DesktopRect& rect) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    RECT to = rect_of(rect);
    Shown& s = it->second;
    if (to.left == s.rect.left && to.top == s.rect.top && to.right == s.rect.right && to.bottom == s.rect.bottom) return;
    // The window's new place, and what it uncovers of the old one.
    const RECT before = area(s);
    s.rect = to;
    const RECT after = area(s);
    // The new place is damaged whole below, so only the uncovered bands are added here. A window
    // 200 wide moved 10 to the right adds a strip 10 wide instead of its full old area.
    for (const RECT& r : subtract(before, after)) damage(r);
    damage(after);
}

void ScreenDesktop::destroy_window(uint32_t window) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    // Must come before the erase, while the entry can still tell its area.
    damage(area(it->second));
    windows_.erase(it);
    z_.erase(std::remove(z_.begin(), z_.end(), window), z_.end());
    if (grab_ == window) grab_ = 0;
}

void ScreenDesktop::raise_window(uint32_t window) {
    auto it = windows_.find(window);
    if (it == windows_.end() || (!z_.empty() && z_.front() == window)) return;
    if (!z_.empty()) {
        auto old = windows_.find(z_.front());
        // An icon's title is highlighted while it is in front, so the one losing that place must
        // be redrawn.
        if (old != windows_.end() && old->second.minimized) damage(area(old->second));
    }
    z_.erase(std::remove(z_.begin(), z_.end(), window), z_.end());
    z_.insert(z_.begin(), window);
    damage(area(it->second));
}

void ScreenDesktop::present(uint32_t window, const uint32_t* pixels, int width, int height) {
    auto it = windows_.find(window);
    if (it == windows_.end() || !pixels || width <= 0 || height <= 0) return;
    Shown& s = it->second;
    // The old area is damaged before the size changes, so that a smaller image uncovers what lay
    // behind. The pixels are copied, and the caller may reuse its buffer.
    damage(area(s));
    s.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
    s.width = width;
    s.height = height;
    damage(area(s));
}

void ScreenDesktop::show_outline(const DesktopRect* rect) {
    if (outline_shown_) {
        // Only the bands are damaged, not the inside: for an outline of 300 x 200 that is 3000
        // pixels instead of 60000.
        for (const RECT& b : bands(outline_)) damage(b);
    }
    outline_shown_ = rect != nullptr;
    if (rect) {
        outline_ = rect_of(*rect);
        for (const RECT& b : bands(outline_)) damage(b);
    }
}

// Searches in the reverse of the order compose paints: windows from the front, then icons, which
// lie under them. 0 means bare desktop.
uint32_t ScreenDesktop::window_at(POINT p) const {
    for (uint32_t id : z_) {
        const Shown& s = windows_.at(id);
        if (s.visible && !s.minimized && inside(area(s), p)) return id;
    }
    for (const auto& [id, s] : windows_) {
        if (s.visible && s.minimized && inside(icon_area(s), p)) return id;
    }
    return 0;
}

bool ScreenDesktop::translate(DesktopEvent& e) {
    using K = DesktopEvent::Kind;
    switch (e.kind) {
        case K::mouse_move:
        case K::mouse_down:
        case K::mouse_up: {
            // From the first button pressed to the last released, the mouse belongs to the window
            // first hit, even outside it. If that window is destroyed meanwhile, the hit test
            // decides again.
            const bool grabbed = buttons_ > 0 && windows_.count(grab_);
            uint32_t target = grabbed ? grab_ : window_at(POINT{e.x, e.y});
            // A second button takes the count from 1 to 2 and leaves the grab alone. target is
            // already chosen, so the release that ends the grab still reaches the grabbed window.
            if (e.kind == K::mouse_down && buttons_++ == 0) grab_ = target;
            if (e.kind == K::mouse_up && buttons_ > 0 && --buttons_ == 0) grab_ = 0;
            if (!target) return false;
            const Shown& s = windows_[target];
            e.window = target;
            e.x -= s.rect.left;
            e.y -= s.rect.top;
            // The caption of an icon is the icon's (an icon being dragged
            // follows the mouse wherever it goes).
            if (s.minimized && !grabbed) {
                // A press on the caption 10 below a 32-pixel icon arrives with y 31. During the
                // drag that follows, positions may be negative or beyond the icon.
                e.x = std::clamp(e.x, 0, 31);
                e.y = std::clamp(e.y, 0, 31);
            }
            return true;
        }
        case K::wheel: {
            // The window under the mouse, even while a button is held.
            const uint32_t target = window_at(POINT{e.x, e.y});
            if (!target || windows_[target].minimized) return false;
            e.window = target;
            e.x -= windows_[target].rect.left;
            e.y -= windows_[target].rect.top;
            return true;
        }
        case K::key_down:
        case K::key_up:
        case K::text:
            e.window = z_.empty() ? 0 : z_.front();
            return true;
        case K::raise:
            // The screen comes to the front on the host; the layer brings up
            // its window on the screen.
            host_.raise_window(host_id_);
            e.window = z_.empty() ? 0 : z_.front();
            return true;
        case K::close:
            // The host's close button goes to the frontmost open window. With only icons or hidden
            // windows left, the event is dropped.
            for (uint32_t id : z_) {
                const Shown& s = windows_[id];
                if (s.visible && !s.minimized) {
                    e.window = id;
                    return true;
                }
            }
            return false;
        // No window hears of this; returning false sends wait_event round its loop, where flush
        // presents the screen.
        case K::expose: damage_all(); return false;
        // The screen itself is never an icon of the host's.
        case K::restored: return false;
        case K::none: return false;
    }
    return false;
}

bool ScreenDesktop::wait_event(DesktopEvent& event, int timeout_ms) {
    for (;;) {
        // Inside the loop because a dropped event may have damaged the screen, which must be shown
        // before the next wait.
        flush();
        DesktopEvent e;
        if (!host_.wait_event(e, timeout_ms)) return false;
        if (translate(e)) {
            event = e;
            return true;
        }
    }
}

}  // namespace win
