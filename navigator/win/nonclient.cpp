// The non-client area of top-level windows on the layer's own Windows screen,
// as Windows 3.1 drew and handled it: WM_NCCALCSIZE, WM_NCHITTEST,
// WM_NCPAINT and WM_NCACTIVATE; presses on the caption, the system-menu box,
// the buttons and the frame; the system commands (maximising among them);
// minimised windows as icons along the bottom of the screen; Alt+Space,
// Alt+Tab and Alt+Esc. The loops that follow the mouse are in
// window_tracking.cpp.
#include "nonclient.h"

#include <algorithm>
#include <map>

namespace win {
namespace {

constexpr int kCaption = 18;      // the caption bar; a black line follows it
constexpr int kModalFrame = 5;    // DS_MODALFRAME: black, three of the frame colour, black
constexpr int kThickFrame = 4;    // WS_THICKFRAME: black, two of the border colour, black
constexpr int kButton = 18;       // the system-menu box and the caption buttons, square
constexpr int kIconSlot = 77;     // the spacing of icons along the bottom of the screen
constexpr int kIconFromBottom = 56;

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so a plain "nonzero" test would take
// a window with only a border for one with a caption.
bool has_caption(DWORD s) { return (s & WS_CAPTION) == WS_CAPTION; }
// WS_DLGFRAME counts only without WS_BORDER, because the two together are WS_CAPTION; a captioned
// window gets this frame only through DS_MODALFRAME.
bool modal_frame(DWORD s) { return (s & DS_MODALFRAME) || ((s & WS_DLGFRAME) && !(s & WS_BORDER)); }

// The order decides when styles are combined: the modal frame wins over WS_THICKFRAME, and either
// wins over the plain one-pixel border. Painting, hit testing and ClientWithinFrame all take the
// width from here, so they agree on where the frame ends.
int frame_width(DWORD s) {
    if (modal_frame(s)) return kModalFrame;
    if (s & WS_THICKFRAME) return kThickFrame;
    return (s & WS_BORDER) ? 1 : 0;
}

// The bar and the black line below it, 19 pixels in all, or nothing without a caption.
int caption_band(DWORD s) { return has_caption(s) ? kCaption + 1 : 0; }

// The right and bottom edges are outside, so neighbouring rectangles never both claim a point and
// an empty rectangle contains none.
bool inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

DesktopRect desktop_rect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// Tells the desktop where the window shows (its frame, or its icon), and
// keeps the surface the size of the whole window.
void place(Window& w) {
    // w.rect is the client area alone; the insets add the frame and caption around it. A 50 by 40
    // client with a thick frame and a caption has insets 4, 23, 4, 4, which makes a surface of 58
    // by 67.
    const RECT& i = w.frame_insets;
    int width = w.rect.right - w.rect.left + i.left + i.right;
    int height = w.rect.bottom - w.rect.top + i.top + i.bottom;
    // A pure move leaves the surface as it is; only a change of size calls for a new one.
    if (w.surface.width != width || w.surface.height != height) w.surface.resize(width, height);
    // Nothing is painted here: RefreshNonClientAreas finds the mark later and sends WM_NCPAINT.
    w.frame_stale = true;
    w.present_pending = true;
    if (w.desktop_id) TheDesktop().move_window(w.desktop_id, desktop_rect(WindowFrame(w)));
}

// ------------------------------------------------------------------ painting

// The caption's parts in the window's own pixels.
struct CaptionParts {
    // The origin is the top left of the frame, not of the client area. A box the style does not
    // ask for stays all zero and so is never hit.
    RECT band{}, menu_box{}, min_box{}, max_box{}, text{};
};

// Painting and hit testing share this layout. For a surface 200 wide with a thick frame and all
// three boxes, the band runs from 4 to 196, the menu box from 4 to 22, the maximise box from 178
// to 196, the minimise box from 159 to 177, and the text from 23 to 158.
CaptionParts caption_parts(const Window& w) {
    CaptionParts p;
    int f = frame_width(w.style);
    int width = w.surface.width;
    p.band = RECT{f, f, width - f, f + kCaption};
    p.text = p.band;
    if (w.style & WS_SYSMENU) {
        p.menu_box = RECT{p.band.left, p.band.top, p.band.left + kButton, p.band.bottom};
        p.text.left = p.menu_box.right + 1;
    }
    int right = p.band.right;
    if (w.style & WS_MAXIMIZEBOX) {
        p.max_box = RECT{right - kButton, p.band.top, right, p.band.bottom};
        // The extra pixel is the column where paint_button draws the black line to the left of its
        // button.
        right -= kButton + 1;
    }
    if (w.style & WS_MINIMIZEBOX) {
        p.min_box = RECT{right - kButton, p.band.top, right, p.band.bottom};
        right -= kButton + 1;
    }
    // In a very narrow window the boxes can meet or overlap; the text then gets zero width instead
    // of a right edge left of its left one.
    p.text.right = std::max(p.text.left, right);
    return p;
}

// Right and bottom are exclusive, so a one-pixel line needs r = l + 1 or b = t + 1.
void line(HDC dc, int l, int t, int r, int b, COLORREF c) { FillSolid(dc, RECT{l, t, r, b}, c); }

// The system-menu box: grey with the bar Windows 3.1 showed, and a black line
// between it and the caption.
void paint_menu_box(HDC dc, const RECT& r) {
    FillSolid(dc, r, kButtonFace);
    line(dc, r.right, r.top, r.right + 1, r.bottom, kWindowFrame);
    int cy = (r.top + r.bottom) / 2;
    // The shadow goes first, one pixel right and down of the bar, so that the bar drawn next
    // leaves only its right and bottom edges showing. The frame then covers the rim of the
    // three-pixel bar, and one row of highlight remains.
    line(dc, r.left + 4, cy, r.right - 2, cy + 3, kButtonShadow);
    line(dc, r.left + 3, cy - 1, r.right - 3, cy + 2, kButtonHighlight);
    FrameSolid(dc, RECT{r.left + 3, cy - 1, r.right - 3, cy + 2}, kWindowFrame);
}

// A caption button: raised grey, with an arrow down (minimise) or up; held
// down, its shadow goes to the top left and the arrow a pixel down right.
enum class Glyph { minimize, maximize, restore };

void paint_button(HDC dc, const RECT& r, Glyph glyph, bool down) {
    // This line lies outside r, in the column that caption_parts leaves free beside the button.
    line(dc, r.left - 1, r.top, r.left, r.bottom, kWindowFrame);
    FillSolid(dc, r, kButtonFace);
    if (down) {
        line(dc, r.left, r.top, r.right, r.top + 1, kButtonShadow);
        line(dc, r.left, r.top, r.left + 1, r.bottom, kButtonShadow);
    } else {
        line(dc, r.left, r.top, r.right, r.top + 1, kButtonHighlight);
        line(dc, r.left, r.top, r.left + 1, r.bottom, kButtonHighlight);
        line(dc, r.left, r.bottom - 1, r.right, r.bottom, kButtonShadow);
        line(dc, r.right - 1, r.top, r.right, r.bottom, kButtonShadow);
        // A second, shorter shadow line inside the first makes the lower right edge two pixels
        // thick.
        line(dc, r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1, kButtonShadow);
        line(dc, r.right - 2, r.top + 1, r.right - 1, r.bottom - 1, kButtonShadow);
    }
    int cx = (r.left + r.right) / 2 - 1 + (down ? 1 : 0), cy = (r.top + r.bottom) / 2 - 2 + (down ? 1 : 0);
    // Row k is 2k + 1 pixels wide, so four rows give 1, 3, 5 and 7. The tip is the first row when
    // pointing up and the last when pointing down.
    auto arrow = [&](int top, int rows, bool pointing_up) {
        for (int k = 0; k < rows; ++k) {
            int y = pointing_up ? top + k : top + rows - 1 - k;
            line(dc, cx - k, y, cx + k + 1, y + 1, kWindowFrame);
        }
    };
    // The two arrows stand back to back: the upper takes rows cy - 3 to cy, the lower cy + 2 to cy
    // + 5, with one blank row between.
    if (glyph == Glyph::restore) {
        arrow(cy - 3, 4, true);
        arrow(cy + 2, 4, false);
    } else {
        arrow(cy, 4, glyph == Glyph::maximize);
    }
}

void paint_frame(Window& w) {
    HDC dc = GetWindowDCInternal(w.hwnd);
    if (!dc) return;
    // Drawing reaches only the window's surface; this flag asks for it to be presented.
    w.present_pending = true;
    const int width = w.surface.width, height = w.surface.height;
    const int f = frame_width(w.style);
    const bool active = w.frame_active;
    if (f > 0) {
        // A modal frame takes the caption's colour, a thick frame the border's, and both follow
        // frame_active, which WM_NCACTIVATE sets.
        COLORREF fill = modal_frame(w.style) ? (active ? kActiveCaption : kInactiveCaption)
                                             : (active ? kActiveBorder : kInactiveBorder);
        FrameSolid(dc, RECT{0, 0, width, height}, kWindowFrame);
        // The fill is drawn as nested one-pixel rings between the two black ones: k = 1 to 3 for
        // the modal frame, 1 and 2 for the thick one, none for a one-pixel border.
        for (int k = 1; k < f - 1; ++k) FrameSolid(dc, RECT{k, k, width - k, height - k}, fill);
        if (f > 1) FrameSolid(dc, RECT{f - 1, f - 1, width - f + 1, height - f + 1}, kWindowFrame);
    }
    if (has_caption(w.style)) {
        CaptionParts p = caption_parts(w);
        FillSolid(dc, p.band, active ? kActiveCaption : kInactiveCaption);
        line(dc, p.band.left, p.band.bottom, p.band.right, p.band.bottom + 1, kWindowFrame);
        if (w.style & WS_SYSMENU) paint_menu_box(dc, p.menu_box);
        // A button shows pressed only while the held button names both this window and that very
        // button, so the same button on another window stays raised.
        const HeldButton& held = HeldCaptionButton();
        const bool mine = held.hwnd == w.hwnd;
        const Glyph max = (w.style & WS_MAXIMIZE) ? Glyph::restore : Glyph::maximize;
        if (w.style & WS_MAXIMIZEBOX) paint_button(dc, p.max_box, max, mine && held.hit == HTMAXBUTTON);
        if (w.style & WS_MINIMIZEBOX) paint_button(dc, p.min_box, Glyph::minimize, mine && held.hit == HTMINBUTTON);
        // The text, centred, clipped to the room between the boxes.
        HDC text = CreateSurfaceDC(&w.surface, 0, 0, p.text);
        // The caption's fill must show between the letters.
        SetBkMode(text, TRANSPARENT);
        SetTextColor(text, active ? kCaptionText : kInactiveCaptionText);
        RECT r = p.text;
        DrawText(text, w.text.c_str(), static_cast<int>(w.text.size()), &r,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ReleaseSurfaceDC(text);
    }
    ReleaseSurfaceDC(dc);
}

// ----------------------------------------------------------------- hit test

LRESULT hit_test(const Window& w, POINT p) {
    // p is in screen coordinates. The tests run from the outside in, and each relies on the
    // earlier ones having failed.
    RECT fr = WindowFrame(w);
    if (!inside(fr, p)) return HTNOWHERE;
    // The whole icon counts as caption, which lets a press on it start TrackIconPress and a double
    // click restore the window.
    if (w.minimized) return HTCAPTION;
    if (inside(w.rect, p)) return HTCLIENT;
    const int x = p.x - fr.left, y = p.y - fr.top;
    const int width = fr.right - fr.left, height = fr.bottom - fr.top;
    const int f = frame_width(w.style);
    if (x < f || y < f || x >= width - f || y >= height - f) {
        // A frame that cannot be sized answers HTBORDER, for which WM_NCLBUTTONDOWN does nothing.
        if (!(w.style & WS_THICKFRAME) || modal_frame(w.style)) return HTBORDER;
        // The corners reach 18 pixels along each edge, much further than the frame is thick. At
        // 200 by 100 with a thick frame, the point (10, 2) is the top left corner while (100, 2)
        // is the top edge.
        const int corner = kButton;
        bool left = x < corner, right = x >= width - corner, top = y < corner, bottom = y >= height - corner;
        if (top && left) return HTTOPLEFT;
        if (top && right) return HTTOPRIGHT;
        if (bottom && left) return HTBOTTOMLEFT;
        if (bottom && right) return HTBOTTOMRIGHT;
        if (x < f) return HTLEFT;
        if (x >= width - f) return HTRIGHT;
        return y < f ? HTTOP : HTBOTTOM;
    }
    if (has_caption(w.style) && y < f + caption_band(w.style)) {
        CaptionParts c = caption_parts(w);
        // The caption's parts are measured from the frame's corner, so the screen point cannot be
        // used with them.
        POINT local{x, y};
        if ((w.style & WS_SYSMENU) && inside(c.menu_box, local)) return HTSYSMENU;
        if ((w.style & WS_MINIMIZEBOX) && inside(c.min_box, local)) return HTMINBUTTON;
        if ((w.style & WS_MAXIMIZEBOX) && inside(c.max_box, local)) return HTMAXBUTTON;
        return HTCAPTION;
    }
    return HTNOWHERE;
}

// --------------------------------------------------------------- maximising

// The client areas maximised windows go back to.
std::map<HWND, RECT>& restored_rects() {
    // An entry is made by maximize() and lasts until restore() uses it or WM_NCDESTROY drops it.
    static std::map<HWND, RECT> r;
    return r;
}


// As Windows 3.1 maximised a window: its caption and client area fill the
// screen, the frame's border lies just past the screen's edges.
void maximize(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w || !(w->style & WS_MAXIMIZEBOX)) return;
    if (w->minimized) ShowWindow(hwnd, SW_RESTORE);
    // ShowWindow can run the window's own procedure, which may destroy the window or change its
    // style, so the earlier pointer is not used again.
    w = FindWindow(hwnd);
    if (!w || (w->style & WS_MAXIMIZE)) return;
    // Saved before MoveWindow overwrites it.
    restored_rects()[hwnd] = w->rect;
    w->style |= WS_MAXIMIZE;
    const int f = frame_width(w->style);
    Desktop& d = TheDesktop();
    // With a thick frame on a 640 by 480 screen the outer rectangle is -4, -4, 644, 484, and the
    // client area comes out as 0, 19, 640, 480: the caption with its line fills the top 19 rows.
    RECT c = ClientWithinFrame(w->style, RECT{-f, -f, d.screen_width() + f, d.screen_height() + f});
    MoveWindow(hwnd, c.left, c.top, c.right - c.left, c.bottom - c.top, TRUE);
}

void restore(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return;
    // One step at a time: an icon is only opened here, and a window that is also marked maximised
    // keeps its saved rectangle for a later restore.
    if (w->minimized) {
        ShowWindow(hwnd, SW_RESTORE);
        return;
    }
    if (!(w->style & WS_MAXIMIZE)) return;
    w->style &= ~WS_MAXIMIZE;
    auto it = restored_rects().find(hwnd);
    if (it == restored_rects().end()) return;
    // Copied out first, because erasing invalidates the iterator.
    RECT r = it->second;
    restored_rects().erase(it);
    MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// -------------------------------------------------------------- switching

bool switchable(const Window& w) {
    // A disabled window is passed over, such as one kept waiting by a modal dialog, and so are
    // menus, which are top-level windows of their own here.
    return (w.style & WS_VISIBLE) && !(w.style & WS_DISABLED) && !w.destroying && w.kind != "menu";
}

// Alt+Tab brings up the window below the active one;
// Alt+Esc sends the active one to the bottom first.
void switch_window(bool to_bottom) {
    std::vector<HWND> order;
    for (HWND h : TopLevelOrder()) {
        Window* w = FindWindow(h);
        if (w && switchable(*w)) order.push_back(h);
    }
    HWND active = ActiveTopLevel();
    auto it = std::find(order.begin(), order.end(), active);
    if (order.size() < 2 && it != order.end()) return;
    if (order.empty()) return;
    // The next one in the list, wrapping round: of A, B, C with C active, index 3 % 3 gives A. If
    // the active window is not in the list, the first one is taken.
    size_t at = it == order.end() ? 0 : static_cast<size_t>(it - order.begin()) + 1;
    HWND next = order[at % order.size()];
    if (next == active) return;
    // next is already chosen, so the reordering cannot affect which window comes up.
    if (to_bottom && active) SendToBottom(active);
    ActivateWindow(next);
}

void post_click(Window& top, UINT message, LRESULT hit, POINT screen) {
    PostInternal(top.hwnd, message, static_cast<WPARAM>(hit),
                 MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

// The last press on a non-client area, kept to recognise a double click. A zero hwnd means there
// is none.
struct LastPress {
    HWND hwnd = 0;
    LRESULT hit = 0;
    uint64_t time = 0;
};

LastPress& last_press() {
    static LastPress p;
    return p;
}

// The Alt combinations of the system menu and of switching reach
// DefWindowProc in whatever window has the focus; they act on its top-level
// window.
bool NonClientKey(HWND hwnd, WPARAM key, LPARAM flags) {
    // Bit 29 of a key message's lParam is set while Alt is held down.
    if (!LayerDrawsFrames() || !(flags & (1 << 29))) return false;
    HWND top = TopLevelOf(hwnd);
    // A window disabled by a modal dialog must not open its system menu or switch away.
    if (!top || !IsWindowEnabled(top)) return false;
    switch (key) {
        case VK_SPACE: SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, ' '); return true;
        case VK_TAB: SendMessage(top, WM_SYSCOMMAND, SC_PREVWINDOW, 0); return true;
        case VK_ESCAPE: SendMessage(top, WM_SYSCOMMAND, SC_NEXTWINDOW, 0); return true;
        default: return false;
    }
}

}  // namespace

// Nearly every entry point below asks this first and does nothing when the desktop draws the
// frames itself.
bool LayerDrawsFrames() { return !TheDesktop().draws_frames(); }

Window* WindowOfDesktopId(uint32_t desktop_id) {
    // Zero marks a window that has no desktop window yet, so it must not match one.
    if (!desktop_id) return nullptr;
    for (HWND h : TopLevelOrder()) {
        Window* w = FindWindow(h);
        if (w && w->desktop_id == desktop_id) return w;
    }
    return nullptr;
}

RECT ClientWithinFrame(DWORD style, const RECT& frame) {
    const int f = frame_width(style);
    RECT r{frame.left + f, frame.top + f + caption_band(style), frame.right - f, frame.bottom - f};
    // A frame smaller than its own borders yields an empty client area, never a negative one.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

RECT IconRect(const Window& w) {
    // A place recorded for this icon wins over the computed slot.
    if (auto it = IconPlaces().find(w.hwnd); it != IconPlaces().end())
        return RECT{it->second.x, it->second.y, it->second.x + 32, it->second.y + 32};
    int slot = 0;
    for (HWND h : TopLevelOrder()) {
        Window* other = FindWindow(h);
        // Slots are counted by handle, not by stacking order, so icons do not change places when
        // another window is activated.
        if (other && other->hwnd < w.hwnd && other->minimized && (other->style & WS_VISIBLE)) ++slot;
    }
    // The 32-pixel icon is centred in its slot: slot 0 starts at x = 22, slot 1 at 99.
    const int x = slot * kIconSlot + (kIconSlot - 32) / 2;
    const int y = TheDesktop().screen_height() - kIconFromBottom;
    return RECT{x, y, x + 32, y + 32};
}

RECT WindowFrame(const Window& w) {
    // Child windows, and all windows when the desktop draws the frames, have no frame of this
    // layer, so the frame is the client rectangle itself.
    if (!LayerDrawsFrames() || w.parent) return w.rect;
    if (w.minimized) return IconRect(w);
    const RECT& i = w.frame_insets;
    return RECT{w.rect.left - i.left, w.rect.top - i.top, w.rect.right + i.right, w.rect.bottom + i.bottom};
}

void NonClientCreated(HWND top) {
    if (!LayerDrawsFrames()) return;
    Window* w = FindWindow(top);
    if (!w || w->parent) return;
    // WM_NCCALCSIZE of a large window gives the widths of the frame and the
    // caption, which the window keeps as long as its style.
    constexpr int kProbe = 4096;
    RECT r{0, 0, kProbe, kProbe};
    // Sent as a message so that the window's own procedure can have its say on the size. With a
    // thick frame and a caption the default turns the probe into 4, 23, 4092, 4092, which gives
    // insets of 4, 23, 4 and 4.
    SendMessage(top, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    // Looked up again because the procedure that just ran may have destroyed the window.
    w = FindWindow(top);
    if (!w) return;
    w->frame_insets = RECT{r.left, r.top, kProbe - r.right, kProbe - r.bottom};
    place(*w);
}

void NonClientChanged(HWND top) {
    if (!LayerDrawsFrames()) return;
    Window* w = FindWindow(top);
    if (!w || w->parent) return;
    place(*w);
    // The other icons take up their slots again.
    for (HWND h : TopLevelOrder()) {
        Window* other = FindWindow(h);
        // A slot depends on how many visible icons have lower handles, so one window's change can
        // shift the others.
        if (other && other != w && other->minimized && other->desktop_id)
            TheDesktop().move_window(other->desktop_id, desktop_rect(IconRect(*other)));
    }
}

void NonClientActivated(HWND hwnd, bool active) {
    if (LayerDrawsFrames() && FindWindow(hwnd)) SendMessage(hwnd, WM_NCACTIVATE, active ? TRUE : FALSE, 0);
}

void RefreshNonClientAreas() {
    if (!LayerDrawsFrames()) return;
    for (HWND h : TopLevelOrder()) {
        Window* w = FindWindow(h);
        // Hidden and minimised windows keep their mark and are painted once they show again.
        if (!w || !w->frame_stale || !(w->style & WS_VISIBLE) || w->minimized) continue;
        // Cleared before sending, so that a change made while the message is handled marks the
        // frame anew and is not lost.
        w->frame_stale = false;
        SendMessage(h, WM_NCPAINT, 1, 0);
    }
}

// True means the event is used up here; false leaves it to the ordinary handling of client areas.
bool NonClientMouse(const DesktopEvent& e) {
    if (!LayerDrawsFrames()) return false;
    Window* top = WindowOfDesktopId(e.window);
    if (!top) return false;
    const RECT fr = WindowFrame(*top);
    // The event counts from the corner of the desktop window, which is the frame's corner or the
    // icon's.
    const POINT screen{fr.left + e.x, fr.top + e.y};
    // During a capture all mouse input belongs to the capturing window, even over a frame.
    if (MouseCapture() || (top->style & WS_DISABLED) || !(top->style & WS_VISIBLE)) return false;
    if (!top->minimized && inside(top->rect, screen)) return false;
    // Over the frame, moves, releases and the other buttons are swallowed, so the client area
    // never sees them.
    if (e.kind != DesktopEvent::Kind::mouse_down || e.button != 1) return true;
    ActivateWindow(top->hwnd);
    top = FindWindow(top->hwnd);
    if (!top) return true;
    LRESULT hit = SendMessage(top->hwnd, WM_NCHITTEST, 0,
                              MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    LastPress& last = last_press();
    const uint64_t now = TheDesktop().now_ms();
    // Both presses must fall on the same part of the same window: a press on the caption and a
    // quick one on a button are two single presses.
    bool twice = last.hwnd == top->hwnd && last.hit == hit && now - last.time <= kDoubleClickMs;
    // Forgetting the pair keeps a third quick press from making a second double click.
    last = twice ? LastPress{} : LastPress{top->hwnd, hit, now};
    // Posted, not sent, so the loops that follow the mouse start when the message is dispatched
    // and not in the middle of handling this event.
    post_click(*top, twice ? WM_NCLBUTTONDBLCLK : WM_NCLBUTTONDOWN, hit, screen);
    return true;
}

// True means the message is dealt with and result is the answer; false means the caller's default
// handling goes on.
bool NonClientDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!LayerDrawsFrames()) return false;
    result = 0;
    // Tested before the check for a parent, because the window with the focus is often a child
    // control.
    if (message == WM_SYSKEYDOWN) return NonClientKey(hwnd, wParam, lParam);
    Window* w = FindWindow(hwnd);
    if (!w || w->parent) return false;
    // The signed casts restore points left of or above the screen: -3 travels as 0xFFFD and comes
    // back as -3.
    const POINT at{static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                   static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam)))};
    switch (message) {
        case WM_NCCALCSIZE: {
            RECT* r = reinterpret_cast<RECT*>(lParam);
            // The rectangle comes in as the frame and goes out as the client area.
            if (r) *r = ClientWithinFrame(w->style, *r);
            return true;
        }
        case WM_NCHITTEST: result = hit_test(*w, at); return true;
        case WM_NCPAINT: paint_frame(*w); return true;
        case WM_NCACTIVATE:
            w->frame_active = wParam != 0;
            // The colours change only at the next RefreshNonClientAreas, which paints the frame
            // marked here.
            w->frame_stale = true;
            result = TRUE;
            return true;
        case WM_NCLBUTTONDOWN:
            switch (wParam) {
                case HTCAPTION:
                    if (w->minimized) TrackIconPress(hwnd, at);
                    else SendMessage(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
                    break;
                case HTSYSMENU: SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam); break;
                case HTMINBUTTON: TrackCaptionButton(hwnd, HTMINBUTTON, SC_MINIMIZE); break;
                case HTLEFT:
                case HTRIGHT:
                case HTTOP:
                case HTBOTTOM:
                case HTTOPLEFT:
                case HTTOPRIGHT:
                case HTBOTTOMLEFT:
                case HTBOTTOMRIGHT:
                    // The part goes in the low four bits of the command, 1 for HTLEFT to 8 for
                    // HTBOTTOMRIGHT; SC_SIZE below turns it back into a hit code.
                    SendMessage(hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(SC_SIZE + (wParam - HTLEFT + 1)), lParam);
                    break;
                case HTMAXBUTTON:
                    TrackCaptionButton(hwnd, HTMAXBUTTON, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE);
                    break;
                default: break;
            }
            return true;
        // A double click on any other part counts as one more press, so quick clicks on a button
        // or an edge are not lost.
        case WM_NCLBUTTONDBLCLK:
            // On an icon it restores; on the caption of a window that can be
            // maximised it maximises or restores.
            if (wParam == HTCAPTION && (w->minimized || (w->style & WS_MAXIMIZE)))
                SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
            else if (wParam == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
                SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            else SendMessage(hwnd, WM_NCLBUTTONDOWN, wParam, lParam);
            return true;
        case WM_SYSCOMMAND:
            // The low four bits carry the part that was pressed and must be masked off before
            // comparing commands.
            switch (wParam & 0xFFF0) {
                // The low bits tell a drag by the mouse from the menu's Move command, which has
                // none set.
                case SC_MOVE: TrackFrame(hwnd, kAllEdges, (wParam & 0x000F) == HTCAPTION, at); return true;
                case SC_SIZE: {
                    const int part = wParam & 0x000F;  // 0 from the menu
                    if (w->style & WS_THICKFRAME) TrackFrame(hwnd, part ? EdgesOfHit(HTLEFT + part - 1) : 0, part != 0, at);
                    return true;
                }
                case SC_MINIMIZE:
                    if (!w->minimized) ShowWindow(hwnd, SW_MINIMIZE);
                    return true;
                case SC_MAXIMIZE: maximize(hwnd); return true;
                case SC_RESTORE: restore(hwnd); return true;
                case SC_MOUSEMENU: TrackSystemMenu(hwnd, false, TheDesktop().now_ms()); return true;
                case SC_KEYMENU:
                    if (lParam == ' ') TrackSystemMenu(hwnd, true, 0);
                    return true;
                case SC_NEXTWINDOW: switch_window(true); return true;
                case SC_PREVWINDOW: switch_window(false); return true;
                case SC_TASKLIST: RunTaskList(); return true;
                default: return false;
            }
        // Only the caption needs repainting here; returning false leaves storing the text to the
        // caller.
        case WM_SETTEXT: w->frame_stale = true; return false;
        case WM_NCDESTROY:
            // Nothing of a window that goes may stay for one given its handle later.
            restored_rects().erase(hwnd);
            IconPlaces().erase(hwnd);
            if (last_press().hwnd == hwnd) last_press() = LastPress{};
            if (HeldCaptionButton().hwnd == hwnd) HeldCaptionButton() = HeldButton{};
            return false;
        default: return false;
    }
}

}  // namespace win
