// USER's message queue: posted messages, WM_QUIT, WM_PAINT when nothing else
// waits, and the desktop's input turned into mouse and keyboard messages for
// the window under the mouse or with the focus. Waiting for input blocks in
// the desktop, so a program waiting in GetMessage burns no processor time.
#include <algorithm>
#include <cstdlib>
#include <deque>

#include "kernel.h"
#include "keyboard_layout.h"
#include "nonclient.h"
#include "user.h"

namespace win {
namespace {

// A runaway poster cannot eat the memory: beyond this PostMessage fails.
constexpr size_t kQueueLimit = 10000;

struct Queue {
    std::deque<MSG> posted;
    bool quit = false;
    int quit_code = 0;
    bool desktop_gone = false;
    bool shift = false, control = false;
    WPARAM buttons = 0;
};

Queue& queue() {
    static Queue q;
    return q;
}

MSG make(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = static_cast<DWORD>(TheDesktop().now_ms());
    return m;
}

bool is_static(const Window& w) { return w.class_name == "static"; }

// The window under a point of parent's client area: later children lie over
// earlier ones; statics let the mouse through to what is below them; a
// disabled child gives the mouse to its parent.
HWND child_at(HWND parent, POINT p) {
    Window* w = FindWindow(parent);
    if (!w) return 0;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = FindWindow(*it);
        if (!c || !(c->style & WS_VISIBLE) || is_static(*c)) continue;
        const RECT& r = c->rect;
        if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) continue;
        if (c->style & WS_DISABLED) return parent;
        RECT ca = ClientArea(*c);
        return child_at(*it, POINT{p.x - r.left - ca.left, p.y - r.top - ca.top});
    }
    return parent;
}

LPARAM point_param(int x, int y) { return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)); }

Window* top_of_event(uint32_t desktop_id) { return WindowOfDesktopId(desktop_id); }

// The topmost enabled window owned, directly or not, by a disabled one.
Window* modal_over(HWND disabled) {
    for (HWND h : TopLevelOrder()) {
        Window* w = FindWindow(h);
        if (!w || h == disabled || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED)) continue;
        for (Window* o = FindWindow(w->owner); o; o = FindWindow(o->owner)) {
            if (o->hwnd == disabled) return w;
            if (o->owner == o->hwnd) break;
        }
    }
    return nullptr;
}

void mouse_event(const DesktopEvent& e) {
    Queue& q = queue();
    WPARAM bit = e.button == 1 ? MK_LBUTTON : e.button == 3 ? MK_RBUTTON : e.button == 2 ? MK_MBUTTON : 0;
    if (e.kind == DesktopEvent::Kind::mouse_down) q.buttons |= bit;
    if (e.kind == DesktopEvent::Kind::mouse_up) q.buttons &= ~bit;
    // On the layer's own screen: the frame and caption are USER's, and the
    // event's pixels are the whole window's.
    if (NonClientMouse(e)) return;
    Window* top = top_of_event(e.window);
    HWND target;
    POINT at;
    HWND capture = MouseCapture();
    if (capture && FindWindow(capture)) {
        target = capture;
        POINT o = ClientOriginInSurface(capture);
        // The capture may lie in another top-level window than the event.
        if (!top || TopLevelOf(capture) != top->hwnd) return;
        at = POINT{e.x - o.x, e.y - o.y};
    } else {
        if (top && (top->style & WS_DISABLED) && e.kind == DesktopEvent::Kind::mouse_down) {
            // The modal window over it comes to the front instead, as in Windows.
            if (Window* modal = modal_over(top->hwnd)) ActivateWindow(modal->hwnd);
            return;
        }
        if (!top || !(top->style & WS_VISIBLE) || (top->style & WS_DISABLED) || top->minimized) return;
        POINT client = ClientOriginInSurface(top->hwnd);
        target = child_at(top->hwnd, POINT{e.x - client.x, e.y - client.y});
        POINT o = ClientOriginInSurface(target);
        at = POINT{e.x - o.x, e.y - o.y};
    }
    if (e.kind == DesktopEvent::Kind::mouse_down && top && !(top->style & WS_DISABLED)) ActivateWindow(top->hwnd);
    UINT message;
    switch (e.kind) {
        case DesktopEvent::Kind::mouse_move: message = WM_MOUSEMOVE; break;
        case DesktopEvent::Kind::mouse_down:
            message = e.button == 3 ? WM_RBUTTONDOWN : e.button == 2 ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
            break;
        default: message = e.button == 3 ? WM_RBUTTONUP : e.button == 2 ? WM_MBUTTONUP : WM_LBUTTONUP; break;
    }
    WPARAM flags = q.buttons | (e.shift ? MK_SHIFT : 0) | (e.control ? MK_CONTROL : 0);
    PostInternal(target, message, flags, point_param(at.x, at.y));
}

