// The layer's own Windows 3.1 screen: a desktop that shows every top-level
// window of the layer on one screen surface, and hands that surface to a
// host desktop as its one window (an SDL2 window, the headless driver's
// screen, a test's). The layer draws the frames, captions and menus into the
// windows' pixels (draws_frames() is false); this composes them, bottom to
// top, over the desktop's colour with the icons of minimised windows and
// their captions, and the outline of a window being moved. Only what changed
// is composed again: a window that moves shows what it uncovers, and
// nothing of it is painted again.
//
// The host's mouse events, in screen pixels, go to the window under the
// mouse (in that window's own pixels), or while a button is held to the
// window it was pressed on; the wheel to the window under the mouse; keys go
// on as they come; the host window's close is the topmost window's. A
// request to come to the front raises the screen on the host and goes on to
// the layer, which activates its window there. The clipboard is the host's;
// every window shows on the one screen, so owners mean nothing to it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desktop.h"
#include "surface.h"
#include "windows.h"

namespace win {

class ScreenDesktop : public Desktop {
public:
    ScreenDesktop(Desktop& host, int width, int height);
    ~ScreenDesktop() override;

    uint32_t host_window() const { return host_id_; }
    const Surface& screen() const { return screen_; }
    // Composes what changed and shows it on the host (also done before
    // every wait for events).
    void flush();
    // Composes the whole screen again (the host showed it anew).
    void damage_all();
    // Pixels composed since the last call (for the tests and the figures).
    size_t take_composed() {
        size_t n = composed_;
        composed_ = 0;
        return n;
    }

    int screen_width() override { return screen_.width; }
    int screen_height() override { return screen_.height; }
    uint32_t create_window(const std::string& title, const DesktopRect& rect) override;
    void set_owner(uint32_t, uint32_t) override {}
    void set_title(uint32_t window, const std::string& title) override;
    void set_icon(uint32_t window, const uint32_t* pixels, const uint8_t* mask) override;
    void show_window(uint32_t window, bool visible, bool minimized) override;
    void move_window(uint32_t window, const DesktopRect& rect) override;
    void destroy_window(uint32_t window) override;
    void raise_window(uint32_t window) override;
    void present(uint32_t window, const uint32_t* pixels, int width, int height) override;
    void set_clipboard_text(const std::string& text) override { host_.set_clipboard_text(text); }
    bool wait_event(DesktopEvent& event, int timeout_ms) override;
    void set_cursor(CursorShape shape) override { host_.set_cursor(shape); }
    void beep() override { host_.beep(); }
    uint64_t now_ms() override { return host_.now_ms(); }
    bool draws_frames() override { return false; }
    void show_outline(const DesktopRect* rect) override;

private:
    struct Shown {
        std::string title;
        int title_width = 0;  // of the caption under the icon, with its margin
        RECT rect{};  // the whole window, or the icon, on the screen
        bool visible = false, minimized = false, has_icon = false;
        std::vector<uint32_t> icon, pixels;
        std::vector<uint8_t> mask;
        int width = 0, height = 0;
    };

    // The icon with its caption below it: where it shows.
    RECT icon_area(const Shown& s) const;
    RECT area(const Shown& s) const;  // what the window takes on the screen
    void damage(const RECT& r);
    void compose(const RECT& r);
    void draw_icon(const Shown& s, bool active, const RECT& clip);
    void draw_outline(const RECT& clip);
    // The window under a screen point (0 when the desktop is there), and the
    // point in its own pixels.
    uint32_t window_at(POINT p) const;
    bool translate(DesktopEvent& e);

    Desktop& host_;
    uint32_t host_id_ = 0;
    Surface screen_;
    std::map<uint32_t, Shown> windows_;
    std::vector<uint32_t> z_;  // topmost first
    uint32_t next_id_ = 1;
    std::vector<RECT> dirty_;
    bool outline_shown_ = false;
    RECT outline_{};
    uint32_t grab_ = 0;  // the window a held button was pressed on
    int buttons_ = 0;
    size_t composed_ = 0;
};

}  // namespace win
