// What the host's window manager can do for zepko's windows.
#pragma once
#include <SDL.h>

namespace front {

// Whether a window manager runs that can turn a window into an icon: on X11
// one that announces itself on the root window (_NET_SUPPORTING_WM_CHECK);
// a Wayland compositor always can. Without one a minimised window would
// stay on the screen as it is.
bool WindowManagerMinimizes(SDL_Window* window);

}  // namespace front
