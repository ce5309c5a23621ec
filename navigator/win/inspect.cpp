// What the drivers and the tests may read of USER's state.
#include "inspect.h"

#include "nonclient.h"
#include "user.h"

namespace win {

// Copies USER's live window state into info records that drivers and tests can read. Each query
// starts from a handle and looks it up with FindWindow: list entries that no longer resolve are
// skipped, and an unknown parent or control gives an empty result. The lists keep the order of
// TopLevelOrder and of the parent's children.
std::vector<WindowInfo> TopLevelWindows() {
    std::vector<WindowInfo> out;
    for (HWND h : TopLevelOrder()) {
        Window* w = FindWindow(h);
        if (!w) continue;
        WindowInfo info;
        info.hwnd = h;
        info.class_name = w->kind;
        info.caption = w->text;
        info.visible = (w->style & WS_VISIBLE) != 0;
        info.enabled = !(w->style & WS_DISABLED);
        info.minimized = w->minimized;
        info.rect = w->rect;
        info.desktop_id = w->desktop_id;
        info.frame = WindowFrame(*w);
        out.push_back(info);
    }
    return out;
}

HWND ActiveWindow() { return ActiveTopLevel(); }

std::vector<ControlInfo> ChildControls(HWND parent) {
    std::vector<ControlInfo> out;
    Window* p = FindWindow(parent);
    if (!p) return out;
    HWND focus = GetFocus();
    for (HWND c : p->children) {
        Window* w = FindWindow(c);
        if (!w) continue;
        ControlInfo info;
        info.hwnd = c;
        // Only the low 16 bits count, read as signed: an id of 0xFFFF comes out as -1.
        info.id = static_cast<int16_t>(static_cast<WORD>(w->id));
        info.class_name = w->class_name;
        info.text = w->text;
        info.style = w->style;
        // The class test comes first, so no other control is sent BM_GETCHECK.
        info.checked = w->class_name == "button" && SendMessage(c, BM_GETCHECK, 0, 0) != 0;
        info.focus = focus == c;
        info.enabled = !(w->style & WS_DISABLED);
        info.rect = w->rect;
        out.push_back(info);
    }
    return out;
}

RECT ControlRectInTopLevel(HWND control) {
    Window* w = FindWindow(control);
    // Without a parent the control is its own surface: {10, 20, 50, 60} becomes {0, 0, 40, 40}.
    if (!w || !w->parent) return w ? RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top} : RECT{};
    POINT o = ClientOriginInSurface(w->parent);
    return RECT{o.x + w->rect.left, o.y + w->rect.top, o.x + w->rect.right, o.y + w->rect.bottom};
}

int BeepCount() { return BeepCounter(); }

}  // namespace win
