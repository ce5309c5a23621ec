// The system menu of a top-level window on the layer's own screen, as
// Windows 3.1 showed it: a popup below the system-menu box (above an icon)
// with Restore, Move, Size, Minimize, Maximize, Close and Switch To..., the
// items that the window's style or state rules out greyed. It runs a loop of
// its own over the desktop's events until an item is chosen (its
// WM_SYSCOMMAND is then posted to the window) or the menu is dismissed.
#include <algorithm>
#include <cctype>

#include "nonclient.h"

namespace win {
namespace {

constexpr int kItemMargin = 16;  // room for a check mark on the left, and on the right
constexpr int kSeparator = 9;

struct MenuState {
    HWND menu = 0;
    std::vector<SystemMenuItem> items;
    int selected = -1;
    int item_height = 18;
};

MenuState& state() {
    static MenuState s;
    return s;
}

int item_top(const MenuState& s, int index) {
    int y = 0;
    for (int i = 0; i < index; ++i) y += s.items[i].text ? s.item_height : kSeparator;
    return y;
}

int item_at(const MenuState& s, int y) {
    if (y < 0) return -1;
    int top = 0;
    for (size_t i = 0; i < s.items.size(); ++i) {
        int h = s.items[i].text ? s.item_height : kSeparator;
        if (y < top + h) return s.items[i].text ? static_cast<int>(i) : -1;
        top += h;
    }
    return -1;
}

LRESULT menu_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MenuState& s = state();
    switch (message) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT client{};
            GetClientRect(hwnd, &client);
            FillSolid(dc, client, kMenuColour);
            SetBkMode(dc, TRANSPARENT);
            for (size_t i = 0; i < s.items.size() && hwnd == s.menu; ++i) {
                const SystemMenuItem& item = s.items[i];
                int top = item_top(s, static_cast<int>(i));
                if (!item.text) {
                    FillSolid(dc, RECT{0, top + kSeparator / 2, client.right, top + kSeparator / 2 + 1}, kWindowFrame);
                    continue;
                }
                RECT r{0, top, client.right, top + s.item_height};
                bool lit = static_cast<int>(i) == s.selected;
                if (lit) FillSolid(dc, r, kHighlight);
                SetTextColor(dc, !item.enabled ? kGrayText : lit ? kHighlightText : kMenuText);
                RECT text{kItemMargin, top, client.right - kItemMargin, top + s.item_height};
                DrawLabel(dc, item.text, text, DT_LEFT | DT_VCENTER);
                if (*item.accelerator) DrawLabel(dc, item.accelerator, text, DT_RIGHT | DT_VCENTER, true);
            }
            EndPaint(hwnd, &ps);
            return 0;
        }
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void select(MenuState& s, int index) {
    if (index == s.selected) return;
    s.selected = index;
    InvalidateRect(s.menu, nullptr, FALSE);
}

// The next item up or down (separators skipped), wrapping round.
void step(MenuState& s, int direction) {
    const int n = static_cast<int>(s.items.size());
    int i = s.selected < 0 ? (direction > 0 ? -1 : n) : s.selected;
    for (int k = 0; k < n; ++k) {
        i = (i + direction + n) % n;
        if (s.items[i].text) {
            select(s, i);
            return;
        }
    }
}

int by_mnemonic(const MenuState& s, char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (size_t i = 0; i < s.items.size(); ++i) {
        if (s.items[i].text && s.items[i].enabled && MnemonicOf(s.items[i].text) == c) return static_cast<int>(i);
    }
    return -1;
}

// Where the menu's client area goes: below the system-menu box, or above
// the icon, kept on the screen.
RECT menu_rect(const Window& top, int width, int height) {
    // The menu's one-pixel border lies just outside the rectangle.
    RECT frame = WindowFrame(top);
    int x = frame.left + 1, y = frame.top - height - 3;
    if (!top.minimized) {
        x = frame.left + top.frame_insets.left + 1;
        y = top.rect.top + 1;
    }
    Desktop& d = TheDesktop();
    x = std::max(1, std::min(x, d.screen_width() - width - 1));
    y = std::max(1, std::min(y, d.screen_height() - height - 1));
    return RECT{x, y, x + width, y + height};
}

}  // namespace

std::vector<SystemMenuItem> SystemMenuItems(const Window& w) {
    const bool icon = w.minimized, maximized = (w.style & WS_MAXIMIZE) != 0;
    return {
        {"&Restore", "", SC_RESTORE, icon || maximized},
        {"&Move", "", SC_MOVE, !maximized},
        {"&Size", "", SC_SIZE, !icon && !maximized && (w.style & WS_THICKFRAME) != 0},
        {"Mi&nimize", "", SC_MINIMIZE, !icon && (w.style & WS_MINIMIZEBOX) != 0},
        {"Ma&ximize", "", SC_MAXIMIZE, !maximized && (w.style & WS_MAXIMIZEBOX) != 0},
        {nullptr, "", 0, false},
        {"&Close", "Alt+F4", SC_CLOSE, true},
        {nullptr, "", 0, false},
        {"S&witch To...", "Ctrl+Esc", SC_TASKLIST, true},
    };
}

