// USER's window manager: classes, 16-bit window handles, creation and
// destruction, showing and minimising, the z-order of top-level windows,
// activation, focus, enabling, text, geometry and DefWindowProc. Each
// top-level window is one window of the desktop, with a surface of its own.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "kernel.h"
#include "nonclient.h"
#include "user.h"

namespace win {
namespace {

// Keeps its own copy of the class name, because wc.lpszClassName is pointed into it. Map nodes do
// not move, so that pointer holds until the class table is cleared.
struct ClassInfo {
    WNDCLASS wc{};
    std::string name;
    std::string menu;
};

// Orders class names without regard to case, so "BUTTON" and "Button" are one key, both for lookup
// and for refusing duplicates.
struct Caseless {
    bool operator()(const std::string& a, const std::string& b) const { return ::strcasecmp(a.c_str(), b.c_str()) < 0; }
};

// All the state of the window manager. The map owns each Window through a unique_ptr, so a Window
// pointer survives other windows coming and going, but not the erase of its own entry. Code that
// sends a message therefore looks the handle up again afterwards.
struct User {
    bool running = false;
    Desktop* desktop = nullptr;
    const ResourceEntry* resources = nullptr;
    std::map<std::string, ClassInfo, Caseless> classes;
    std::map<HWND, std::unique_ptr<Window>> windows;
    HWND next_handle = 0x0100;
    std::vector<HWND> z_order;  // top-level windows, topmost first
    HWND focus = 0;
    HWND active = 0;
    HWND capture = 0;
    HCURSOR cursor = kArrowCursor;
    int beeps = 0;
};

User& user() {
    static User u;
    return u;
}

// A desktop for the time no task runs, so that nothing dereferences a null.
class NoDesktop : public Desktop {
public:
    int screen_width() override { return 640; }
    int screen_height() override { return 480; }
    // 0 means that there is no desktop window. CreateWindow stores it as desktop_id, and several
    // callers test that before they call the desktop.
    uint32_t create_window(const std::string&, const DesktopRect&) override { return 0; }
    void set_title(uint32_t, const std::string&) override {}
    void set_icon(uint32_t, const uint32_t*, const uint8_t*) override {}
    void show_window(uint32_t, bool, bool) override {}
    void move_window(uint32_t, const DesktopRect&) override {}
    void destroy_window(uint32_t) override {}
    void present(uint32_t, const uint32_t*, int, int) override {}
    bool wait_event(DesktopEvent&, int) override { return false; }
    void set_cursor(CursorShape) override {}
    void beep() override {}
    uint64_t now_ms() override { return 0; }
};

// Hands out handles in steps of 4 from 0x0100, skipping those in use. After 0xFFFC the 16-bit
// value wraps to 0 and is put back to 0x0100, so 0 is never given out. One round is 16320 handles
// and 0x4000 tries cover it, so 0 comes back only when all are taken.
HWND new_window_handle() {
    User& u = user();
    for (int tries = 0; tries < 0x4000; ++tries) {
        HWND h = u.next_handle;
        u.next_handle = static_cast<HWND>(u.next_handle + 4);
        if (u.next_handle < 0x0100) u.next_handle = 0x0100;
        if (!u.windows.count(h)) return h;
    }
    return 0;
}

// A top-level window has pixels of its own: its size is kept to what a
// surface can sensibly hold, whatever a template or a program asks for.
constexpr int kMaxTopLevelSide = 4096;

// Negative sizes become 0. Only windows without WS_CHILD get the upper limit, as children draw
// into their top-level window's surface: 5000 by -3 becomes 4096 by 0 for a top-level window, 5000
// by 0 for a child.
void clamp_size(DWORD style, int& width, int& height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (!(style & WS_CHILD)) {
        width = std::min(width, kMaxTopLevelSide);
        height = std::min(height, kMaxTopLevelSide);
    }
}

DesktopRect desktop_rect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

// A class without a usable icon shows the stock application icon.
void send_show_icon(Window& w) {
    const IconImage* icon = IconOf(w.class_icon);
    if (!icon) icon = IconOf(LoadIcon(0, IDI_APPLICATION()));
    if (icon) TheDesktop().set_icon(w.desktop_id, icon->pixels, icon->mask);
}

// The topmost top-level window that can take the keyboard.
HWND topmost_usable() {
    // Windows being destroyed stay in the z-order until late in DestroyWindow, so they are passed
    // over here. Minimised windows still qualify.
    for (HWND h : user().z_order) {
        Window* w = FindWindow(h);
        if (w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && !w->destroying) return h;
    }
    return 0;
}

}  // namespace

// Ending first makes a second start begin from an empty state. The control classes must be
// registered before the program creates windows, since CreateWindow looks every class up by name.
void UserStart(Desktop& desktop, const ResourceEntry* resources) {
    UserEnd();
    User& u = user();
    u.running = true;
    u.desktop = &desktop;
    u.resources = resources;
    RegisterButtonClass();
    RegisterEditClass();
    RegisterStaticClass();
    RegisterListBoxClass();
    RegisterMiscControlClasses();
    RegisterDialogClasses();
}

void UserEnd() {
    User& u = user();
    if (u.running) {
        // Works on a copy, because DestroyWindow takes handles out of z_order. A window that
        // already went with its owner is no longer found, and the call for it does nothing.
        std::vector<HWND> tops = u.z_order;
        for (HWND h : tops) DestroyWindow(h);
    }
    // The tables are cleared only after the windows were destroyed, while their procedures and the
    // real desktop could still be reached.
    u.windows.clear();
    u.classes.clear();
    u.z_order.clear();
    u.focus = u.active = u.capture = 0;
    u.cursor = kArrowCursor;
    u.beeps = 0;
    u.next_handle = 0x0100;
    u.running = false;
    u.desktop = nullptr;
    u.resources = nullptr;
    ClearQueue();
    ForgetIcons();
}

bool UserRunning() { return user().running; }

Desktop& TheDesktop() {
    static NoDesktop none;
    return user().desktop ? *user().desktop : none;
}

const ResourceEntry* TheResources() { return user().resources; }
int& BeepCounter() { return user().beeps; }

Window* FindWindow(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto& ws = user().windows;
    auto it = ws.find(hwnd);
    return it == ws.end() ? nullptr : it->second.get();
}

// Climbs the parent links to the window that has none. Gives 0 if the handle or one of its
// ancestors is unknown.
HWND TopLevelOf(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    while (w && w->parent) {
        hwnd = w->parent;
        w = FindWindow(hwnd);
    }
    return w ? hwnd : 0;
}

// Follows parents, not owners: a dialog is not a descendant of the window that owns it.
bool IsDescendant(HWND ancestor, HWND hwnd) {
    for (Window* w = FindWindow(hwnd); w; w = FindWindow(w->parent)) {
        if (w->hwnd == ancestor) return true;
    }
    return false;
}

std::vector<HWND> TopLevelOrder() { return user().z_order; }

void SetMouseCapture(HWND hwnd) { user().capture = hwnd; }
void ReleaseMouseCapture() { user().capture = 0; }
HWND MouseCapture() { return user().capture; }

HWND ActiveTopLevel() { return user().active; }

// Moves a top-level window to the front and makes it active: the old window hears WM_ACTIVATE
// first, then the new one, and last the focus goes into the new one. Child windows and unknown
// handles are ignored.
void ActivateWindow(HWND top) {
    User& u = user();
    Window* w = FindWindow(top);
    if (!w || w->parent) return;
    auto it = std::find(u.z_order.begin(), u.z_order.end(), top);
    if (it != u.z_order.end()) {
        u.z_order.erase(it);
        u.z_order.insert(u.z_order.begin(), top);
    }
    // The desktop brings it to the front and hands it the keyboard, also
    // when the layer had it active already (the desktop may have given the
    // keyboard elsewhere, or to nothing when a window went away).
    if (w->desktop_id) TheDesktop().raise_window(w->desktop_id);
    if (u.active == top) return;
    HWND old = u.active;
    if (Window* o = FindWindow(old)) {
        // Remembers which control had the focus, so that coming back to this window restores it.
        if (u.focus && IsDescendant(old, u.focus)) o->saved_focus = u.focus;
        NonClientActivated(old, false);
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELONG(top, 0));
    }
    // Changed only after the old window was told, so GetActiveWindow still names the old window
    // while that one handles WM_ACTIVATE.
    u.active = top;
    NonClientActivated(top, true);
    SendMessage(top, WM_ACTIVATE, WA_ACTIVE, MAKELONG(old, 0));
    // The procedure may have destroyed the window or activated another one while handling
    // WM_ACTIVATE; in both cases the focus must be left alone.
    w = FindWindow(top);
    if (!w || u.active != top) return;
    HWND restore = w->saved_focus;
    // The remembered control may be gone by now; the top-level window itself then takes the focus.
    if (!restore || !IsDescendant(top, restore)) restore = top;
    // Skipped when the focus is inside already, either because the WM_ACTIVATE handler put it
    // there or because SetFocus set it before calling here.
    if (!u.focus || !IsDescendant(top, u.focus)) SetFocus(restore);
}

