// The loops that follow the mouse or the keys on the layer's own screen, as
// Windows 3.1 ran them: a caption button held down, a window moved or sized
// with its outline, an icon pressed (dragged, or clicked for its menu).
#include <cstdlib>
#include <map>

#include "nonclient.h"

namespace win {
namespace {

constexpr int kMoveStep = 8;  // pixels an arrow key moves the outline

DesktopRect desktop_rect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

LPARAM point(int x, int y) { return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)); }

// The start's edges moved by dx, dy; a sized frame keeps room for its
// caption's boxes and a line of client.
RECT dragged(const RECT& start, int edges, int dx, int dy) {
    RECT r = start;
    if (edges & kLeftEdge) r.left += dx;
    if (edges & kRightEdge) r.right += dx;
    if (edges & kTopEdge) r.top += dy;
    if (edges & kBottomEdge) r.bottom += dy;
    if (edges == kAllEdges) return r;
    constexpr int kMinWidth = 72, kMinHeight = 36;  // room for the caption's boxes and a line
    if (r.right - r.left < kMinWidth) {
        if (edges & kLeftEdge) r.left = r.right - kMinWidth;
        else r.right = r.left + kMinWidth;
    }
    if (r.bottom - r.top < kMinHeight) {
        if (edges & kTopEdge) r.top = r.bottom - kMinHeight;
        else r.bottom = r.top + kMinHeight;
    }
    return r;
}

}  // namespace

HeldButton& HeldCaptionButton() {
    static HeldButton held;
    return held;
}

std::map<HWND, POINT>& IconPlaces() {
    static std::map<HWND, POINT> places;
    return places;
}

// ---------------------------------------------------------- caption buttons

// As in Windows: a caption button pressed with the mouse shows held down
// while the mouse stays over it, and acts when it is released there.
void TrackCaptionButton(HWND hwnd, LRESULT hit, WPARAM command) {
    Desktop& desktop = TheDesktop();
    auto show = [&](bool down) {
        Window* w = FindWindow(hwnd);
        if (!w) return;
        HeldCaptionButton() = down ? HeldButton{hwnd, hit} : HeldButton{};
        w->frame_stale = true;
    };
    show(true);
    bool over = true, pass_on = false;
    DesktopEvent e;
    for (;;) {
        PresentPending();
        if (!desktop.wait_event(e, -1)) {
            over = false;
            break;
        }
        if (e.kind == DesktopEvent::Kind::close) {
            over = false;
            pass_on = true;
            break;
        }
        if (e.kind != DesktopEvent::Kind::mouse_move && e.kind != DesktopEvent::Kind::mouse_up) continue;
        Window* w = FindWindow(hwnd);
        Window* ew = WindowOfDesktopId(e.window);
        if (!w) break;
        bool now_over = false;
        if (ew) {
            RECT origin = WindowFrame(*ew);
            now_over = SendMessage(hwnd, WM_NCHITTEST, 0, point(origin.left + e.x, origin.top + e.y)) == hit;
        }
        if (now_over != over) show(now_over);
        over = now_over;
        if (e.kind == DesktopEvent::Kind::mouse_up) break;
    }
    show(false);
    if (over && FindWindow(hwnd)) SendMessage(hwnd, WM_SYSCOMMAND, command, 0);
    if (pass_on) TranslateDesktopEvent(e);
}

// ------------------------------------------------------- moving and sizing

// The edges that a press on a part of the thick frame drags (SC_SIZE's low
// bits are that part's HT code less HTLEFT, plus one).
int EdgesOfHit(LRESULT hit) {
    switch (hit) {
        case HTLEFT: return kLeftEdge;
        case HTRIGHT: return kRightEdge;
        case HTTOP: return kTopEdge;
        case HTBOTTOM: return kBottomEdge;
        case HTTOPLEFT: return kTopEdge | kLeftEdge;
        case HTTOPRIGHT: return kTopEdge | kRightEdge;
        case HTBOTTOMLEFT: return kBottomEdge | kLeftEdge;
        case HTBOTTOMRIGHT: return kBottomEdge | kRightEdge;
        default: return 0;
    }
}

