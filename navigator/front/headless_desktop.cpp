/*
 * Stands in for a real screen: windows are records in a map, and events wait in a queue that
 * wait_event hands out from the front. Calls that name an id not in the map change nothing, so a
 * late call for a destroyed window does no harm. Control reaches the driver only through the idle
 * hook inside wait_event.
 */
#include "headless_desktop.h"

namespace front {

const HeadlessDesktop::Window* HeadlessDesktop::window(uint32_t id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

uint32_t HeadlessDesktop::create_window(const std::string& title, const win::DesktopRect& rect) {
    // Ids count up and are not handed out again after a destroy, so an old id cannot reach a newer
    // window.
    const uint32_t id = next_id_++;
    windows_[id] = Window{title, rect, false, false, false, {}, 0, 0};
    return id;
}

void HeadlessDesktop::set_title(uint32_t window, const std::string& title) {
    if (auto it = windows_.find(window); it != windows_.end()) it->second.title = title;
}

void HeadlessDesktop::set_icon(uint32_t window, const uint32_t* pixels, const uint8_t*) {
    if (auto it = windows_.find(window); it != windows_.end()) it->second.has_icon = pixels != nullptr;
}

void HeadlessDesktop::show_window(uint32_t window, bool visible, bool minimized) {
    if (auto it = windows_.find(window); it != windows_.end()) {
        it->second.visible = visible;
        it->second.minimized = minimized;
    }
}

void HeadlessDesktop::move_window(uint32_t window, const win::DesktopRect& rect) {
    if (auto it = windows_.find(window); it != windows_.end()) it->second.rect = rect;
}

void HeadlessDesktop::destroy_window(uint32_t window) {
    windows_.erase(window);
    // Events for a window that is gone would reach nobody.
    std::erase_if(events_, [&](const win::DesktopEvent& e) { return e.window == window; });
}

void HeadlessDesktop::present(uint32_t window, const uint32_t* pixels, int width, int height) {
    auto it = windows_.find(window);
    if (it == windows_.end() || !pixels || width <= 0 || height <= 0) return;
    // The pixels are copied, row after row without padding, so the caller's buffer need not
    // outlive the call.
    it->second.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
    it->second.width = width;
    it->second.height = height;
}

bool HeadlessDesktop::wait_event(win::DesktopEvent& event, int timeout_ms) {
    // A poll (timeout 0) is not a wait: the driver is asked only when the
    // program would block.
    if (events_.empty() && timeout_ms != 0 && idle_) {
        ++waits_;
        idle_();
    }
    // Checked again because the hook may have queued nothing.
    if (events_.empty()) {
        // A negative timeout has no length to add to the clock.
        if (timeout_ms > 0) clock_ms_ += static_cast<uint64_t>(timeout_ms);
        return false;
    }
    event = events_.front();
    events_.pop_front();
    ++clock_ms_;  // each event takes a moment of the virtual clock
    return true;
}

}  // namespace front
