// What zepko tells an X11 desktop, or asks of it, beyond what SDL2 does: the
// DPI the desktop asks programs to use, dialogs marked as dialogs of their
// owner, and the display's bell. Each does nothing on another video driver.
#pragma once
#include <SDL.h>

#include <string>

namespace front {

// The DPI of the X11 display named by DISPLAY, each 0 when unknown: what the
// desktop asks programs to use (the resource Xft.dpi), and the X screen's
// size in pixels over its size in millimetres.
struct X11Dpi {
    float desktop = 0, screen = 0;
};
X11Dpi X11DisplayDpi();

// The value of Xft.dpi in a resource manager string ("Xft.dpi:\t192\n..."),
// 0 when it has none.
float XftDpiOf(const std::string& resources);

// Marks a window that is not yet shown as a dialog of owner: transient for
// it, of the dialog type, without minimise and maximise buttons and without
// an entry of its own in a taskbar.
void MarkAsDialog(SDL_Window* window, SDL_Window* owner);

// Rings the bell of the display that shows the window (the desktop plays its
// alert sound or flashes, as it does for any program's beep).
void RingDisplayBell(SDL_Window* window);

}  // namespace front