// Puts a window behind all others without changing activation or focus. The desktop calls used
// here can only raise, so the rest are raised from the back: with A, B, C in order, sending A down
// gives B, C, A, and the desktop raises C, then B.
void SendToBottom(HWND top) {
    User& u = user();
    auto it = std::find(u.z_order.begin(), u.z_order.end(), top);
    if (it == u.z_order.end()) return;
    u.z_order.erase(it);
    u.z_order.push_back(top);
    // The desktop stacks the others over it again, bottom first.
    for (auto r = u.z_order.rbegin() + 1; r != u.z_order.rend(); ++r) {
        if (Window* w = FindWindow(*r); w && w->desktop_id) TheDesktop().raise_window(w->desktop_id);
    }
}

}  // namespace win

using win::FindWindow;
using win::Window;

BOOL InitApp(HINSTANCE) { return win::UserRunning() ? TRUE : FALSE; }

ATOM RegisterClass(const WNDCLASS* wc) {
    // Classes go by name only: an integer atom in place of the name is refused, as is a class
    // without a procedure.
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpfnWndProc) return 0;
    auto& classes = win::user().classes;
    std::string name = wc->lpszClassName;
    // Registering a name again fails with 0 and leaves the first class as it was, which also keeps
    // a program from replacing the layer's own control classes.
    if (name.empty() || classes.count(name)) return 0;
    win::ClassInfo& c = classes[name];
    c.wc = *wc;
    c.name = name;
    // Points at the stored copy, so the caller's string need not outlive this call.
    c.wc.lpszClassName = c.name.c_str();
    c.wc.lpszMenuName = nullptr;
    // The new class is counted already, so the first one gets 0xC001. The table only grows until
    // UserEnd, which keeps the atoms distinct.
    return static_cast<ATOM>(0xC000 + classes.size());
}

