// The desktop of zepko-drive and of the tests: windows in memory, events
// queued by the driver, a virtual clock. When the program waits for input
// with nothing queued, the idle hook runs (the driver reads its next
// command there); it may queue events.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop.h"

namespace front {

class HeadlessDesktop : public win::Desktop {
public:
    struct Window {
        std::string title;
        win::DesktopRect rect;
        bool visible = false, minimized = false, has_icon = false;
        std::vector<uint32_t> pixels;  // as last presented
        int width = 0, height = 0;
    };

    HeadlessDesktop(int width, int height) : width_(width), height_(height) {}

    void set_idle_hook(std::function<void()> hook) { idle_ = std::move(hook); }
    void queue(const win::DesktopEvent& event) { events_.push_back(event); }
    bool has_events() const { return !events_.empty(); }

    const Window* window(uint32_t id) const;
    const std::map<uint32_t, Window>& windows() const { return windows_; }
    int beeps() const { return beeps_; }
    win::CursorShape cursor() const { return cursor_; }
    int waits() const { return waits_; }  // how often the program waited with nothing queued
    // Lets time pass on the virtual clock (the driver does between commands,
    // as a user takes time between actions).
    void advance_clock(uint64_t ms) { clock_ms_ += ms; }

    int screen_width() override { return width_; }
    int screen_height() override { return height_; }
    uint32_t create_window(const std::string& title, const win::DesktopRect& rect) override;
    void set_title(uint32_t window, const std::string& title) override;
    void set_icon(uint32_t window, const uint32_t* pixels, const uint8_t* mask) override;
    void show_window(uint32_t window, bool visible, bool minimized) override;
    void move_window(uint32_t window, const win::DesktopRect& rect) override;
    void destroy_window(uint32_t window) override;
    void present(uint32_t window, const uint32_t* pixels, int width, int height) override;
    bool wait_event(win::DesktopEvent& event, int timeout_ms) override;
    void set_clipboard_text(const std::string& text) override { clipboard_ = text; }
    const std::string& clipboard() const { return clipboard_; }  // UTF-8, empty until something was copied
    void set_cursor(win::CursorShape shape) override { cursor_ = shape; }
    void beep() override { ++beeps_; }
    uint64_t now_ms() override { return clock_ms_; }

private:
    int width_, height_;
    std::map<uint32_t, Window> windows_;
    uint32_t next_id_ = 1;
    std::deque<win::DesktopEvent> events_;
    std::function<void()> idle_;
    uint64_t clock_ms_ = 0;
    int beeps_ = 0, waits_ = 0;
    win::CursorShape cursor_ = win::CursorShape::arrow;
    std::string clipboard_;
};

}  // namespace front
