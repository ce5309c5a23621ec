// Inside the layer: USER's own records and the services its parts share (the
// window manager, the message queue, the dialog manager, the controls, the
// message box). Never used by the program.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop.h"
#include "surface.h"
#include "task.h"
#include "windows.h"

namespace win {

// Starts USER for a task on a desktop (registers the control classes) and
// ends it (destroys every window, forgets classes, icons and the queue).
void UserStart(Desktop& desktop, const ResourceEntry* resources);
void UserEnd();
bool UserRunning();
Desktop& TheDesktop();
const ResourceEntry* TheResources();

// The state a control or a dialog keeps with its window.
struct WindowData {
    virtual ~WindowData() = default;
};

struct Window {
    HWND hwnd = 0;
    std::string class_name;  // as registered
    WNDPROC proc = nullptr;
    UINT class_style = 0;
    HICON class_icon = 0;
    HBRUSH class_brush = 0;
    HINSTANCE instance = 0;
    DWORD style = 0;
    std::string text;
    HWND parent = 0;  // child windows: the parent; top-level windows: 0
    HWND owner = 0;   // top-level windows: the owner
    int id = 0;
    // Child windows: the whole window in the parent's client coordinates.
    // Top-level windows: the client area in screen coordinates (the desktop
    // draws the frame and the caption).
    RECT rect{};
    HFONT font = 0;
    std::vector<HWND> children;  // in creation order, which is painting order
    std::unique_ptr<WindowData> data;
    bool redraw = true;  // WM_SETREDRAW
    bool needs_paint = false, needs_erase = false;
    RECT invalid{};  // client coordinates
    bool destroying = false;