namespace win {

// The layer's own classes: registered for the task like the program's.
void RegisterSystemClass(const char* name, WNDPROC proc, UINT style) {
    // Everything not set below stays zero, so these classes have no icon and no background brush,
    // and the WM_ERASEBKGND case of DefWindowProc fills nothing for them.
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    ::RegisterClass(&wc);
}

}  // namespace win

// Builds the record, enters it in the tables, sends WM_CREATE and only then shows the window.
// Gives 0 if USER is not running, the class is unknown, a child has no live parent, the handles
// are used up, or the window does not survive WM_CREATE.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    win::User& u = win::user();
    if (!u.running || !className || IS_INTRESOURCE(className)) return 0;
    auto cls = u.classes.find(className);
    if (cls == u.classes.end()) return 0;
    if ((style & WS_CHILD) && !FindWindow(parent)) return 0;
    HWND hwnd = win::new_window_handle();
    if (!hwnd) return 0;
    auto owned = std::make_unique<Window>();
    Window& w = *owned;
    w.hwnd = hwnd;
    w.class_name = cls->second.name;
    w.kind = w.class_name;
    w.proc = cls->second.wc.lpfnWndProc;
    w.class_style = cls->second.wc.style;
    w.class_icon = cls->second.wc.hIcon;
    w.class_brush = cls->second.wc.hbrBackground;
    w.instance = instance;
    // WS_VISIBLE is held back so that the ShowWindow call at the end finds a hidden window and
    // goes through the full change, WM_SHOWWINDOW included.
    w.style = style & ~WS_VISIBLE;
    w.text = (windowName && !IS_INTRESOURCE(windowName)) ? windowName : "";
    win::clamp_size(style, width, height);
    w.rect = RECT{x, y, x + width, y + height};
    if (style & WS_CHILD) {
        w.parent = parent;
        // For a child window the menu argument carries the control id.
        w.id = menu;
    } else {
        // A top-level window may be given a control as its parent; the owner is then the top-level
        // window around that control.
        w.owner = win::TopLevelOf(parent);
        w.surface.resize(width, height);
        w.desktop_id = win::TheDesktop().create_window(w.text, win::desktop_rect(w.rect));
        // The owner is told while the new window is still hidden, and only if both have a desktop
        // window.
        if (Window* o = FindWindow(w.owner); o && o->desktop_id && w.desktop_id)
            win::TheDesktop().set_owner(w.desktop_id, o->desktop_id);
    }
    // Entered before WM_CREATE, so the procedure can already use the handle. Only the pointer
    // moves; the Window that w refers to stays where it is.
    u.windows[hwnd] = std::move(owned);
    if (style & WS_CHILD) {
        FindWindow(parent)->children.push_back(hwnd);
    } else {
        u.z_order.insert(u.z_order.begin(), hwnd);
        win::NonClientCreated(hwnd);
    }
    // An answer of -1 to WM_CREATE refuses the window, which is then taken down in the normal way.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(param)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    // The procedure may have destroyed its own window during WM_CREATE without answering -1.
    if (!FindWindow(hwnd)) return 0;
    if (style & WS_VISIBLE) ShowWindow(hwnd, (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW);
    return hwnd;
}