// Windows 3.1 had no wheel: a notch scrolls the list box under the pointer
// by three lines, as three clicks on its scroll bar's arrow would.
constexpr int kWheelLines = 3;

void wheel_event(const DesktopEvent& e) {
    Window* top = top_of_event(e.window);
    if (!top || !(top->style & WS_VISIBLE) || (top->style & WS_DISABLED) || top->minimized || !e.notches) return;
    POINT client = ClientOriginInSurface(top->hwnd);
    HWND target = child_at(top->hwnd, POINT{e.x - client.x, e.y - client.y});
    Window* w = FindWindow(target);
    if (!w || w->class_name != "listbox") return;
    const WPARAM code = e.notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    const int lines = std::min(std::abs(e.notches), 100) * kWheelLines;
    for (int i = 0; i < lines; ++i) PostInternal(target, WM_VSCROLL, code, 0);
    PostInternal(target, WM_VSCROLL, SB_ENDSCROLL, 0);
}

HWND keyboard_target() {
    HWND focus = GetFocus();
    if (focus && FindWindow(focus)) return focus;
    return ActiveTopLevel();
}

}  // namespace

bool ShiftHeld() { return queue().shift; }
bool ControlHeld() { return queue().control; }

bool PostInternal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Queue& q = queue();
    if (hwnd && !FindWindow(hwnd)) return false;
    if (q.posted.size() >= kQueueLimit) return false;
    q.posted.push_back(make(hwnd, message, wParam, lParam));
    return true;
}

void ForgetQueuedFor(HWND hwnd) {
    auto& p = queue().posted;
    p.erase(std::remove_if(p.begin(), p.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }), p.end());
}

void ClearQueue() { queue() = Queue{}; }

