// The static control: text (left, centred or right, with its '&' mnemonic
// underlined), an icon named by its text, and black, grey or white frames and
// rectangles. The mouse passes through statics to the window below.
#include <cstdlib>

#include "user.h"

namespace win {
namespace {

struct StaticState : WindowData {
    HICON icon = 0;
};

StaticState& state(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    static StaticState none;
    if (!w) return none;
    if (!w->data) w->data = std::make_unique<StaticState>();
    return static_cast<StaticState&>(*w->data);
}

DWORD kind(const Window& w) { return w.style & 0x1F & ~SS_NOPREFIX; }

void load_icon(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    StaticState& s = state(hwnd);
    HINSTANCE instance = w->instance ? w->instance : 1;
    if (w->text.size() > 1 && w->text[0] == '@') {
        // A stock icon (the message box's).
        s.icon = LoadIcon(0, MAKEINTRESOURCE(static_cast<WORD>(std::atoi(w->text.c_str() + 1))));
    } else if (w->text.size() > 1 && w->text[0] == '#') {
        // A numbered icon, as a template names it with 0xFF and a number.
        s.icon = LoadIcon(instance, MAKEINTRESOURCE(static_cast<WORD>(std::atoi(w->text.c_str() + 1))));
    } else {
        s.icon = w->text.empty() ? 0 : LoadIcon(instance, w->text.c_str());
    }
    // An icon static takes the icon's size.
    if (s.icon) {
        w->rect.right = w->rect.left + 32;
        w->rect.bottom = w->rect.top + 32;
    }
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    Window* w = FindWindow(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    if (w->font) SelectObject(dc, w->font);
    HBRUSH brush = ControlColours(hwnd, dc, CTLCOLOR_STATIC);
    switch (kind(*w)) {
        case SS_BLACKRECT: FillSolid(dc, r, RGB(0, 0, 0)); break;
        case SS_GRAYRECT: FillSolid(dc, r, kButtonShadow); break;
        case SS_WHITERECT: FillSolid(dc, r, RGB(255, 255, 255)); break;
        case SS_BLACKFRAME: FrameSolid(dc, r, RGB(0, 0, 0)); break;
        case SS_GRAYFRAME: FrameSolid(dc, r, kButtonShadow); break;
        case SS_WHITEFRAME: FrameSolid(dc, r, RGB(255, 255, 255)); break;
        case SS_ICON:
            FillRect(dc, &r, brush);
            if (state(hwnd).icon) DrawIcon(dc, 0, 0, state(hwnd).icon);
            break;
        default: {
            FillRect(dc, &r, brush);
            if (!IsWindowEnabled(hwnd)) SetTextColor(dc, kGrayText);
            UINT format = DT_LEFT;
            DWORD k = kind(*w);
            if (k == SS_CENTER) format = DT_CENTER;
            if (k == SS_RIGHT) format = DT_RIGHT;
            if (k != SS_SIMPLE && k != SS_LEFTNOWORDWRAP) format |= DT_WORDBREAK;
            else format |= DT_SINGLELINE;
            if (w->style & SS_NOPREFIX) format |= DT_NOPREFIX;
            format |= DT_EXPANDTABS;
            RECT box = r;
            DrawText(dc, w->text.c_str(), static_cast<int>(w->text.size()), &box, format);
            break;
        }
    }
    EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            state(hwnd);
            if (kind(*FindWindow(hwnd)) == SS_ICON) load_icon(hwnd);
            return 0;
        case WM_PAINT: paint(hwnd); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            if (kind(*FindWindow(hwnd)) == SS_ICON) load_icon(hwnd);
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterStaticClass() { RegisterSystemClass("static", StaticProc, 0); }

// Scroll bars and combo boxes as dialog items: shown as what they are, with
// no behaviour of their own (the program uses neither).
LRESULT InertControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT r{};
        GetClientRect(hwnd, &r);
        FillSolid(dc, r, kScrollBar);
        FrameSolid(dc, r, RGB(0, 0, 0));
        EndPaint(hwnd, &ps);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterMiscControlClasses() {
    RegisterSystemClass("scrollbar", InertControlProc, 0);
    RegisterSystemClass("combobox", InertControlProc, 0);
}

}  // namespace win
