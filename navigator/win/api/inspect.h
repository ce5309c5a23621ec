// Inside the layer: what the drivers and the tests may read of the layer's
// state (never used by the program).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "windows.h"

namespace win {

struct WindowInfo {
    HWND hwnd = 0;
    std::string class_name;  // "MainClass", "dialog", "messagebox", ...
    std::string caption;     // bytes as the program set them
    bool visible = false, enabled = false, minimized = false;
    RECT rect{};             // screen coordinates
    uint32_t desktop_id = 0; // the front end's window id, 0 when none
    RECT frame{};            // the whole window on the screen (the client area
                             // where the desktop draws frames; a minimised
                             // window's icon on the layer's own screen)
};

struct ControlInfo {
    HWND hwnd = 0;
    int id = 0;
    std::string class_name;  // "button", "edit", "static", "listbox"
    std::string text;
    DWORD style = 0;
    bool checked = false, focus = false, enabled = false;
    RECT rect{};             // client coordinates of the parent
};

struct ListItemInfo {
    std::string text;
    DWORD data = 0;
};

std::vector<WindowInfo> TopLevelWindows();  // topmost first
HWND ActiveWindow();                       // the window that has the keyboard
std::vector<ControlInfo> ChildControls(HWND parent);
bool ListBoxItems(HWND listbox, std::vector<ListItemInfo>& items, int& selected, int& top);
// Scrolls item index of a list box into view, as a user would with its
// scroll bar (no notification), and gives a point on it in the client pixels
// of its top-level window, where a click selects it. False for a bad index.
bool ListBoxItemPoint(HWND listbox, int index, POINT& point);
// A control's rectangle in the client pixels of its top-level window.
RECT ControlRectInTopLevel(HWND control);
int BeepCount();
// GDI objects made and not yet deleted: brushes, pens, fonts and device
// contexts (stock objects are not counted), so that tests can see a leak.
size_t GdiObjectCount();
bool WaitCursorShown();  // the hourglass is up

struct ResourceEntry;
// The icon a name reaches in a program's resources, decoded as LoadIcon
// decodes it: 32 x 32 pixels of 0x00RRGGBB and a mask (1 = opaque). False
// when the name reaches none. Needs no running task (for tools that draw
// the program's icon at build time).
bool ResourceIcon(const ResourceEntry* resources, const char* name, uint32_t pixels[32 * 32], uint8_t mask[32 * 32]);

}  // namespace win