// Takes a window down with everything it owns or contains. The destroying flag makes a nested call
// from a message handler return FALSE, so the record lasts until the outer call erases it.
BOOL DestroyWindow(HWND hwnd) {
    win::User& u = win::user();
    Window* w = FindWindow(hwnd);
    if (!w || w->destroying) return FALSE;
    w->destroying = true;
    bool top = !w->parent;
    if (top) {
        // Owned windows go first, as with Windows.
        std::vector<HWND> owned;
        // The handles are collected first, because destroying a window erases it from the map
        // being walked.
        for (auto& [h, other] : u.windows) {
            if (!other->parent && other->owner == hwnd) owned.push_back(h);
        }
        for (HWND h : owned) DestroyWindow(h);
        w = FindWindow(hwnd);
        if (w->desktop_id) win::TheDesktop().show_window(w->desktop_id, false, false);
    } else if (w->style & WS_VISIBLE) {
        RECT r = w->rect;
        // The parent has to repaint the area the child covered.
        InvalidateRect(w->parent, &r, TRUE);
    }
    // WM_DESTROY comes before the children go, so a procedure can still read its controls; by
    // WM_NCDESTROY those children are gone.
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    w = FindWindow(hwnd);
    // A copy, since each child removes itself from its parent's list as it is destroyed.
    std::vector<HWND> children = w->children;
    for (HWND c : children) DestroyWindow(c);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    w = FindWindow(hwnd);
    // Must come before the erase below, as IsDescendant needs the record to climb through. The
    // focus is dropped without a WM_KILLFOCUS.
    if (u.focus && win::IsDescendant(hwnd, u.focus)) u.focus = 0;
    if (u.capture && win::IsDescendant(hwnd, u.capture)) u.capture = 0;
    if (Window* p = FindWindow(w->parent)) {
        auto& sib = p->children;
        sib.erase(std::remove(sib.begin(), sib.end(), hwnd), sib.end());
    }
    if (top) {
        if (w->desktop_id) win::TheDesktop().destroy_window(w->desktop_id);
        u.z_order.erase(std::remove(u.z_order.begin(), u.z_order.end(), hwnd), u.z_order.end());
    }
    // Handles are used again after a wrap, so a message left in the queue could reach a later
    // window.
    win::ForgetQueuedFor(hwnd);
    bool was_active = u.active == hwnd;
    u.windows.erase(hwnd);
    if (was_active) {
        // Cleared before the next window is activated, so ActivateWindow sends no WM_ACTIVATE to
        // the window that has just gone.
        u.active = 0;
        if (HWND next = win::topmost_usable()) win::ActivateWindow(next);
    }
    return TRUE;
}