// Windows 3.1's move and size: the window stays where it is while an outline
// of it follows the mouse (or the arrow keys); Enter or the release puts the
// window there, Esc leaves it. A moved window's pixels move with it: nothing
// of it is painted again, the screen shows again only what it uncovers. A
// size by the keyboard takes its edge from the first arrow key.
void TrackFrame(HWND hwnd, int edges, bool by_mouse, POINT press) {
    Window* w = FindWindow(hwnd);
    if (!w || (w->style & WS_MAXIMIZE) || (w->minimized && edges != kAllEdges)) return;
    Desktop& desktop = TheDesktop();
    const RECT start = WindowFrame(*w);
    RECT outline = start;
    int dx = 0, dy = 0;
    auto show = [&] {
        outline = dragged(start, edges, dx, dy);
        DesktopRect r = desktop_rect(outline);
        desktop.show_outline(&r);
    };
    auto follow = [&](const DesktopEvent& e) {
        Window* ew = WindowOfDesktopId(e.window);
        if (!ew) return;
        RECT origin = WindowFrame(*ew);
        dx = origin.left + e.x - press.x;
        dy = origin.top + e.y - press.y;
    };
    auto key = [&](int edge, int x, int y) {
        if (!edges) edges = edge;
        dx += x;
        dy += y;
    };
    show();
    bool done = false, apply = false, pass_on = false;
    DesktopEvent e;
    while (!done) {
        PresentPending();
        if (!desktop.wait_event(e, -1)) break;
        using K = DesktopEvent::Kind;
        switch (e.kind) {
            case K::mouse_move:
                if (by_mouse) follow(e);
                break;
            case K::mouse_up:
                if (by_mouse) follow(e);
                done = apply = true;
                break;
            case K::mouse_down:
                if (!by_mouse) done = apply = true;
                break;
            case K::key_down:
                switch (e.virtual_key) {
                    case VK_LEFT: key(kLeftEdge, -kMoveStep, 0); break;
                    case VK_RIGHT: key(kRightEdge, kMoveStep, 0); break;
                    case VK_UP: key(kTopEdge, 0, -kMoveStep); break;
                    case VK_DOWN: key(kBottomEdge, 0, kMoveStep); break;
                    case VK_RETURN: done = apply = true; break;
                    case VK_ESCAPE: done = true; break;
                    default: break;
                }
                break;
            case K::close: done = pass_on = true; break;
            default: break;
        }
        if (done) outline = dragged(start, edges, dx, dy);
        else show();
    }
    desktop.show_outline(nullptr);
    w = FindWindow(hwnd);
    const bool moved = outline.left != start.left || outline.top != start.top;
    const bool sized = outline.right - outline.left != start.right - start.left ||
                       outline.bottom - outline.top != start.bottom - start.top;
    if (w && apply && moved && w->minimized) {
        IconPlaces()[hwnd] = POINT{outline.left, outline.top};
        if (w->desktop_id) desktop.move_window(w->desktop_id, desktop_rect(WindowFrame(*w)));
    } else if (w && apply && sized) {
        RECT c = ClientWithinFrame(w->style, outline);
        MoveWindow(hwnd, c.left, c.top, c.right - c.left, c.bottom - c.top, TRUE);
    } else if (w && apply && moved) {
        OffsetRectBy(w->rect, outline.left - start.left, outline.top - start.top);
        if (w->desktop_id) desktop.move_window(w->desktop_id, desktop_rect(WindowFrame(*w)));
        SendMessage(hwnd, WM_MOVE, 0, MAKELONG(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
    }
    if (pass_on) TranslateDesktopEvent(e);
}

// A press on an icon: dragged, it moves the icon; released where it was
// pressed, it opens the icon's system menu (where a second press soon after
// restores the window).
void TrackIconPress(HWND hwnd, POINT press) {
    Desktop& desktop = TheDesktop();
    const uint64_t time = desktop.now_ms();
    constexpr int kDragStart = 3;  // pixels the mouse moves before the icon does
    DesktopEvent e;
    for (;;) {
        PresentPending();
        if (!desktop.wait_event(e, -1)) return;
        Window* ew = WindowOfDesktopId(e.window);
        if (e.kind == DesktopEvent::Kind::mouse_up) break;
        if (e.kind == DesktopEvent::Kind::close) {
            TranslateDesktopEvent(e);
            return;
        }
        if (e.kind != DesktopEvent::Kind::mouse_move || !ew) continue;
        RECT origin = WindowFrame(*ew);
        if (std::abs(origin.left + e.x - press.x) >= kDragStart || std::abs(origin.top + e.y - press.y) >= kDragStart) {
            TrackFrame(hwnd, kAllEdges, true, press);
            return;
        }
    }
    if (FindWindow(hwnd)) TrackSystemMenu(hwnd, false, time);
}

}  // namespace win
