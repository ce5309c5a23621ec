// USER's painting: invalid regions (one rectangle per window), WM_PAINT for
// parents before their children, device contexts on the top-level window's
// surface clipped to the window and its ancestors, presenting changed
// surfaces to the desktop, WM_CTLCOLOR, and the drawing helpers the controls
// share.
#include <algorithm>

#include "nonclient.h"
#include "user.h"

namespace win {
namespace {

bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// An empty rectangle adds nothing: the cleared {0,0,0,0} united with {50,60,70,80} gives
// {50,60,70,80}, where plain minima and maxima would give {0,0,70,80}.
RECT unite(const RECT& a, const RECT& b) {
    if (empty(a)) return b;
    if (empty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (empty(r)) return RECT{0, 0, 0, 0};
    return r;
}

bool overlaps(const RECT& a, const RECT& b) { return !empty(intersect(a, b)); }

RECT client_size(const Window& w) {
    RECT c = ClientArea(w);
    return RECT{0, 0, c.right - c.left, c.bottom - c.top};
}

// Marks add up until BeginPaint takes them. The region is a bounding box, so {0,0,10,10} and
// {90,90,100,100} leave {0,0,100,100} to paint, and one request to erase holds for all of it.
void mark(Window& w, const RECT& r, bool erase) {
    w.invalid = unite(w.invalid, r);
    w.needs_paint = true;
    w.needs_erase = w.needs_erase || erase;
}

// The whole of a window and of everything inside it is to be painted again.
void mark_all(Window& w) {
    mark(w, client_size(w), true);
    for (HWND c : w.children) {
        if (Window* cw = FindWindow(c)) mark_all(*cw);
    }
}

// Tries the window before its children. One that is hidden, minimized or has redraw off ends the
// search for its whole subtree; marks below it stay and are found once it can paint again.
HWND find_paint(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w || !(w->style & WS_VISIBLE) || !w->redraw || w->minimized) return 0;
    if (w->needs_paint) return hwnd;
    for (HWND c : w->children) {
        if (HWND found = find_paint(c)) return found;
    }
    return 0;
}

}  // namespace

HWND NextWindowToPaint() {
    for (HWND top : TopLevelOrder()) {
        if (HWND h = find_paint(top)) return h;
    }
    return 0;
}

// A window passed over here keeps its flag, so its surface goes out on a later call, once it is
// visible and not minimized.
void PresentPending() {
    RefreshNonClientAreas();
    for (HWND top : TopLevelOrder()) {
        Window* w = FindWindow(top);
        if (!w || !w->present_pending || !(w->style & WS_VISIBLE) || w->minimized || !w->desktop_id) continue;
        w->present_pending = false;
        TheDesktop().present(w->desktop_id, w->surface.pixels.data(), w->surface.width, w->surface.height);
    }
}

HBRUSH DefaultControlColours(HDC dc, WORD type) {
    SetTextColor(dc, kWindowTextColour);
    SetBkColor(dc, type == CTLCOLOR_SCROLLBAR ? kScrollBar : kWindowColour);
    return static_cast<HBRUSH>(GetStockObject(type == CTLCOLOR_SCROLLBAR ? LTGRAY_BRUSH : WHITE_BRUSH));
}

// The parent may set colours on the DC itself and answers with the brush. On 0,
// DefaultControlColours sets text and background colour again, over anything the parent changed.
HBRUSH ControlColours(HWND control, HDC dc, WORD type) {
    HWND parent = GetParent(control);
    LRESULT brush = 0;
    if (parent) brush = SendMessage(parent, WM_CTLCOLOR, dc, MAKELONG(control, type));
    // A parent that answers 0 leaves the system's colours.
    if (!brush) return DefaultControlColours(dc, type);
    return static_cast<HBRUSH>(brush);
}

// ---------------------------------------------------------------- helpers

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH b = CreateSolidBrush(colour);
    FillRect(dc, &r, b);
    DeleteObject(b);
}

