// Inside the layer: the non-client area of top-level windows on the layer's
// own Windows screen (a desktop whose draws_frames() is false): frames,
// captions, the system-menu box, the minimise and maximise buttons, icons
// at the bottom of the screen, moving and sizing, the system menu, the Task
// List, and switching between windows. On a desktop that draws frames every hook here does
// nothing and the non-client area is empty, as it always was.
#pragma once
#include <map>

#include "user.h"

namespace win {

bool LayerDrawsFrames();
// The top-level window that the desktop knows by an id of its own.
Window* WindowOfDesktopId(uint32_t desktop_id);

// WM_NCCALCSIZE's rule: the client rectangle within a window rectangle of
// the given style (a top-level window's).
RECT ClientWithinFrame(DWORD style, const RECT& frame);
// The whole window (frame and caption) in screen pixels; a minimised
// window's icon.
RECT WindowFrame(const Window& w);
// Where a minimised window's icon sits: the slots along the bottom of the
// screen, in the order of the windows' handles.
RECT IconRect(const Window& w);

// Hooks of the window manager, the painting and the message queue.
void NonClientCreated(HWND top);   // after creation: insets, surface, the desktop's rectangle
void NonClientChanged(HWND top);   // after a move, a resize or a change of show state
void NonClientActivated(HWND hwnd, bool active);  // WM_NCACTIVATE, before WM_ACTIVATE
void RefreshNonClientAreas();      // WM_NCPAINT where a frame is stale, before presenting
// A mouse event of the desktop for a top-level window (in the window's own
// pixels): one in the client area is left to the caller (false), one on the
// frame, the caption or an icon is taken here (true).
bool NonClientMouse(const DesktopEvent& e);
// DefWindowProc's handling of the non-client messages and the system
// commands; false leaves the message to DefWindowProc's own switch.
bool NonClientDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The window manager's part: a top-level window goes below all others.
void SendToBottom(HWND top);

// The loops that follow the mouse or the keys (window_tracking.cpp). A
// caption button held down sends its command when released over it;
// a frame's edges (all four: a move) follow the mouse from the press, or
// the arrow keys (a size by the keys with no edge yet takes it from the
// first one); a press on an icon drags it, or opens its menu on release.
constexpr int kLeftEdge = 1, kTopEdge = 2, kRightEdge = 4, kBottomEdge = 8, kAllEdges = 15;
int EdgesOfHit(LRESULT hit);  // the edges a press on a part of a thick frame drags
void TrackCaptionButton(HWND hwnd, LRESULT hit, WPARAM command);
void TrackFrame(HWND hwnd, int edges, bool by_mouse, POINT press);
void TrackIconPress(HWND hwnd, POINT press);
// What they leave for the painting and the icons: the button held down (and
// its window), and where icons were put (their corners; the others take
// their slots).
struct HeldButton {
    HWND hwnd = 0;
    LRESULT hit = 0;
};
HeldButton& HeldCaptionButton();
std::map<HWND, POINT>& IconPlaces();

// The system menu of a top-level window (system_menu.cpp): opened at the
// screen point below its box (or above its icon); runs until an item is
// chosen or the menu is dismissed. press_time is the desktop time of the
// click that opened it (0 from the keyboard), so that a second click on the
// box or the icon within the double-click time closes or restores.
void TrackSystemMenu(HWND top, bool from_keyboard, uint64_t press_time);
// The items, as the menu shows them for a window's style and state.
struct SystemMenuItem {
    const char* text;  // with its '&' mnemonic; nullptr for a separator
    const char* accelerator;
    WPARAM command;
    bool enabled;
};
std::vector<SystemMenuItem> SystemMenuItems(const Window& w);
// The Task List of Switch To... (task_list.cpp): runs modally until a
// window is switched to or ended, or it is cancelled.
void RunTaskList();

constexpr int kDoubleClickMs = 500;
constexpr COLORREF kDesktopColour = RGB(192, 192, 192);
constexpr COLORREF kActiveCaption = RGB(0, 0, 128);
constexpr COLORREF kInactiveCaption = RGB(255, 255, 255);
constexpr COLORREF kCaptionText = RGB(255, 255, 255);
constexpr COLORREF kInactiveCaptionText = RGB(0, 0, 0);
constexpr COLORREF kActiveBorder = RGB(192, 192, 192);
constexpr COLORREF kInactiveBorder = RGB(192, 192, 192);
constexpr COLORREF kWindowFrame = RGB(0, 0, 0);
constexpr COLORREF kMenuColour = RGB(255, 255, 255);
constexpr COLORREF kMenuText = RGB(0, 0, 0);

}  // namespace win
