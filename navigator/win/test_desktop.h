// For the layer's tests: a desktop without a screen that plays a script of
// input events, records what the layer asked of it, and can be asked for the
// pixels it was last shown. When the script runs dry it calls on_idle (which
// may queue more), and reports no event once that adds nothing.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop.h"
#include "dialog_template.h"
#include "inspect.h"
#include "kernel.h"
#include "user.h"
#include "windows.h"

namespace win::test {

class TestDesktop : public Desktop {
public:
    int width = 640, height = 480;
    std::deque<DesktopEvent> script;
    std::function<void()> on_idle;
    int idle_calls = 0;
    uint64_t clock_ms = 1000;
    int beeps = 0;
    CursorShape cursor = CursorShape::arrow;
    struct Shown {
        std::string title;
        DesktopRect rect;
        bool visible = false, minimized = false, icon = false;
        uint32_t owner = 0;  // as set_owner told, before the window was shown
        bool owner_told_late = false;
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        int presents = 0;
    };
    std::map<uint32_t, Shown> windows;
    uint32_t next_id = 1;

    int screen_width() override { return width; }
    int screen_height() override { return height; }
    uint32_t create_window(const std::string& title, const DesktopRect& rect) override {
        uint32_t id = next_id++;
        Shown s;
        s.title = title;
        s.rect = rect;
        windows[id] = s;
        return id;
    }
    void set_owner(uint32_t id, uint32_t owner) override {
        windows[id].owner = owner;
        windows[id].owner_told_late = windows[id].visible;
    }
    void set_title(uint32_t id, const std::string& title) override { windows[id].title = title; }
    void set_icon(uint32_t id, const uint32_t*, const uint8_t*) override { windows[id].icon = true; }
    void show_window(uint32_t id, bool visible, bool minimized) override {
        windows[id].visible = visible;
        windows[id].minimized = minimized;
    }
    void move_window(uint32_t id, const DesktopRect& rect) override { windows[id].rect = rect; }
    void destroy_window(uint32_t id) override { windows.erase(id); }
    std::vector<uint32_t> raised;
    void raise_window(uint32_t id) override { raised.push_back(id); }
    void present(uint32_t id, const uint32_t* pixels, int w, int h) override {
        Shown& s = windows[id];
        s.pixels.assign(pixels, pixels + static_cast<size_t>(w) * h);
        s.w = w;
        s.h = h;
        ++s.presents;
    }
    bool wait_event(DesktopEvent& event, int) override {
        if (script.empty() && on_idle) {
            ++idle_calls;
            on_idle();
        }
        if (script.empty()) return false;
        event = script.front();
        script.pop_front();
        clock_ms += 10;
        return true;
    }
    std::string clipboard;
    void set_clipboard_text(const std::string& text) override { clipboard = text; }
    void set_cursor(CursorShape shape) override { cursor = shape; }
    void beep() override { ++beeps; }
    uint64_t now_ms() override { return clock_ms; }

