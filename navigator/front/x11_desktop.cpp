#include "x11_desktop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace front {

namespace {

// The X display and window of an SDL window on the x11 driver.
bool X11Of(SDL_Window* window, Display*& display, Window& xwindow) {
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display != nullptr;
}

// The window manager hints of the Motif window managers, which the desktops'
// window managers still read: which functions and decorations a window has.
struct MotifHints {
    unsigned long flags, functions, decorations;
    long input_mode;
    unsigned long status;
};
constexpr unsigned long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr unsigned long kFunctionMove = 4, kFunctionClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16;

}  // namespace

float XftDpiOf(const std::string& resources) {
    size_t at = 0;
    while ((at = resources.find("Xft.dpi:", at)) != std::string::npos) {
        if (at == 0 || resources[at - 1] == '\n') {
            char* end = nullptr;
            const float dpi = std::strtof(resources.c_str() + at + 8, &end);
            if (end != resources.c_str() + at + 8 && dpi > 0) return dpi;
        }
        at += 8;
    }
    return 0;
}

X11Dpi X11DisplayDpi() {
    X11Dpi dpi;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return dpi;
    if (const char* resources = XResourceManagerString(display)) dpi.desktop = XftDpiOf(resources);
    const int screen = DefaultScreen(display);
    const int mm = DisplayWidthMM(display, screen);
    if (mm > 0) dpi.screen = static_cast<float>(DisplayWidth(display, screen) * 25.4 / mm);
    XCloseDisplay(display);
    return dpi;
}

void MarkAsDialog(SDL_Window* window, SDL_Window* owner) {
    // Transient for the owner (on Wayland the owner becomes its parent).
    if (owner) SDL_SetWindowModalFor(window, owner);
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Of(window, display, xwindow)) return;
    // Read by the window manager when the window is mapped: set before.
    Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, xwindow, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
    Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    Atom skip = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    XChangeProperty(display, xwindow, state, XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(&skip), 1);
    MotifHints hints{kMotifFunctions | kMotifDecorations, kFunctionMove | kFunctionClose,
                     kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, xwindow, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&hints), 5);
    XFlush(display);
}

void RingDisplayBell(SDL_Window* window) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Of(window, display, xwindow)) return;
    XBell(display, 0);
    XFlush(display);
}

}  // namespace front