// Returns whether the window was visible before, not whether the call succeeded. Only top-level
// windows can be minimised, activated or shown through the desktop; for a child, only visibility
// changes.
BOOL ShowWindow(HWND hwnd, int show) {
    Window* w = FindWindow(hwnd);
    if (!w) return FALSE;
    BOOL was_visible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool top = !w->parent;
    bool visible = show != SW_HIDE;
    bool minimize = show == SW_SHOWMINIMIZED || show == SW_MINIMIZE || show == SW_SHOWMINNOACTIVE;
    // SW_SHOW is not among these, so a minimised window shown with it stays minimised.
    // SW_SHOWMAXIMIZED is treated like a restore and changes no size.
    bool restore = show == SW_SHOWNORMAL || show == SW_RESTORE || show == SW_SHOWMAXIMIZED;
    // SW_MINIMIZE and SW_SHOWMINNOACTIVE are left out: they show the window minimised without
    // activating it.
    bool activate = show == SW_SHOWNORMAL || show == SW_SHOW || show == SW_RESTORE || show == SW_SHOWMAXIMIZED ||
                    show == SW_SHOWMINIMIZED;
    // Sent only on a real change of visibility, and before the style bit changes. The handler may
    // destroy the window, hence the new lookup.
    if (visible != static_cast<bool>(was_visible)) SendMessage(hwnd, WM_SHOWWINDOW, visible, 0);
    w = FindWindow(hwnd);
    if (!w) return was_visible;
    if (visible) w->style |= WS_VISIBLE;
    else w->style &= ~WS_VISIBLE;
    if (top) {
        if (minimize) {
            w->minimized = true;
            w->style |= WS_MINIMIZE;
        } else if (restore) {
            w->minimized = false;
            w->style &= ~WS_MINIMIZE;
        }
        win::NonClientChanged(hwnd);
        if (visible && w->minimized) win::send_show_icon(*w);
        win::TheDesktop().show_window(w->desktop_id, visible, w->minimized);
        if (visible) {
            InvalidateRect(hwnd, nullptr, TRUE);
            if (activate && !(w->style & WS_DISABLED)) win::ActivateWindow(hwnd);
        } else if (win::user().active == hwnd) {
            // A hidden window cannot stay active, so the topmost visible and enabled one takes
            // over.
            win::user().active = 0;
            if (HWND next = win::topmost_usable()) win::ActivateWindow(next);
        }
    } else {
        if (visible) {
            InvalidateRect(hwnd, nullptr, TRUE);
        } else {
            RECT r = w->rect;
            InvalidateRect(w->parent, &r, TRUE);
            // The focus must not stay on a control that can no longer be seen, nor on one inside
            // it.
            if (win::user().focus && win::IsDescendant(hwnd, win::user().focus)) SetFocus(0);
        }
    }
    return was_visible;
}

BOOL IsWindow(HWND hwnd) { return FindWindow(hwnd) ? TRUE : FALSE; }