    // Script helpers. Window 0 is the active window's desktop id.
    uint32_t active_id() {
        for (auto& w : TopLevelWindows()) {
            if (w.hwnd == ActiveWindow()) return w.desktop_id;
        }
        return 0;
    }
    void key(int vk, bool shift = false, bool alt = false, bool control = false) {
        DesktopEvent e;
        e.kind = DesktopEvent::Kind::key_down;
        e.virtual_key = vk;
        e.shift = shift;
        e.alt = alt;
        e.control = control;
        script.push_back(e);
        e.kind = DesktopEvent::Kind::key_up;
        script.push_back(e);
    }
    void type(const std::string& text) {
        for (char c : text) {
            DesktopEvent e;
            e.kind = DesktopEvent::Kind::text;
            e.character = static_cast<unsigned char>(c);
            script.push_back(e);
        }
    }
    // A press and release at (x, y) of the top-level window with that desktop
    // id (0: whichever is active when the event is played).
    void click(int x, int y, int button = 1, uint32_t window = 0) {
        for (auto kind : {DesktopEvent::Kind::mouse_down, DesktopEvent::Kind::mouse_up}) {
            DesktopEvent e;
            e.kind = kind;
            e.window = window;
            e.x = x;
            e.y = y;
            e.button = button;
            script.push_back(e);
        }
    }
    void wheel(int x, int y, int notches, uint32_t window = 0) {
        DesktopEvent e;
        e.kind = DesktopEvent::Kind::wheel;
        e.window = window;
        e.x = x;
        e.y = y;
        e.notches = notches;
        script.push_back(e);
    }
    void close(uint32_t window = 0) {
        DesktopEvent e;
        e.kind = DesktopEvent::Kind::close;
        e.window = window;
        script.push_back(e);
    }
};

// The test desktop plays events for "the active window" when their window
// is 0: this wrapper fills it in as each event is taken.
class ActiveDesktop : public TestDesktop {
public:
    bool wait_event(DesktopEvent& event, int timeout) override {
        if (!TestDesktop::wait_event(event, timeout)) return false;
        if (!event.window) event.window = active_id();
        return true;
    }
};

// Builds a Windows 3.x dialog template.
class TemplateBuilder {
public:
    TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const std::string& caption, DWORD extra_bytes = 0) {
        dword(style);
        count_at_ = bytes_.size();
        bytes_.push_back(0);
        word(x);
        word(y);
        word(cx);
        word(cy);
        bytes_.push_back(0);  // menu
        bytes_.push_back(0);  // class
        str(caption);
        (void)extra_bytes;
    }
    TemplateBuilder& font(int points, const std::string& face) {
        word(points);
        str(face);
        return *this;
    }
    TemplateBuilder& item(int x, int y, int cx, int cy, int id, DWORD style, BYTE cls, const std::string& text) {
        word(x);
        word(y);
        word(cx);
        word(cy);
        word(id);
        dword(style);
        bytes_.push_back(cls);
        str(text);
        bytes_.push_back(0);
        ++bytes_[count_at_];
        return *this;
    }
    std::vector<BYTE> bytes() const { return bytes_; }
    // The template in a movable global memory block, as the program hands it over.
    HGLOBAL block() const {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes_.size()));
        auto* p = static_cast<BYTE*>(GlobalLock(h));
        std::copy(bytes_.begin(), bytes_.end(), p);
        GlobalUnlock(h);
        return h;
    }

private:
    void word(int v) {
        bytes_.push_back(static_cast<BYTE>(v & 0xFF));
        bytes_.push_back(static_cast<BYTE>((v >> 8) & 0xFF));
    }
    void dword(DWORD v) {
        word(static_cast<int>(v & 0xFFFF));
        word(static_cast<int>(v >> 16));
    }
    void str(const std::string& s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        bytes_.push_back(0);
    }
    std::vector<BYTE> bytes_;
    size_t count_at_ = 0;
};

// One message as a dialog procedure saw it.
struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A task on the test desktop: KERNEL and USER started, no program image.
class LayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TaskStart start;
        start.program_path = "/tmp/win16-layer-test/TEST.EXE";
        start.lock_dir = "/tmp";
        KernelStart(start);
        UserStart(desktop, resources());
        seen().clear();
        handler() = nullptr;
    }
    void TearDown() override {
        UserEnd();
        KernelEnd();
        handler() = nullptr;
    }
    virtual const ResourceEntry* resources() { return nullptr; }

    // What the recording dialog procedure saw, and what it does beyond
    // recording (return value of the procedure; null: 0, and 1 for WM_INITDIALOG).
    static std::vector<Seen>& seen() {
        static std::vector<Seen> s;
        return s;
    }
    static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>& handler() {
        static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> h;
        return h;
    }
    static LRESULT Recorder(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        seen().push_back({message, wParam, lParam});
        if (handler()) return handler()(dialog, message, wParam, lParam);
        return message == WM_INITDIALOG ? 1 : 0;
    }
    std::vector<Seen> seen_of(UINT message) const {
        std::vector<Seen> out;
        for (const Seen& s : seen()) {
            if (s.message == message) out.push_back(s);
        }
        return out;
    }
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const Seen& s : seen()) {
            // Clicks and commands; the focus notifications of edits and list boxes are left out.
            if (s.message == WM_COMMAND && HIWORD(static_cast<DWORD>(s.lParam)) == BN_CLICKED) {
                out.push_back(static_cast<int16_t>(s.wParam));
            }
        }
        return out;
    }

    // Ends the active dialog from the idle callback, with the posted message
    // that lets its modal loop see the end.
    static void finish(int code) {
        HWND dialog = ActiveWindow();
        EndDialog(dialog, code);
        PostMessage(dialog, WM_NULL, 0, 0);
    }
    int focused_id() const { return static_cast<int16_t>(GetDlgCtrlID(GetFocus())); }
    // Takes in the script's events and runs what they post, as a message
    // loop would, until nothing is left.
    static void pump() {
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }

    ActiveDesktop desktop;
};

}  // namespace win::test