void FrameSolid(HDC dc, const RECT& r, COLORREF colour) {
    HBRUSH b = CreateSolidBrush(colour);
    FrameRect(dc, &r, b);
    DeleteObject(b);
}

int TextWidth(HDC dc, std::string_view text) {
    if (text.empty()) return 0;
    return LOWORD(GetTextExtent(dc, text.data(), static_cast<int>(text.size())));
}

// Measured through a DC on a 1 x 1 surface kept between calls, as the metrics depend on the font
// and not on the surface. Without a usable height the answer is 16.
int FontHeight(HFONT font) {
    static Surface scratch;
    if (scratch.width == 0) scratch.resize(1, 1);
    HDC dc = win::CreateSurfaceDC(&scratch, 0, 0, RECT{0, 0, 1, 1});
    if (font) SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    win::ReleaseSurfaceDC(dc);
    return tm.tmHeight > 0 ? tm.tmHeight : 16;
}

// underline is an index into the result, or -1, and the first mark wins: "&Save && E&xit" gives
// "Save & Exit" with underline 0. A lone & at the end is dropped.
std::string StripMnemonic(std::string_view text, int& underline) {
    std::string out;
    underline = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && underline < 0) underline = static_cast<int>(out.size());
        } else if (text[i] == '&') {
            continue;
        }
        out += text[i];
    }
    return out;
}

// A doubled & is skipped as a pair, so its second half is not taken for a mark: "A && &B" gives
// 'b'. 0 means none.
char MnemonicOf(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        char c = text[i + 1];
        if (c == '&') {
            ++i;
            continue;
        }
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return 0;
}

// Returns the box the text takes, measured without the & marks, while DrawText gets them
// unstripped. With r {0,0,100,20} and text 40 wide and 16 high, DT_CENTER and DT_VCENTER give
// {30,2,70,18}.
RECT DrawLabel(HDC dc, std::string_view text, const RECT& r, UINT format, bool no_prefix) {
    std::string t(text);
    RECT box = r;
    UINT f = format | DT_SINGLELINE | (no_prefix ? DT_NOPREFIX : 0);
    int under = -1;
    std::string plain = no_prefix ? t : StripMnemonic(t, under);
    int w = TextWidth(dc, plain);
    // The DC's font, read by selecting another and putting it back.
    HFONT font = static_cast<HFONT>(SelectObject(dc, GetStockObject(SYSTEM_FONT)));
    SelectObject(dc, font);
    int h = FontHeight(font);
    DrawText(dc, t.c_str(), static_cast<int>(t.size()), &box, f);
    int x = r.left;
    if (format & DT_CENTER) x = r.left + ((r.right - r.left) - w) / 2;
    else if (format & DT_RIGHT) x = r.right - w;
    int y = r.top;
    if (format & DT_VCENTER) y = r.top + ((r.bottom - r.top) - h) / 2;
    return RECT{x, y, x + w, y + h};
}

std::vector<std::string> BreakLines(HDC dc, std::string_view text, int width, bool wrap) {
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&]() {
        lines.push_back(line);
        line.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            flush();
            continue;
        }
        line += c;
        // At least one character stays on each wrapped line, so a width narrower than a letter
        // still moves forward.
        if (wrap && width > 0 && TextWidth(dc, line) > width && line.size() > 1) {
            // Break after the last blank, else inside the word.
            size_t blank = line.find_last_of(' ', line.size() - 2);
            std::string rest;
            // The search skips the character just added. If the d of "ab cd" overflows, the blank
            // at 2 is found: "ab" is kept, the blank dropped, and "cd" starts the next line.
            if (blank != std::string::npos) {
                rest = line.substr(blank + 1);
                line.resize(blank);
            } else {
                rest = line.substr(line.size() - 1);
                line.pop_back();
            }
            flush();
            line = rest;
        }
    }
    // Pushed even when empty, so empty text gives one line and a closing line break gives an empty
    // last one.
    lines.push_back(line);
    return lines;
}

}  // namespace win