// The window and all its parents must have WS_VISIBLE; a shown control in a hidden dialog counts
// as not visible. Owners do not matter.
BOOL IsWindowVisible(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return FALSE;
    for (; w; w = FindWindow(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
    }
    return TRUE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    return (w && w->minimized) ? TRUE : FALSE;
}

// Returns whether the window was disabled before, so enabling a disabled window gives TRUE. If the
// state does not change, no message is sent.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = FindWindow(hwnd);
    if (!w) return FALSE;
    BOOL was_disabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (static_cast<bool>(enable) == !was_disabled) return was_disabled;
    win::User& u = win::user();
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        if (u.focus && win::IsDescendant(hwnd, u.focus)) {
            // Kept here because the focus becomes 0 next, and ActivateWindow could then no longer
            // save it. This is how an owner gets its focused control back after a modal dialog.
            if (!w->parent) w->saved_focus = u.focus;
            SetFocus(0);
        }
        if (u.capture && win::IsDescendant(hwnd, u.capture)) u.capture = 0;
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // Controls look different when disabled, so children are redrawn; a top-level window is not.
    if (FindWindow(hwnd) && w->parent) InvalidateRect(hwnd, nullptr, TRUE);
    return was_disabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

// For a top-level window this gives the owner, or 0 if it has none.
HWND GetParent(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return 0;
    return w->parent ? w->parent : w->owner;
}

LONG GetWindowLong(HWND hwnd, int index) {
    Window* w = FindWindow(hwnd);
    if (!w) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    return 0;
}

WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = FindWindow(hwnd);
    if (!w) return 0;
    if (index == GWW_ID) return static_cast<WORD>(w->id);
    return 0;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    return w ? w->id : 0;
}

namespace win {

// A top-level rect is the client area already, so only children lose border and scroll bar. A
// child of 100 by 50 with both gives {1, 1, 83, 49}: 82 by 48 inside. If too little is left, the
// rectangle becomes empty, never inverted.
RECT ClientArea(const Window& w) {
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    RECT r{0, 0, width, height};
    if (!w.parent) return r;
    if (w.style & WS_BORDER) r = RECT{1, 1, width - 1, height - 1};
    if (w.style & WS_VSCROLL) r.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// Adds up the offsets from the top-level window down. With frame insets of 4 and 24, a bordered
// child at (10, 20) has its client origin at (15, 45).
POINT ClientOriginInSurface(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return POINT{0, 0};
    if (!w->parent) return POINT{w->frame_insets.left, w->frame_insets.top};
    POINT p = ClientOriginInSurface(w->parent);
    RECT c = ClientArea(*w);
    return POINT{p.x + w->rect.left + c.left, p.y + w->rect.top + c.top};
}

namespace {
// Rectangles that do not meet give an empty one: spans 0 to 10 and 20 to 30 become 20 to 20.
RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}
}  // namespace

// Narrows the client by each parent in turn. Siblings that overlap the window are not cut out.
RECT VisibleClipInSurface(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return RECT{0, 0, 0, 0};
    POINT o = ClientOriginInSurface(hwnd);
    RECT c = ClientArea(*w);
    RECT mine{o.x, o.y, o.x + (c.right - c.left), o.y + (c.bottom - c.top)};
    if (!w->parent) return mine;
    return intersect(mine, VisibleClipInSurface(w->parent));
}

HDC GetWindowDCInternal(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!w) return 0;
    Window* top = FindWindow(TopLevelOf(hwnd));
    if (!w->parent) return win::CreateSurfaceDC(&top->surface, 0, 0, RECT{0, 0, top->surface.width, top->surface.height});
    POINT p = ClientOriginInSurface(w->parent);
    RECT whole{p.x + w->rect.left, p.y + w->rect.top, p.x + w->rect.right, p.y + w->rect.bottom};
    // The border and scroll bar lie outside the window's own client, so the clip is the whole
    // window within what shows of the parent's client.
    RECT clip = intersect(whole, VisibleClipInSurface(w->parent));
    // Marks the surface as changed, so that PresentPending shows what is drawn through this DC.
    top->present_pending = true;
    return win::CreateSurfaceDC(&top->surface, whole.left, whole.top, clip);
}

}  // namespace win