    // Top-level windows.
    uint32_t desktop_id = 0;
    Surface surface;
    bool present_pending = false;
    bool minimized = false;
    HWND saved_focus = 0;
    std::string kind;  // what the drivers see as its class: "dialog", "messagebox", or the class name
    // On the layer's own screen (nonclient.h): the widths of the frame and
    // caption around the client area (the surface's client origin is
    // left, top), whether they are to be drawn again, and whether they show
    // as active. All 0 and false on a desktop that draws frames.
    RECT frame_insets{};
    bool frame_stale = false;
    bool frame_active = false;
};

Window* FindWindow(HWND hwnd);
HWND TopLevelOf(HWND hwnd);
bool IsDescendant(HWND ancestor, HWND hwnd);  // hwnd is ancestor or lies inside it
std::vector<HWND> TopLevelOrder();           // topmost first

// The client area of a window: its size, and its origin in its top-level
// window's surface. WS_BORDER takes one pixel on each side, WS_VSCROLL a
// scroll bar on the right, for child windows.
RECT ClientArea(const Window& w);  // in the window's own coordinates: the client relative to the window's corner
POINT ClientOriginInSurface(HWND hwnd);
RECT VisibleClipInSurface(HWND hwnd);  // the client clipped by every ancestor, surface coordinates
// A device context over the whole window (border and scroll bar included),
// origin at the window's corner. Free it with ReleaseSurfaceDC.
HDC GetWindowDCInternal(HWND hwnd);

// A window that keeps the mouse until released (buttons, list boxes, edits).
void SetMouseCapture(HWND hwnd);
void ReleaseMouseCapture();
HWND MouseCapture();

// Whether Shift, or Ctrl, was held at the last keyboard event.
bool ShiftHeld();
bool ControlHeld();

// The message pump under GetMessage, PeekMessage and the modal loops. With
// wait it blocks on the desktop without spinning. Gives kGotMessage, kGotQuit
// (msg is WM_QUIT) or, without wait, kNoMessage.
constexpr int kGotMessage = 1, kGotQuit = 0, kNoMessage = -1;
int FetchMessage(MSG& msg, bool wait, bool remove = true);
// Posts a message to a window (or, with hwnd 0, to the task).
bool PostInternal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Removes what is queued for a window that goes away.
void ForgetQueuedFor(HWND hwnd);
// Turns one desktop event into queued input messages.
void TranslateDesktopEvent(const DesktopEvent& event);
// Which window should paint next (parents before their children), 0 if none.
HWND NextWindowToPaint();
void ActivateWindow(HWND top);
HWND ActiveTopLevel();
void ClearQueue();
// Shows every surface that changed since it was last shown.
void PresentPending();

// Asks the parent of a control for its colours (WM_CTLCOLOR) and hands back
// the brush; the DC then holds the colours the parent chose.
HBRUSH ControlColours(HWND control, HDC dc, WORD type);
// What DefWindowProc answers to WM_CTLCOLOR: the system colours.
HBRUSH DefaultControlColours(HDC dc, WORD type);

// The system colours of this layer (those of Windows 3.x's default scheme).
constexpr COLORREF kWindowColour = RGB(255, 255, 255);
constexpr COLORREF kWindowTextColour = RGB(0, 0, 0);
constexpr COLORREF kButtonFace = RGB(192, 192, 192);
constexpr COLORREF kButtonShadow = RGB(128, 128, 128);
constexpr COLORREF kButtonHighlight = RGB(255, 255, 255);
constexpr COLORREF kGrayText = RGB(128, 128, 128);
constexpr COLORREF kHighlight = RGB(0, 0, 128);
constexpr COLORREF kHighlightText = RGB(255, 255, 255);
constexpr COLORREF kScrollBar = RGB(192, 192, 192);

// Drawing helpers shared by the controls.
inline void OffsetRectBy(RECT& r, int dx, int dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}
void FillSolid(HDC dc, const RECT& r, COLORREF colour);
void FrameSolid(HDC dc, const RECT& r, COLORREF colour);
// Text with its '&' mnemonic underlined (unless no_prefix), in the DC's font
// and colours, placed in r by DT_LEFT/DT_CENTER/DT_RIGHT and DT_VCENTER.
// Returns the rectangle the text took.
RECT DrawLabel(HDC dc, std::string_view text, const RECT& r, UINT format, bool no_prefix = false);
// The lines of text as they show in width pixels: CR LF, LF and CR end lines;
// with wrap, words that do not fit go to the next line.
std::vector<std::string> BreakLines(HDC dc, std::string_view text, int width, bool wrap);
int TextWidth(HDC dc, std::string_view text);
int FontHeight(HFONT font);  // tmHeight of the font
// The text of a label without its '&' marks, and the position of the
// underlined character (-1 when none).
std::string StripMnemonic(std::string_view text, int& underline);
// The mnemonic letter of a label, lower case; 0 when none.
char MnemonicOf(std::string_view text);

// Icons and cursors (resources.cpp).
struct IconImage {
    uint32_t pixels[32 * 32];
    uint8_t mask[32 * 32];  // 1 = opaque
};
const IconImage* IconOf(HICON icon);
// The picture of a stock icon (IDI_APPLICATION to IDI_ASTERISK), null for
// another id.
std::unique_ptr<IconImage> StockIcon(WORD id);
void ForgetIcons();

// Registers one of the layer's own window classes.
void RegisterSystemClass(const char* name, WNDPROC proc, UINT style);

// The control classes (one file each).
void RegisterButtonClass();
void RegisterEditClass();
void RegisterStaticClass();
void RegisterListBoxClass();
void RegisterMiscControlClasses();  // scroll bar and combo box: shown, inert
void RegisterDialogClasses();        // "dialog" and "messagebox"
// Clicks a button as the mouse would: an auto check box toggles; the parent
// gets BN_CLICKED.
void ClickButton(HWND button);

// The dialog manager.
// The top-level owner of a modal dialog, and whether the dialog disabled it
// (an owner that was disabled already stays so when the dialog ends).
struct ModalOwner {
    HWND top;
    bool disabled;
};
// Disables the top-level window of owner, if it is enabled.
ModalOwner DisableModalOwner(HWND owner);
// Enables it again, if DisableModalOwner disabled it and it is still there.
void EnableModalOwner(const ModalOwner& owner);
// Runs the dialog window modally over the owner DisableModalOwner disabled,
// until EndDialog; the owner is enabled again before the dialog is destroyed.
// Returns the EndDialog result (-1 when it vanished).
int RunModalDialog(HWND dialog, ModalOwner owner);
// The procedure of every dialog window: the dialog procedure first, the
// dialog manager's own handling for what it leaves.
LRESULT DefDlgProcInternal(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Makes a dialog window (hidden) with the given procedure; kind is what the
// drivers see as its class.
HWND CreateDialogWindow(const char* kind, DWORD style, const RECT& rect, const std::string& caption,
                        HWND owner, DLGPROC procedure);
bool DialogEnded(HWND dialog, int& result);
// Called when a control of a dialog takes the focus.
void DialogFocusChanged(HWND focus);

// Handles of USER's own objects.
constexpr HCURSOR kArrowCursor = 0x7F01;
constexpr HCURSOR kWaitCursor = 0x7F02;
constexpr HCURSOR kIBeamCursor = 0x7F03;

// How many MessageBeep calls the task made.
int& BeepCounter();

}  // namespace win