using win::FindWindow;
using win::Window;

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    Window* w = FindWindow(hwnd);
    if (!w) return;
    RECT whole = win::client_size(*w);
    RECT r = rect ? win::intersect(*rect, whole) : whole;
    if (win::empty(r)) return;
    win::mark(*w, r, erase);
    // Children under the rectangle are painted again over what the window paints.
    for (HWND c : w->children) {
        Window* cw = FindWindow(c);
        if (!cw) continue;
        // The child's rect is compared in this window's client coordinates, as r is. A child
        // touched at all is marked whole.
        if (win::overlaps(cw->rect, r)) win::mark_all(*cw);
    }
    // So are later siblings that lie over this window.
    if (Window* p = FindWindow(w->parent)) {
        bool after = false;
        for (HWND s : p->children) {
            if (s == hwnd) {
                after = true;
                continue;
            }
            Window* sw = FindWindow(s);
            if (after && sw && (sw->style & WS_VISIBLE) && win::overlaps(sw->rect, w->rect)) win::mark_all(*sw);
        }
    }
}

void UpdateWindow(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return;
    while (HWND h = win::NextWindowToPaint()) {
        if (!win::IsDescendant(hwnd, h)) break;
        SendMessage(h, WM_PAINT, 0, 0);
        // A handler that did not call BeginPaint leaves the mark, and the loop would be given the
        // same window again and again. The window is looked up afresh because the handler may have
        // destroyed it.
        if (Window* p = FindWindow(h); p && p->needs_paint) p->needs_paint = false;
    }
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    Window* w = FindWindow(hwnd);
    if (!w || !ps) return 0;
    Window* top = FindWindow(win::TopLevelOf(hwnd));
    POINT origin = win::ClientOriginInSurface(hwnd);
    RECT invalid = w->needs_paint ? w->invalid : RECT{0, 0, 0, 0};
    bool erase = w->needs_erase;
    // Cleared before any message is sent, so that an InvalidateRect made while erasing or painting
    // counts as a new request instead of being wiped.
    w->needs_paint = false;
    w->needs_erase = false;
    w->invalid = RECT{0, 0, 0, 0};
    // The frame of a child window with a border: drawn before its client.
    if (w->parent && (w->style & WS_BORDER)) {
        HDC frame = win::GetWindowDCInternal(hwnd);
        win::FrameSolid(frame, RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top}, RGB(0, 0, 0));
        win::ReleaseSurfaceDC(frame);
    }
    RECT clip = win::VisibleClipInSurface(hwnd);
    // From client to surface coordinates: with the client's origin at (12,40), {0,0,50,20} becomes
    // {12,40,62,60}. If nothing was invalid, the clip comes out empty.
    RECT inv_surface{invalid.left + origin.x, invalid.top + origin.y, invalid.right + origin.x, invalid.bottom + origin.y};
    clip = win::intersect(clip, inv_surface);
    HDC dc = win::CreateSurfaceDC(&top->surface, origin.x, origin.y, clip);
    // Children draw on the top-level window's surface, so the flag PresentPending reads is set
    // there.
    top->present_pending = true;
    ps->hdc = dc;
    ps->rcPaint = invalid;
    ps->fErase = FALSE;
    // TRUE tells the program that WM_ERASEBKGND was answered with 0 and the background is still to
    // be erased.
    if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, dc, 0) ? FALSE : TRUE;
    return dc;
}

void EndPaint(HWND, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) win::ReleaseSurfaceDC(ps->hdc);
}

HDC GetDC(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return 0;
    Window* top = FindWindow(win::TopLevelOf(hwnd));
    POINT origin = win::ClientOriginInSurface(hwnd);
    // Set when the DC is handed out, since drawing through it is not tracked afterwards.
    top->present_pending = true;
    return win::CreateSurfaceDC(&top->surface, origin.x, origin.y, win::VisibleClipInSurface(hwnd));
}

int ReleaseDC(HWND, HDC dc) {
    if (!dc) return 0;
    win::ReleaseSurfaceDC(dc);
    return 1;
}
