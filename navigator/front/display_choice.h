// Which of the desktop's displays zepko tries, from its environment, and the
// line it writes when none of them can be opened.
#pragma once
#include <string>

namespace front {

struct DisplayChoice {
    // The video drivers for SDL, in the order tried ("x11", "wayland", both
    // comma-separated), empty when there is nothing to try.
    std::string drivers;
    // What was looked at, for the message: "DISPLAY=:0",
    // "WAYLAND_DISPLAY=wayland-0" or both joined by " or ".
    std::string tried;
};

// An X11 display is tried when DISPLAY is set, a Wayland display when
// WAYLAND_DISPLAY is set and the client library can find it (an absolute
// path, or a name in XDG_RUNTIME_DIR: without that folder the library only
// writes a complaint to standard error).
DisplayChoice ChooseDisplay(const char* display, const char* wayland_display, const char* runtime_dir);

// The one line on standard error when no display could be opened (without
// its line end): which variables were tried, and SDL's reason when there is
// one.
std::string NoDisplayMessage(const DisplayChoice& choice, const std::string& reason);

}  // namespace front
