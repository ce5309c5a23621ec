// zepko-drive's side of the headless desktop: reads a command whenever the
// program waits for input with nothing queued, answers it from what the
// layer shows (inspect.h), or turns it into desktop events, so that every
// action goes through the same USER code a user's input goes through.
#pragma once
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "drive_commands.h"
#include "headless_desktop.h"
#include "inspect.h"
#include "windows.h"

namespace front {

class DriveSession {
public:
    // screen_window: on the layer's own Windows screen, the desktop's one
    // window that shows it (0: each top-level window is a desktop window).
    DriveSession(HeadlessDesktop& desktop, std::istream& in, std::ostream& out, uint32_t screen_window = 0);

    // The desktop's idle hook.
    void idle();
    // What the task writes to standard output, passed on as {"stdout": ...}.
    void program_output(const char* text, size_t size);
    // The task has ended.
    void finish(int exit_code);

private:
    // Carries out one command: true when it queued events for the program.
    // Each command has a helper of its own below, with the same answer.
    bool run(const Command& command);

    // The window a command acts on: the active top-level window, the desktop
    // window its events go to, and where its client area and its surface
    // sit in that desktop window.
    struct Target {
        HWND top = 0;
        uint32_t window = 0;
        POINT client{0, 0};
        POINT surface{0, 0};
    };
    // False when no window is active.
    bool target(Target& t);
    bool answer_windows();
    bool answer_controls(const Target& t);
    bool answer_items(const Target& t, const Command& c);
    bool select_item(const Target& t, const Command& c);
    bool click_control(const Target& t, const Command& c);
    bool type_text(const Target& t, const Command& c);
    bool press_keys(const Target& t, const Command& c);
    bool turn_wheel(const Target& t, const Command& c);
    bool close_window(const Target& t);
    bool take_screenshot(const Target& t, const Command& c);

    void answer(const std::string& json);
    void error(const std::string& message);
    void end_of_input();

    HWND active_window();
    uint32_t desktop_id(HWND top);
    HWND control(HWND top, int id, const char* class_name);
    // The list box id of top and its items; 0 (failure_ says why) when there is none.
    HWND list_box(HWND top, int id, std::vector<win::ListItemInfo>& items, int& selected, int& top_index);
    void queue_click(uint32_t window, int x, int y, int button);
    void queue_stroke(uint32_t window, const KeyStroke& stroke);

    HeadlessDesktop& desktop_;
    std::istream& in_;
    std::ostream& out_;
    bool ack_pending_ = false;
    bool input_ended_ = false;
    int end_rounds_ = 0;
    std::string failure_;  // why the last lookup failed
    uint32_t screen_window_ = 0;
};

}  // namespace front
