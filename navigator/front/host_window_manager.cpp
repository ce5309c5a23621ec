/*
 * Looks for a running window manager through X11 properties; when SDL reports another display
 * system, or cannot say, the answer is yes.
 */
#include "host_window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace front {

bool WindowManagerMinimizes(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True asks only for an existing atom: None means nobody has ever named it on this server.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The window that the window manager keeps to say it runs (of type WINDOW).
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data) == Success &&
                       format == 32 && count == 1;
    if (data) XFree(data);
    return found;
}

}  // namespace front