void GetWindowRect(HWND hwnd, RECT* rect) {
    if (!rect) return;
    *rect = RECT{0, 0, 0, 0};
    Window* w = FindWindow(hwnd);
    if (!w) return;
    if (!w->parent) {
        *rect = w->rect;
        return;
    }
    RECT p{};
    // A child's rect is relative to its parent's client, so the parent's screen corner and client
    // offset are added. With a top-level parent at (100, 50), a child at (10, 20) to (60, 40)
    // gives (110, 70) to (160, 90).
    GetWindowRect(w->parent, &p);
    Window* parent = FindWindow(w->parent);
    RECT pc = win::ClientArea(*parent);
    int ox = p.left + pc.left, oy = p.top + pc.top;
    *rect = RECT{ox + w->rect.left, oy + w->rect.top, ox + w->rect.right, oy + w->rect.bottom};
}

void GetClientRect(HWND hwnd, RECT* rect) {
    if (!rect) return;
    *rect = RECT{0, 0, 0, 0};
    Window* w = FindWindow(hwnd);
    if (!w) return;
    RECT c = win::ClientArea(*w);
    *rect = RECT{0, 0, c.right - c.left, c.bottom - c.top};
}

// For a top-level window the repaint flag is ignored, since its surface is resized and must be
// drawn anew. WM_MOVE and WM_SIZE are sent even if nothing changed.
void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    Window* w = FindWindow(hwnd);
    if (!w) return;
    win::clamp_size(w->style, width, height);
    RECT old = w->rect;
    w->rect = RECT{x, y, x + width, y + height};
    if (!w->parent) {
        w->surface.resize(width, height);
        win::TheDesktop().move_window(w->desktop_id, win::desktop_rect(w->rect));
        win::NonClientChanged(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
    } else if (repaint) {
        // The old place is redrawn by the parent, which shows again what the child covered there.
        InvalidateRect(w->parent, &old, TRUE);
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    SendMessage(hwnd, WM_MOVE, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
    RECT c{};
    GetClientRect(hwnd, &c);
    // Carries the client size, without border and scroll bar, not the width and height passed in.
    SendMessage(hwnd, WM_SIZE, 0, MAKELONG(static_cast<WORD>(c.right), static_cast<WORD>(c.bottom)));
}

// Goes through the window procedure, so a control can handle its text itself; DefWindowProc stores
// it for the others.
void SetWindowText(HWND hwnd, LPCSTR text) { SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

int GetWindowText(HWND hwnd, LPSTR buffer, int room) {
    if (!buffer || room <= 0) return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(room), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) { return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

// Moves the focus, activating the window's top-level window first if needed; 0 takes the focus
// from every window. Returns the previous focus, or 0 if that window is gone.
HWND SetFocus(HWND hwnd) {
    win::User& u = win::user();
    HWND old = u.focus;
    if (hwnd && !FindWindow(hwnd)) return 0;
    if (hwnd == old) return old;
    if (hwnd) {
        HWND top = win::TopLevelOf(hwnd);
        if (top != u.active) {
            u.focus = hwnd;  // so that activation does not move it elsewhere
            win::ActivateWindow(top);
            // A handler run by the activation moved the focus on, and that later choice stands.
            if (u.focus != hwnd) return old;
        }
    }
    // Set before WM_KILLFOCUS goes out, so GetFocus in that handler already gives the new window.
    // The handler may move the focus again, so this is checked before WM_SETFOCUS.
    u.focus = hwnd;
    if (old && FindWindow(old)) SendMessage(old, WM_KILLFOCUS, hwnd, 0);
    if (hwnd && u.focus == hwnd && FindWindow(hwnd)) {
        SendMessage(hwnd, WM_SETFOCUS, old, 0);
        win::DialogFocusChanged(hwnd);
    }
    return FindWindow(old) ? old : 0;
}

HWND GetFocus() { return win::user().focus; }
HWND GetActiveWindow() { return win::user().active; }

// Returns the previous cursor so a caller can put it back. A handle of 0 means the arrow, and any
// handle but the wait cursor is shown as the arrow.
HCURSOR SetCursor(HCURSOR cursor) {
    win::User& u = win::user();
    HCURSOR old = u.cursor;
    if (cursor == 0) cursor = win::kArrowCursor;
    u.cursor = cursor;
    if (old != cursor) {
        win::TheDesktop().set_cursor(cursor == win::kWaitCursor ? win::CursorShape::wait : win::CursorShape::arrow);
    }
    return old;
}

namespace win {
bool WaitCursorShown() { return user().cursor == kWaitCursor; }
}  // namespace win

void MessageBeep(UINT) {
    ++win::user().beeps;
    win::TheDesktop().beep();
}

int GetSystemMetrics(int index) {
    switch (index) {
        case SM_CXSCREEN: return win::TheDesktop().screen_width();
        case SM_CYSCREEN: return win::TheDesktop().screen_height();
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVTHUMB:
        // ClientArea takes this same width off a child with WS_VSCROLL, so drawing and layout
        // agree on it.
        case SM_CXHTHUMB: return 16;
        case SM_CYCAPTION: return 20;
        case SM_CXBORDER:
        case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return 4;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR: return 32;
        default: return 0;
    }
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = FindWindow(hwnd);
    if (!w) return 0;
    // The layer's own frame handling comes first; what it reports as handled does not reach the
    // cases below.
    if (LRESULT handled = 0; win::NonClientDefault(hwnd, message, wParam, lParam, handled)) return handled;
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are not part of it: 0xF063 is still SC_CLOSE,
            // 0xF060.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
                case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
                case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
                default: break;
            }
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 closes the top-level window, as its system menu's Close.
            if (wParam == VK_F1 + 3 && (lParam & (1 << 29))) {
                HWND top = win::TopLevelOf(hwnd);
                // Posted, not sent, so the key message is finished before the window can go. A
                // disabled window, such as the owner of a modal dialog, ignores the key.
                if (IsWindowEnabled(top)) PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint and EndPaint run even if there is nothing to draw, because they mark the
            // window as painted; without them it would be asked to paint again and again.
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc && w->minimized && w->class_icon) DrawIcon(dc, 0, 0, w->class_icon);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            // 0 tells the caller that the background was not erased.
            if (!w->class_brush) return 0;
            RECT r{};
            GetClientRect(hwnd, &r);
            FillRect(static_cast<HDC>(wParam), &r, w->class_brush);
            return 1;
        }
        case WM_SETTEXT: {
            LPCSTR text = reinterpret_cast<LPCSTR>(lParam);
            w->text = text ? text : "";
            if (!w->parent && w->desktop_id) win::TheDesktop().set_title(w->desktop_id, w->text);
            return TRUE;
        }
        case WM_GETTEXT: {
            LPSTR buffer = reinterpret_cast<LPSTR>(lParam);
            int room = static_cast<int>(wParam);
            if (!buffer || room <= 0) return 0;
            // Leaves room for the closing zero: with room for 5, "Caption" is copied as "Capt" and
            // 4 is returned.
            size_t n = std::min(w->text.size(), static_cast<size_t>(room - 1));
            std::memcpy(buffer, w->text.data(), n);
            buffer[n] = 0;
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
        case WM_CTLCOLOR: return win::DefaultControlColours(static_cast<HDC>(wParam), HIWORD(static_cast<DWORD>(lParam)));
        case WM_SETREDRAW:
            w->redraw = wParam != 0;
            // Changes made while redrawing was off may not have been shown, so the whole window is
            // drawn again.
            if (w->redraw) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_SETFONT:
            w->font = static_cast<HFONT>(wParam);
            // The low word of lParam says whether to redraw at once with the new font.
            if (LOWORD(static_cast<DWORD>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return w->font;
        case WM_QUERYDRAGICON: return w->class_icon;
        default: return 0;
    }
}
