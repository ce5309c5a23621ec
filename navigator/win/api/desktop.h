// The seam between the Windows 3.x layer and what shows its windows (SDL2
// windows on a real desktop, the headless driver, the tests). The layer calls
// these; the program never sees them. Pixels are 32-bit 0x00RRGGBB, in the
// layer's own coordinates (96 DPI); a front end on a high-DPI desktop scales
// whole windows.
#pragma once
#include <cstdint>
#include <string>

namespace win {

struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;
};

enum class CursorShape { arrow, wait };

struct DesktopEvent {
    enum class Kind {
        none, mouse_down, mouse_up, mouse_move, wheel, key_down, key_up, text, close, expose, restored, raise
    };
    Kind kind = Kind::none;
    uint32_t window = 0;  // the front end's id of the top-level window
    int x = 0, y = 0;     // mouse position in the window's own pixels
    int button = 0;       // 1 left, 2 middle, 3 right
    int virtual_key = 0;  // VK_ code for key_down and key_up
    bool shift = false, control = false, alt = false;
    unsigned char character = 0;  // a CP437 character for text
    int notches = 0;              // wheel: notches turned, positive away from the user (up)
    // restored: the host restored a window that the layer keeps as an icon
    // (from a taskbar, say); the layer restores it and it paints itself.
    // raise (no window): the program is asked to come to the front (it was
    // started again); the layer activates the window the user works in,
    // which the desktop then raises with the keyboard.
    // Keys: key_down and key_up for every key, with its VK_ code (letters
    // 'A' to 'Z', digits '0' to '9'); text for the character a key types
    // (printable ones, space included), never while Alt or Ctrl is held: with
    // Alt the layer makes the WM_SYSCHAR of a mnemonic from the key_down.
};

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual int screen_width() = 0;  // in the layer's pixels
    virtual int screen_height() = 0;

    // Top-level windows. A window shown minimised is an icon of the host (or,
    // where the host has no icons, not shown at all); never a blank area.
    // The icon is 32 x 32 pixels, 0 meaning transparent
    // where the mask says so (mask: 1 = opaque).
    virtual uint32_t create_window(const std::string& title, const DesktopRect& rect) = 0;
    // Tells that a window just made, not yet shown, is owned by another (a
    // dialog or message box of it), so that the desktop can show it as that
    // window's dialog. A front end without such a notion leaves it out.
    virtual void set_owner(uint32_t /*window*/, uint32_t /*owner*/) {}
    virtual void set_title(uint32_t window, const std::string& title) = 0;
    virtual void set_icon(uint32_t window, const uint32_t* pixels, const uint8_t* mask) = 0;
    virtual void show_window(uint32_t window, bool visible, bool minimized) = 0;
    virtual void move_window(uint32_t window, const DesktopRect& rect) = 0;
    virtual void destroy_window(uint32_t window) = 0;
    // Brings a window to the front and gives it the keyboard. USER calls it
    // whenever it activates a top-level window: when one is shown, clicked
    // or focused, when the active one is hidden or destroyed (a dialog that
    // ends) and the next one takes over, and when a click on a window that a
    // modal dialog keeps disabled brings that dialog up. A front end leaves
    // minimised windows as they are; one without stacking may leave it out.
    virtual void raise_window(uint32_t) {}

    // Whether the desktop draws the frames and captions of the windows (the
    // host's window manager does). A desktop that answers false is the
    // layer's own Windows screen: USER draws the non-client areas, the
    // system menu and the move outline itself, and the rectangles it hands
    // over are whole windows (frame and caption included), or the icon of a
    // minimised one; present() then gets the whole window's pixels.
    virtual bool draws_frames() { return true; }
    // The outline a window being moved shows, on the screen; null hides it.
    virtual void show_outline(const DesktopRect*) {}

    // The whole window's pixels, width * height of them.
    virtual void present(uint32_t window, const uint32_t* pixels, int width, int height) = 0;

    // Puts UTF-8 text on the desktop's clipboard (Ctrl+C in a list box).
    virtual void set_clipboard_text(const std::string&) {}

    // Waits up to timeout_ms (negative: without limit) for the next event.
    virtual bool wait_event(DesktopEvent& event, int timeout_ms) = 0;

    virtual void set_cursor(CursorShape shape) = 0;
    virtual void beep() = 0;
    virtual uint64_t now_ms() = 0;
};

}  // namespace win
