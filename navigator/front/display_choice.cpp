/*
 * Turns three environment values into a list of video drivers to try and the line to print when
 * none opens. ChooseDisplay gathers the drivers, X11 first, and alongside them a record of what it
 * looked at. NoDisplayMessage reads that record and not the drivers, so a Wayland name that was
 * passed over still shows up in the line.
 */
#include "display_choice.h"

namespace front {

namespace {

bool set(const char* v) { return v && *v; }

// A value of the environment as it may stand in a message: printable ASCII,
// at most 100 characters.
std::string shown(const char* value) {
    std::string out;
    for (const char* p = value; *p && out.size() < 100; ++p) out += (*p >= 0x20 && *p < 0x7F) ? *p : '?';
    return out;
}

}  // namespace

DisplayChoice ChooseDisplay(const char* display, const char* wayland_display, const char* runtime_dir) {
    DisplayChoice c;
    auto add = [&](const char* driver, const char* variable, const char* value) {
        if (!c.drivers.empty()) {
            c.drivers += ',';
            c.tried += " or ";
        }
        c.drivers += driver;
        c.tried += std::string(variable) + "=" + shown(value);
    };
    if (set(display)) add("x11", "DISPLAY", display);
    if (set(wayland_display)) {
        if (wayland_display[0] == '/' || set(runtime_dir)) {
            add("wayland", "WAYLAND_DISPLAY", wayland_display);
        } else {
            // Only the message learns of this name: add would list wayland as a driver too.
            if (!c.tried.empty()) c.tried += " or ";
            c.tried += "WAYLAND_DISPLAY=" + shown(wayland_display) + " (XDG_RUNTIME_DIR is not set)";
        }
    }
    return c;
}

std::string NoDisplayMessage(const DisplayChoice& choice, const std::string& reason) {
    std::string line = "zepko: no X11 or Wayland display could be opened";
    if (choice.tried.empty()) return line + ": neither DISPLAY nor WAYLAND_DISPLAY names one";
    line += " at " + choice.tried;
    std::string why;
    for (char ch : reason) {
        // The reason is cut at 200 characters and loses its line breaks, which keeps the message
        // on one line.
        if (why.size() >= 200) break;
        if (ch != '\n' && ch != '\r') why += ch;
    }
    if (!why.empty()) line += " (" + why + ")";
    return line;
}

}  // namespace front