void TrackSystemMenu(HWND hwnd, bool from_keyboard, uint64_t press_time) {
    Window* top = FindWindow(hwnd);
    MenuState& s = state();
    if (!top || top->parent || s.menu) return;
    RegisterSystemClass("#32768", menu_proc, 0);
    s = MenuState{};
    s.items = SystemMenuItems(*top);
    s.item_height = FontHeight(static_cast<HFONT>(GetStockObject(SYSTEM_FONT))) + 2;
    // As wide as the widest item with its accelerator.
    int width = 0, height = 0;
    {
        Surface scratch;
        scratch.resize(1, 1);
        HDC dc = CreateSurfaceDC(&scratch, 0, 0, RECT{0, 0, 1, 1});
        for (const SystemMenuItem& item : s.items) {
            height += item.text ? s.item_height : kSeparator;
            if (!item.text) continue;
            int underline = -1;
            int w = TextWidth(dc, StripMnemonic(item.text, underline));
            if (*item.accelerator) w += kItemMargin + TextWidth(dc, item.accelerator);
            width = std::max(width, w);
        }
        ReleaseSurfaceDC(dc);
    }
    width += 2 * kItemMargin;
    RECT r = menu_rect(*top, width, height);
    s.menu = CreateWindow("#32768", "", WS_POPUP | WS_BORDER, r.left, r.top, width, height, hwnd, 0, 0, nullptr);
    if (!s.menu) return;
    FindWindow(s.menu)->kind = "menu";
    ShowWindow(s.menu, SW_SHOWNOACTIVATE);
    if (from_keyboard) s.selected = 0;

    WPARAM chosen = 0;
    bool pass_on = false;
    DesktopEvent e;
    Desktop& desktop = TheDesktop();
    for (bool done = false; !done;) {
        while (HWND h = NextWindowToPaint()) {
            SendMessage(h, WM_PAINT, 0, 0);
            if (Window* p = FindWindow(h)) p->needs_paint = false;
        }
        PresentPending();
        if (!FindWindow(hwnd) || !desktop.wait_event(e, -1)) break;
        Window* menu = FindWindow(s.menu);
        Window* at = WindowOfDesktopId(e.window);
        using K = DesktopEvent::Kind;
        auto choose = [&](int index) {
            if (index < 0 || !s.items[index].enabled) return;
            chosen = s.items[index].command;
            done = true;
        };
        switch (e.kind) {
            case K::mouse_move:
            case K::mouse_down:
            case K::mouse_up: {
                if (at == menu) {
                    int index = item_at(s, e.y - menu->frame_insets.top);
                    if (e.kind == K::mouse_up) choose(index);
                    else if (index >= 0 || e.kind == K::mouse_down) select(s, index);
                    break;
                }
                if (e.kind != K::mouse_down) break;
                // A second press on the box (or the icon) soon after the one
                // that opened the menu is a double click: Close (or Restore).
                Window* owner = FindWindow(hwnd);
                if (at == owner && press_time && desktop.now_ms() - press_time <= kDoubleClickMs) {
                    RECT fr = WindowFrame(*owner);
                    LPARAM point = MAKELONG(static_cast<WORD>(fr.left + e.x), static_cast<WORD>(fr.top + e.y));
                    LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, point);
                    if (owner->minimized && hit == HTCAPTION) chosen = SC_RESTORE;
                    else if (hit == HTSYSMENU) chosen = SC_CLOSE;
                }
                done = true;
                break;
            }
            case K::key_down:
                switch (e.virtual_key) {
                    case VK_UP: step(s, -1); break;
                    case VK_DOWN: step(s, 1); break;
                    case VK_RETURN: choose(s.selected); break;
                    case VK_ESCAPE:
                    case VK_MENU: done = true; break;
                    default:
                        // Without Alt the letter comes as typed text too;
                        // that is where it is taken, so nothing of it is
                        // left over for the window below.
                        if (e.alt) choose(by_mnemonic(s, static_cast<char>(e.virtual_key)));
                        break;
                }
                break;
            case K::text: choose(by_mnemonic(s, static_cast<char>(e.character))); break;
            case K::close: done = pass_on = true; break;
            default: break;
        }
    }
    if (FindWindow(s.menu)) DestroyWindow(s.menu);
    s = MenuState{};
    if (chosen && FindWindow(hwnd)) PostMessage(hwnd, WM_SYSCOMMAND, chosen, 0);
    if (pass_on) TranslateDesktopEvent(e);
}

}  // namespace win
