/*
 * Drives a program on a headless desktop by commands from a stream and answers in JSON, one object
 * a line. The work happens in idle, which reads commands while the program waits for input.
 * Questions are answered at once and reading goes on; actions queue desktop events and return to
 * the program, and their answer follows at the next idle, or in finish if the program ends first.
 * ack_pending_ carries that debt from one call to the next, and failure_ carries the reason from a
 * failed lookup to the method that reports it. Once the input has ended, each idle tries to close
 * one more window until the program ends or the rounds run out.
 */
#include "drive_session.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "inspect.h"
#include "json.h"
#include "png_writer.h"
#include "task.h"

namespace front {

namespace {

// After the input ends, the driver closes the program's windows (and answers
// its message boxes with their default button) this many times before it
// stops the task.
constexpr int kEndOfInputRounds = 8;

// How long the virtual clock moves between two commands: longer than a
// double click, so that two clicks of two commands are two single clicks.
constexpr uint64_t kCommandPauseMs = 1000;

// The four edges as a JSON array, in the order left, top, right, bottom; not a width and height.
std::string Rect(const RECT& r) {
    std::ostringstream s;
    s << "[" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "]";
    return s.str();
}

const char* Bool(bool b) { return b ? "true" : "false"; }

// Control ids are 16-bit; 0xFFFF (labels, frames) reads as -1.
int ShownId(int id) { return static_cast<int16_t>(static_cast<uint16_t>(id)); }

// Compares the low 16 bits only, so -1 from a command line finds a control whose id reads 0xFFFF:
// both give 65535.
bool SameId(int a, int b) { return (a & 0xFFFF) == (b & 0xFFFF); }

}  // namespace

// The streams are held by reference and must outlive the session. A screen_window other than 0
// means that one desktop window shows the whole screen and takes the events of all program
// windows; with 0 each window gets its own.
DriveSession::DriveSession(HeadlessDesktop& desktop, std::istream& in, std::ostream& out, uint32_t screen_window)
    : desktop_(desktop), in_(in), out_(out), screen_window_(screen_window) {}

// Flushed at every line, since whoever reads the other end may wait for this answer before sending
// the next command.
void DriveSession::answer(const std::string& json) { out_ << json << '\n' << std::flush; }

void DriveSession::error(const std::string& message) { answer("{\"error\": " + JsonText(message) + "}"); }

// The program's text is in CP437 and not in UTF-8 like the driver's own messages. This line is
// written at once, so it can come between a command and its answer; a reader has to tell lines
// apart by their key.
void DriveSession::program_output(const char* text, size_t size) {
    answer("{\"stdout\": " + JsonCp437(std::string_view(text, size)) + "}");
}

// An action such as close may end the program before it waits again. Its answer is still owed then
// and goes out before the exit line.
void DriveSession::finish(int exit_code) {
    if (ack_pending_) answer("{\"ok\": true}");
    ack_pending_ = false;
    answer("{\"exit\": " + std::to_string(exit_code) + "}");
}

// Returns after the first action it starts, as the queued events are handled only when the program
// runs again. Questions, errors and blank lines stay in the loop.
void DriveSession::idle() {
    // An action is answered once the program has taken its events in and
    // waits again, so that the next command sees what the action did.
    if (ack_pending_) {
        answer("{\"ok\": true}");
        ack_pending_ = false;
    }
    if (input_ended_) {
        end_of_input();
        return;
    }
    std::string line;
    bool too_long = false;
    while (ReadCommandLine(in_, line, too_long)) {
        // The clock moves for every line read, also for blank, refused and question lines, so the
        // pause between two actions is at least kCommandPauseMs.
        desktop_.advance_clock(kCommandPauseMs);
        if (too_long) {
            error("the command is longer than " + std::to_string(kMaxCommandBytes) + " bytes: refused");
            continue;
        }
        Command command;
        std::string why;
        if (!ParseCommand(line, command, why)) {
            error(why);
            continue;
        }
        // Blank lines and comments get no answer at all, so answers cannot be matched to lines by
        // counting lines.
        if (command.kind == Command::Kind::none) continue;
        if (run(command)) {
            ack_pending_ = true;
            return;
        }
    }
    // Remembered so that later calls go straight to end_of_input and do not read the stream again.
    input_ended_ = true;
    end_of_input();
}

// Makes one attempt per idle, so that the program can react, for instance with a message box
// asking whether to save, before the next. The counter is raised first: calls 1 to 8 queue
// something, and the ninth gives up.
void DriveSession::end_of_input() {
    if (++end_rounds_ > kEndOfInputRounds) {
        error("the input ended and the program did not end: stopped");
        throw win::TaskExit{1};
    }
    const HWND top = active_window();
    // The same choice of window as in target: the screen's window if there is one, else the
    // window's own.
    const uint32_t id = !top ? 0 : screen_window_ ? screen_window_ : desktop_id(top);
    if (!id) {
        error("the input ended with no window to close: stopped");
        throw win::TaskExit{1};
    }
    bool message_box = false;
    for (const win::WindowInfo& w : win::TopLevelWindows())
        if (w.hwnd == top) message_box = w.class_name == "messagebox";
    if (message_box) {
        KeyStroke enter;
        // The result needs no check, as Enter is a name that ParseKeyName knows.
        ParseKeyName("Enter", enter);
        queue_stroke(id, enter);
    } else {
        win::DesktopEvent close;
        close.kind = win::DesktopEvent::Kind::close;
        close.window = id;
        desktop_.queue(close);
    }
}

// Without an active window, takes the first top-level window that could get input. The test for
// enabled passes over a window that is disabled while its dialog is open. Gives 0 if none fits.
HWND DriveSession::active_window() {
    if (HWND active = win::ActiveWindow()) return active;
    for (const win::WindowInfo& w : win::TopLevelWindows())
        if (w.visible && !w.minimized && w.enabled) return w.hwnd;
    return 0;
}

// Gives 0 for a window not in the list, which the callers treat as having no window.
uint32_t DriveSession::desktop_id(HWND top) {
    for (const win::WindowInfo& w : win::TopLevelWindows())
        if (w.hwnd == top) return w.desktop_id;
    return 0;
}

// Finds a child of top by id. A null class_name accepts any class. On failure it returns 0 and
// leaves the reason in failure_ for the caller to report. The first child with the id decides: if
// its class is wrong, later children with the same id are not tried.
HWND DriveSession::control(HWND top, int id, const char* class_name) {
    for (const win::ControlInfo& c : win::ChildControls(top)) {
        if (!SameId(c.id, id)) continue;
        if (class_name && c.class_name != class_name) {
            // Picks the article for the message, as in "control 6 is a button, not an edit"
            // against "not a listbox".
            const bool vowel = std::string_view("aeiou").find(class_name[0]) != std::string_view::npos;
            failure_ = "control " + std::to_string(ShownId(id)) + " is a " + c.class_name + ", not " +
                       (vowel ? "an " : "a ") + class_name;
            return 0;
        }
        return c.hwnd;
    }
    failure_ = "the active window has no control " + std::to_string(ShownId(id));
    return 0;
}

// Like control, but also reads the list's contents. Both ways to fail return 0 with failure_ set,
// so callers need only one check.
HWND DriveSession::list_box(HWND top, int id, std::vector<win::ListItemInfo>& items, int& selected, int& top_index) {
    const HWND list = control(top, id, "listbox");
    if (list && !win::ListBoxItems(list, items, selected, top_index)) {
        failure_ = "cannot read list box " + std::to_string(id);
        return 0;
    }
    return list;
}

// Coordinates are pixels of the desktop window given. The move comes first so that the pointer is
// already there when the button goes down, and it is queued before button is filled in, as no
// button is held yet.
void DriveSession::queue_click(uint32_t window, int x, int y, int button) {
    using Kind = win::DesktopEvent::Kind;
    win::DesktopEvent e;
    e.window = window;
    e.x = x;
    e.y = y;
    e.kind = Kind::mouse_move;
    desktop_.queue(e);
    e.button = button;
    e.kind = Kind::mouse_down;
    desktop_.queue(e);
    e.kind = Kind::mouse_up;
    desktop_.queue(e);
}

// Queues key down, text, key up, in that order, leaving out what does not apply. A capital A gives
// all three; Enter gives only down and up, as its character 0x0D is below 0x20; a character
// without a key gives only the text.
void DriveSession::queue_stroke(uint32_t window, const KeyStroke& k) {
    using Kind = win::DesktopEvent::Kind;
    win::DesktopEvent e;
    e.window = window;
    e.virtual_key = k.virtual_key;
    e.shift = k.shift;
    e.control = k.control;
    e.alt = k.alt;
    if (k.virtual_key) {
        e.kind = Kind::key_down;
        desktop_.queue(e);
    }
    // As from a real keyboard: printable characters also come as text; the
    // control keys and the Alt and Ctrl combinations do not.
    if (k.character >= 0x20 && !k.alt && !k.control) {
        win::DesktopEvent t = e;
        t.kind = Kind::text;
        t.character = k.character;
        desktop_.queue(t);
    }
    if (k.virtual_key) {
        e.kind = Kind::key_up;
        desktop_.queue(e);
    }
}

// Returns true if the action has been handed to the program and idle owes the answer, false if the
// answer or an error has already been written. A new command must keep to this, or it would be
// answered twice or not at all.
bool DriveSession::run(const Command& c) {
    using K = Command::Kind;
    // What needs no window.
    switch (c.kind) {
    case K::windows: return answer_windows();
    case K::beeps: answer("{\"beeps\": " + std::to_string(win::BeepCount()) + "}"); return false;
    case K::cursor: answer(std::string("{\"cursor\": \"") + (win::WaitCursorShown() ? "wait" : "arrow") + "\"}"); return false;
    case K::clipboard: answer("{\"clipboard\": " + JsonText(desktop_.clipboard()) + "}"); return false;
    default: break;
    }
    // The questions above work even when no window is active; everything below needs one.
    Target t;
    if (!target(t)) {
        error("no active window");
        return false;
    }
    switch (c.kind) {
    case K::controls: return answer_controls(t);
    case K::items: return answer_items(t, c);
    case K::select: return select_item(t, c);
    case K::click: return click_control(t, c);
    case K::type: return type_text(t, c);
    case K::key: return press_keys(t, c);
    // The command counts from the corner of the client area. With the client area at 100, 50 on
    // the screen, "mouse left 10 20" clicks at 110, 70.
    case K::mouse: queue_click(t.window, t.client.x + c.x, t.client.y + c.y, c.button); return true;
    case K::wheel: return turn_wheel(t, c);
    case K::close: return close_window(t);
    case K::screenshot: return take_screenshot(t, c);
    default: return false;
    }
}

bool DriveSession::target(Target& t) {
    t.top = active_window();
    t.window = t.top ? desktop_id(t.top) : 0;
    if (!t.top || !t.window) return false;
    // On the layer's own screen every event goes to the screen's window, at
    // screen pixels: client pixels are offset by the client area's corner,
    // pixels of the window's surface by its frame's.
    if (screen_window_) {
        t.window = screen_window_;
        for (const win::WindowInfo& w : win::TopLevelWindows()) {
            if (w.hwnd != t.top) continue;
            t.client = POINT{w.rect.left, w.rect.top};
            t.surface = POINT{w.frame.left, w.frame.top};
        }
    }
    return true;
}

// Lists hidden, disabled and minimized windows too. The keys frame and iconic appear only when one
// window shows the whole screen.
bool DriveSession::answer_windows() {
    std::string s = "{\"windows\": [";
    bool first = true;
    for (const win::WindowInfo& w : win::TopLevelWindows()) {
        s += first ? "" : ", ";
        first = false;
        s += "{\"hwnd\": " + std::to_string(w.hwnd) + ", \"class\": " + JsonCp437(w.class_name) +
             ", \"caption\": " + JsonCp437(w.caption) + ", \"visible\": " + Bool(w.visible) +
             ", \"enabled\": " + Bool(w.enabled) + ", \"minimized\": " + Bool(w.minimized) +
             ", \"rect\": " + Rect(w.rect) +
             (screen_window_ ? ", \"frame\": " + Rect(w.frame) + ", \"iconic\": " + Bool(w.minimized) : "") + "}";
    }
    answer(s + "]}");
    return false;
}

// Ids are shown signed, in the form the commands take them: a label listed as -1 can be addressed
// as -1, though control then finds the first child with that id.
bool DriveSession::answer_controls(const Target& t) {
    std::string caption;
    for (const win::WindowInfo& w : win::TopLevelWindows())
        if (w.hwnd == t.top) caption = w.caption;
    std::string s = "{\"caption\": " + JsonCp437(caption) + ", \"controls\": [";
    bool first = true;
    for (const win::ControlInfo& ctl : win::ChildControls(t.top)) {
        s += first ? "" : ", ";
        first = false;
        s += "{\"id\": " + std::to_string(ShownId(ctl.id)) + ", \"class\": " + JsonCp437(ctl.class_name) +
             ", \"text\": " + JsonCp437(ctl.text) + ", \"style\": " + std::to_string(ctl.style) +
             ", \"checked\": " + Bool(ctl.checked) + ", \"focus\": " + Bool(ctl.focus) +
             ", \"enabled\": " + Bool(ctl.enabled) + ", \"rect\": " + Rect(ctl.rect) + "}";
    }
    answer(s + "]}");
    return false;
}

// The items are listed from 0 in list order, so the place of an item in the array is the index
// that select takes.
bool DriveSession::answer_items(const Target& t, const Command& c) {
    std::vector<win::ListItemInfo> items;
    int selected = -1, top_index = 0;
    if (!list_box(t.top, c.id, items, selected, top_index)) {
        error(failure_);
        return false;
    }
    std::string s = "{\"id\": " + std::to_string(ShownId(c.id)) + ", \"count\": " + std::to_string(items.size()) +
                    ", \"selected\": " + std::to_string(selected) + ", \"top\": " + std::to_string(top_index) +
                    ", \"items\": [";
    for (size_t i = 0; i < items.size(); ++i)
        s += (i ? ", " : "") + std::string("{\"text\": ") + JsonCp437(items[i].text) +
             ", \"data\": " + std::to_string(items[i].data) + "}";
    answer(s + "]}");
    return false;
}

// Selects by a real click on the item and not by setting the selection, so the program is told as
// it would be by a user with a mouse.
bool DriveSession::select_item(const Target& t, const Command& c) {
    std::vector<win::ListItemInfo> items;
    int selected = -1, top_index = 0;
    const HWND list = list_box(t.top, c.id, items, selected, top_index);
    if (!list) {
        error(failure_);
        return false;
    }
    // Only the upper end is checked, as ParseCommand refuses negative indexes. A list of 17 items
    // takes 0 to 16, and an empty list takes none.
    if (c.index >= static_cast<int>(items.size())) {
        error("list box " + std::to_string(c.id) + " has " + std::to_string(items.size()) + " items, no item " +
              std::to_string(c.index));
        return false;
    }
    // Checked before the item's point is asked for, because that call may scroll the list and a
    // refused command should leave it as it was.
    if (!IsWindowEnabled(list)) {
        error("list box " + std::to_string(c.id) + " is disabled");
        return false;
    }
    // USER scrolls the item into view (as far as needed, as the scroll
    // bar would) and tells where it shows; the click goes there.
    POINT at{};
    if (!win::ListBoxItemPoint(list, c.index, at)) {
        error("cannot show item " + std::to_string(c.index) + " of list box " + std::to_string(c.id));
        return false;
    }
    // The point counts from the corner of the window's surface, frame included, so the offset is
    // surface and not client.
    queue_click(t.window, t.surface.x + at.x, t.surface.y + at.y, 1);
    return true;
}

// Takes a control of any class, not only buttons, and clicks the middle of its rectangle: edges 10
// and 50 give 30.
bool DriveSession::click_control(const Target& t, const Command& c) {
    const HWND button = control(t.top, c.id, nullptr);
    if (!button) {
        error(failure_);
        return false;
    }
    if (!IsWindowEnabled(button) || !IsWindowVisible(button)) {
        error("control " + std::to_string(ShownId(c.id)) + " is disabled or hidden");
        return false;
    }
    const RECT r = win::ControlRectInTopLevel(button);
    queue_click(t.window, t.surface.x + (r.left + r.right) / 2, t.surface.y + (r.top + r.bottom) / 2, 1);
    return true;
}

// The whole text is turned into strokes before anything is touched, so a text that is refused
// moves no focus and types no part of itself.
bool DriveSession::type_text(const Target& t, const Command& c) {
    const HWND edit = control(t.top, c.id, "edit");
    if (!edit) {
        error(failure_);
        return false;
    }
    if (!IsWindowEnabled(edit)) {
        error("edit control " + std::to_string(ShownId(c.id)) + " is disabled");
        return false;
    }
    std::vector<KeyStroke> strokes;
    std::string why;
    if (!StrokesForText(c.text, strokes, why)) {
        error(why);
        return false;
    }
    // The key events name only the desktop window, not the control, so the focus has to be on the
    // edit control before they arrive. Its old text is not cleared here.
    SetFocus(edit);
    for (const KeyStroke& k : strokes) queue_stroke(t.window, k);
    return true;
}

bool DriveSession::press_keys(const Target& t, const Command& c) {
    for (const std::string& name : c.keys) {
        KeyStroke k;
        // The result is not looked at because ParseCommand has already refused lines with unknown
        // key names.
        ParseKeyName(name, k);
        queue_stroke(t.window, k);
    }
    return true;
}

// Moves the pointer to the place first, then turns the wheel there. notches is set after the move
// is queued, as it belongs to the wheel event alone.
bool DriveSession::turn_wheel(const Target& t, const Command& c) {
    win::DesktopEvent e;
    e.window = t.window;
    e.x = t.client.x + c.x;
    e.y = t.client.y + c.y;
    e.kind = win::DesktopEvent::Kind::mouse_move;
    desktop_.queue(e);
    e.kind = win::DesktopEvent::Kind::wheel;
    e.notches = c.notches;
    desktop_.queue(e);
    return true;
}

// Only asks for the close. The program may put up a question or stay open, so the ok that follows
// means that it has dealt with the event, not that the window is gone.
bool DriveSession::close_window(const Target& t) {
    win::DesktopEvent e;
    e.kind = win::DesktopEvent::Kind::close;
    e.window = t.window;
    desktop_.queue(e);
    return true;
}

// Saves the pixels as they stand and queues nothing, so it answers at once. When one window shows
// the whole screen, t.window is that window and the picture is of the screen, not of the active
// window alone.
bool DriveSession::take_screenshot(const Target& t, const Command& c) {
    const HeadlessDesktop::Window* w = desktop_.window(t.window);
    if (!w || w->pixels.empty()) {
        error("the active window has not been shown yet");
        return false;
    }
    if (!WritePng(c.text, w->pixels.data(), w->width, w->height)) {
        error("cannot write " + c.text + ": " + std::strerror(errno));
        return false;
    }
    answer("{\"screenshot\": " + JsonText(c.text) + ", \"width\": " + std::to_string(w->width) +
           ", \"height\": " + std::to_string(w->height) + "}");
    return false;
}

}  // namespace front