void TranslateDesktopEvent(const DesktopEvent& e) {
    Queue& q = queue();
    using K = DesktopEvent::Kind;
    switch (e.kind) {
        case K::mouse_down:
        case K::mouse_up:
        case K::mouse_move: mouse_event(e); break;
        case K::wheel: wheel_event(e); break;
        case K::key_down:
        case K::key_up: {
            q.shift = e.shift;
            q.control = e.control;
            HWND target = keyboard_target();
            if (!target) break;
            HWND top = TopLevelOf(target);
            if (!IsWindowEnabled(top)) break;
            bool down = e.kind == K::key_down;
            if (e.virtual_key == VK_ESCAPE && e.control && !e.alt && LayerDrawsFrames()) {
                // Ctrl+Esc is the system's, not the window's: the Task List,
                // whatever window has the keyboard.
                if (down) PostInternal(top, WM_SYSCOMMAND, SC_TASKLIST, 0);
                break;
            }
            bool sys = e.alt || e.virtual_key == VK_F1 + 9;  // Alt combinations and F10
            UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
            LPARAM flags = 1 | (e.alt ? (1 << 29) : 0) | (down ? 0 : (3 << 30));
            PostInternal(target, message, static_cast<WPARAM>(e.virtual_key), flags);
            break;
        }
        case K::text: {
            // Alt combinations reach the program as WM_SYSCHAR through
            // TranslateMessage; a front end's text for them is not typing.
            if (e.alt || e.control) break;
            HWND target = keyboard_target();
            if (target && IsWindowEnabled(TopLevelOf(target))) PostInternal(target, WM_CHAR, e.character, 1);
            break;
        }
        case K::close: {
            Window* top = top_of_event(e.window);
            if (top && !(top->style & WS_DISABLED)) PostInternal(top->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
        case K::restored: {
            // As Windows restores an icon: the window is shown again and
            // paints itself (its class background, WM_PAINT), also while a
            // modal dialog keeps it disabled.
            Window* top = top_of_event(e.window);
            if (top && top->minimized) PostInternal(top->hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
            break;
        }
        case K::expose: {
            if (Window* top = top_of_event(e.window)) top->present_pending = true;
            break;
        }
        case K::raise: {
            // The active window comes up (the desktop raises it with the
            // keyboard); one that a modal dialog keeps disabled brings up
            // the dialog instead, as a click on it would.
            Window* w = FindWindow(ActiveTopLevel());
            if (w && (w->style & WS_DISABLED)) w = modal_over(w->hwnd);
            if (w && (w->style & WS_VISIBLE)) ActivateWindow(w->hwnd);
            break;
        }
        case K::none: break;
    }
}

int FetchMessage(MSG& msg, bool wait, bool remove) {
    Queue& q = queue();
    for (;;) {
        if (!q.posted.empty()) {
            msg = q.posted.front();
            if (remove) q.posted.pop_front();
            return msg.message == WM_QUIT ? kGotQuit : kGotMessage;
        }
        if (q.quit) {
            msg = make(0, WM_QUIT, static_cast<WPARAM>(q.quit_code), 0);
            if (remove) q.quit = false;
            return kGotQuit;
        }
        if (HWND h = NextWindowToPaint()) {
            msg = make(h, WM_PAINT, 0, 0);
            return kGotMessage;
        }
        PresentPending();
        DesktopEvent e;
        if (TheDesktop().wait_event(e, wait ? -1 : 0)) {
            TranslateDesktopEvent(e);
            continue;
        }
        if (!wait) return kNoMessage;
        if (!q.posted.empty() || q.quit || NextWindowToPaint()) continue;
        // A desktop that has nothing more to give, ever (a driver whose input
        // ended): the task is asked to quit; if it waits again, it ends.
        if (q.desktop_gone) throw TaskExit{0};
        q.desktop_gone = true;
        q.quit = true;
        q.quit_code = 0;
    }
}

}  // namespace win

using win::FindWindow;

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return win::PostInternal(hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    win::Window* w = FindWindow(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, message, wParam, lParam);
}

BOOL GetMessage(MSG* msg, HWND, UINT, UINT) {
    MSG local{};
    MSG& m = msg ? *msg : local;
    return win::FetchMessage(m, true) == win::kGotMessage ? TRUE : FALSE;
}

BOOL PeekMessage(MSG* msg, HWND, UINT, UINT, UINT remove) {
    MSG local{};
    MSG& m = msg ? *msg : local;
    int got = win::FetchMessage(m, false, (remove & PM_REMOVE) != 0);
    return got == win::kNoMessage ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
    int vk = msg->wParam;
    bool sys = msg->message == WM_SYSKEYDOWN;
    // Printable characters come from the desktop as typed text; the keys
    // below type characters of their own.
    int ch = 0;
    switch (vk) {
        case VK_BACK: ch = 8; break;
        case VK_TAB: ch = 9; break;
        case VK_RETURN: ch = 13; break;
        case VK_ESCAPE: ch = 27; break;
        default:
            // With Alt every key that types a character makes its WM_SYSCHAR
            // (a mnemonic may be any character: "&<" as well as "&S").
            if (sys) ch = static_cast<unsigned char>(win::KeyboardCharOf(vk, win::ShiftHeld()));
            break;
    }
    if (!ch) return FALSE;
    win::PostInternal(msg->hwnd, sys ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(ch), msg->lParam);
    return TRUE;
}

LONG DispatchMessage(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    win::Window* w = FindWindow(msg->hwnd);
    if (!w || !w->proc) return 0;
    LRESULT r = w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    // A procedure that does not paint would be asked again and again.
    if (msg->message == WM_PAINT) {
        if (win::Window* after = FindWindow(msg->hwnd)) after->needs_paint = false;
    }
    return static_cast<LONG>(r);
}

void PostQuitMessage(int exitCode) {
    win::queue().quit = true;
    win::queue().quit_code = exitCode;
}
