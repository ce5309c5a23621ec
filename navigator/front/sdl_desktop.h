// The desktop of zepko: each top-level window of the layer is an SDL window
// (the window manager draws its frame and caption), its pixels shown through
// a streaming texture and scaled as a whole on a high-DPI screen.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop.h"
#include "sdl_handles.h"

namespace front {

class SdlDesktop : public win::Desktop {
public:
    // Starts SDL's video on the first of drivers ("x11,wayland") that opens
    // a display, unless SDL_VIDEODRIVER chooses; throws SdlError when there
    // is no usable display.
    explicit SdlDesktop(const std::string& drivers);
    ~SdlDesktop() override;

    double scale() const { return scale_; }
    // Sets the scale instead of the display's (the layer's own screen is
    // scaled by a whole factor of its own). Before the first window.
    void set_scale(double scale);
    // Brings the window the program has active to the front, as a second
    // start of the program asks; may be called from any thread.
    void request_raise();

    int screen_width() override;
    int screen_height() override;
    uint32_t create_window(const std::string& title, const win::DesktopRect& rect) override;
    void set_owner(uint32_t window, uint32_t owner) override;
    void set_title(uint32_t window, const std::string& title) override;
    void set_icon(uint32_t window, const uint32_t* pixels, const uint8_t* mask) override;
    void show_window(uint32_t window, bool visible, bool minimized) override;
    void move_window(uint32_t window, const win::DesktopRect& rect) override;
    void destroy_window(uint32_t window) override;
    void raise_window(uint32_t window) override;
    void present(uint32_t window, const uint32_t* pixels, int width, int height) override;
    bool wait_event(win::DesktopEvent& event, int timeout_ms) override;
    void set_clipboard_text(const std::string& text) override;
    void set_cursor(win::CursorShape shape) override;
    void beep() override;
    uint64_t now_ms() override;

private:
    struct Window {
        SdlWindow window;
        SdlRenderer renderer;
        SdlTexture texture;
        int texture_w = 0, texture_h = 0;
        std::vector<uint32_t> pixels;  // as last presented, for exposes
        int width = 0, height = 0;
        bool shown = false, minimized = false;  // as the layer last asked
    };

    Window* find(uint32_t id);
    uint32_t id_of(uint32_t sdl_window_id) const;
    void render(Window& w);
    // Turns an SDL event into the layer's events (none, one or several).
    void translate(const SDL_Event& e);
    void mouse_position(uint32_t id, int x, int y, int& lx, int& ly);

    double scale_ = 1.0;
    SDL_Rect display_{0, 0, 1024, 768};
    std::map<uint32_t, Window> windows_;
    uint32_t next_id_ = 1;
    std::deque<win::DesktopEvent> pending_;
    SdlCursor arrow_, wait_;
    uint32_t audio_ = 0;
    bool audio_tried_ = false;
    uint32_t active_ = 0;  // the window raised last, while it is shown
    uint32_t raise_event_ = 0;  // SDL's event type of request_raise
    uint64_t start_ms_ = 0;
};

// The scale for a display: ZEPKO_SCALE when set (a number from 1 to 8),
// otherwise the display's DPI over 96 in steps of a quarter, at least 1.
double ChooseScale(const char* setting, float display_dpi);

// The smallest screen Windows 3.x ran on (VGA). The program lays its windows
// out within the screen it is told of, so a scale that leaves at least this
// much keeps every window of it inside the real screen.
constexpr int kSmallestScreenWidth = 640, kSmallestScreenHeight = 480;

// The largest scale, up to the one asked for, that leaves the layer a screen
// of at least 640 x 480 on a screen of the given size: the one asked for
// when it fits, else the largest quarter step that does, and never below 1.
double FitScale(double scale, int screen_width, int screen_height);

// The VK code of an SDL key, 0 for keys the layer has no use for.
int VirtualKeyOf(SDL_Keycode key);

}  // namespace front
