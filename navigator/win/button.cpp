// The button control: push buttons, the default push button and check boxes
// (plain and automatic). A click is a press and a release inside the button,
// by the mouse or the space bar; the parent then gets BN_CLICKED.
#include <algorithm>

#include "user.h"

namespace win {
namespace {

// Turns mouse, keyboard and focus messages into a pressed look, a check mark and a click told to
// the parent. ButtonProc receives the messages and keeps its state in a ButtonState hung on the
// window, while the kind of button is read from the window style. Handlers change the state and
// invalidate the window; the drawing happens later, in paint. The mouse and the space bar both
// finish in ClickButton, which updates the automatic kinds before it notifies the parent.
struct ButtonState : WindowData {
    int check = 0;        // 0, 1 (2 for three-state)
    bool pushed = false;  // drawn pressed in
    bool tracking = false;
    bool space = false;   // the space bar is down on it
    bool focused = false;
};

// The state is created on first use, so no message needs to come before another. An unknown window
// gets one shared dummy, which callers can read and write without a null check; what it holds
// means nothing.
ButtonState& state(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    static ButtonState none;
    if (!w) return none;
    if (!w->data) w->data = std::make_unique<ButtonState>();
    return static_cast<ButtonState&>(*w->data);
}

// The low four bits hold the kind. Flags such as BS_LEFTTEXT lie above them and are tested on the
// full style.
DWORD kind(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & 0x0F; }

// BS_OWNERDRAW counts as a push button here, so it takes the push button path in paint and answers
// WM_GETDLGCODE as a button that is not the default.
bool is_push(DWORD k) { return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_OWNERDRAW; }
bool is_check(DWORD k) { return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE; }
bool is_radio(DWORD k) { return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON; }

// The control's id goes in wParam; lParam packs the window handle in the low word and the
// notification in the high word. SendMessage waits, so the parent's handler has run by the time
// this returns.
void notify(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    if (parent) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELONG(hwnd, BN_CLICKED));
}

// Leaving early when nothing changes spares a repaint on each mouse move of a drag.
void set_pushed(HWND hwnd, bool pushed) {
    ButtonState& s = state(hwnd);
    if (s.pushed == pushed) return;
    s.pushed = pushed;
    InvalidateRect(hwnd, nullptr, TRUE);
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    Window* w = FindWindow(hwnd);
    ButtonState& s = state(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    if (w->font) SelectObject(dc, w->font);
    // The whole client area is filled with this brush below, because WM_ERASEBKGND is answered
    // without erasing.
    HBRUSH brush = ControlColours(hwnd, dc, CTLCOLOR_BTN);
    DWORD k = kind(hwnd);
    bool enabled = IsWindowEnabled(hwnd);
    if (is_push(k)) {
        FillRect(dc, &r, brush);
        bool def = k == BS_DEFPUSHBUTTON;
        // Black outline with the corners left out, thicker for the default button.
        RECT outline = r;
        FrameSolid(dc, outline, RGB(0, 0, 0));
        int inset = 1;
        if (def) {
            RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
            FrameSolid(dc, inner, RGB(0, 0, 0));
            inset = 2;
        }
        // With the default button's inset of 2, a 100 x 24 button gets a face from (2, 2) to (98,
        // 22); with an inset of 1 it runs from (1, 1) to (99, 23).
        RECT face{r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
        FillSolid(dc, face, kButtonFace);
        if (s.pushed) {
            FillSolid(dc, RECT{face.left, face.top, face.right, face.top + 1}, kButtonShadow);
            FillSolid(dc, RECT{face.left, face.top, face.left + 1, face.bottom}, kButtonShadow);
        } else {
            FillSolid(dc, RECT{face.left, face.top, face.right - 1, face.top + 1}, kButtonHighlight);
            FillSolid(dc, RECT{face.left, face.top, face.left + 1, face.bottom - 1}, kButtonHighlight);
            // The two-pixel shadow goes on after the highlight and covers it where the edges meet.
            FillSolid(dc, RECT{face.left, face.bottom - 2, face.right, face.bottom}, kButtonShadow);
            FillSolid(dc, RECT{face.right - 2, face.top, face.right, face.bottom}, kButtonShadow);
        }
        // Restore the corners to the background.
        for (RECT c : {RECT{r.left, r.top, r.left + 1, r.top + 1}, RECT{r.right - 1, r.top, r.right, r.top + 1},
                       RECT{r.left, r.bottom - 1, r.left + 1, r.bottom}, RECT{r.right - 1, r.bottom - 1, r.right, r.bottom}}) {
            FillRect(dc, &c, brush);
        }
        RECT text = face;
        if (s.pushed) OffsetRectBy(text, 1, 1);
        SetBkMode(dc, TRANSPARENT);
        if (!enabled) SetTextColor(dc, kGrayText);
        RECT drawn = DrawLabel(dc, w->text, text, DT_CENTER | DT_VCENTER);
        if (s.focused) {
            // The focus rectangle stands off the label by two pixels sideways and one up and down,
            // but is clamped to stay on the face when the label is long.
            RECT f{std::max(drawn.left - 2, face.left + 2), std::max(drawn.top - 1, face.top + 2),
                   std::min(drawn.right + 2, face.right - 3), std::min(drawn.bottom + 1, face.bottom - 3)};
            DrawFocusRect(dc, &f);
        }
    } else if (is_check(k) || is_radio(k)) {
        FillRect(dc, &r, brush);
        int box = 12;
        bool left_text = (w->style & BS_LEFTTEXT) != 0;
        // Centres the box vertically: in a control 24 high the top is (24 - 12) / 2 = 6.
        int top = r.top + ((r.bottom - r.top) - box) / 2;
        int bx = left_text ? r.right - box : r.left;
        RECT b{bx, top, bx + box, top + box};
        FillSolid(dc, b, s.pushed ? kButtonFace : kWindowColour);
        FrameSolid(dc, b, enabled ? RGB(0, 0, 0) : kGrayText);
        if (s.check) {
            COLORREF mark = s.check == 2 ? kGrayText : RGB(0, 0, 0);
            // Two diagonals make the cross. With a box of 12, i runs from 2 to 9, so both strokes
            // keep two pixels clear of the box's outer edge.
            for (int i = 2; i < box - 2; ++i) {
                SetPixel(dc, b.left + i, b.top + i, mark);
                SetPixel(dc, b.right - 1 - i, b.top + i, mark);
            }
        }
        RECT text = left_text ? RECT{r.left, r.top, bx - 4, r.bottom} : RECT{b.right + 4, r.top, r.right, r.bottom};
        if (!enabled) SetTextColor(dc, kGrayText);
        RECT drawn = DrawLabel(dc, w->text, text, DT_LEFT | DT_VCENTER);
        if (s.focused) {
            RECT f{drawn.left - 1, drawn.top, std::min(drawn.right + 1, r.right), drawn.bottom};
            DrawFocusRect(dc, &f);
        }
    } else {
        // Group boxes and owner-drawn buttons: a frame with the text.
        FillRect(dc, &r, brush);
        // The frame starts 7 pixels down so that its top line runs at about mid-height of the
        // 16-pixel strip holding the text.
        RECT frame{r.left, r.top + 7, r.right, r.bottom};
        FrameSolid(dc, frame, RGB(0, 0, 0));
        DrawLabel(dc, w->text, RECT{r.left + 8, r.top, r.right, r.top + 16}, DT_LEFT);
    }
    EndPaint(hwnd, &ps);
}

}  // namespace

// Kinds that are not automatic keep their check and just notify; changing it is then up to the
// parent. BS_AUTO3STATE cycles 0, 1, 2, 0. The check changes before notify, so a parent that asks
// for BM_GETCHECK in its WM_COMMAND handler sees the new value.
void ClickButton(HWND hwnd) {
    ButtonState& s = state(hwnd);
    DWORD k = kind(hwnd);
    if (k == BS_AUTOCHECKBOX) s.check = s.check ? 0 : 1;
    if (k == BS_AUTO3STATE) s.check = (s.check + 1) % 3;
    if (k == BS_AUTORADIOBUTTON) s.check = 1;
    if (k == BS_AUTOCHECKBOX || k == BS_AUTO3STATE || k == BS_AUTORADIOBUTTON) InvalidateRect(hwnd, nullptr, TRUE);
    notify(hwnd);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState& s = state(hwnd);
    DWORD k = kind(hwnd);
    switch (message) {
        case WM_CREATE: return 0;
        case WM_PAINT: paint(hwnd); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE:
            if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (is_push(k)) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (is_radio(k)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            return DLGC_BUTTON;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            // Capture keeps the moves and the release coming here when the pointer leaves the
            // button.
            SetMouseCapture(hwnd);
            s.tracking = true;
            set_pushed(hwnd, true);
            return 0;
        case WM_MOUSEMOVE:
            if (s.tracking) {
                RECT r{};
                GetClientRect(hwnd, &r);
                // The coordinates are signed words: three pixels left of the button arrives as
                // 0xFFFD and must become -3, not 65533, for the x >= 0 test to work.
                int x = static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
                int y = static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam)));
                set_pushed(hwnd, x >= 0 && y >= 0 && x < r.right && y < r.bottom);
            }
            return 0;
        case WM_LBUTTONUP: {
            if (!s.tracking) return 0;
            s.tracking = false;
            ReleaseMouseCapture();
            RECT r{};
            GetClientRect(hwnd, &r);
            int x = static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
            int y = static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam)));
            set_pushed(hwnd, false);
            // The release point decides, not the last move, so a drag out and back in still
            // clicks.
            if (x >= 0 && y >= 0 && x < r.right && y < r.bottom) ClickButton(hwnd);
            return 0;
        }
        case WM_KEYDOWN:
            // The space flag makes the repeated key-downs of a held key count as one press.
            if (wParam == VK_SPACE && !s.space) {
                s.space = true;
                set_pushed(hwnd, true);
            }
            return 0;
        case WM_KEYUP:
            if (wParam == VK_SPACE && s.space) {
                s.space = false;
                set_pushed(hwnd, false);
                ClickButton(hwnd);
            }
            return 0;
        case WM_SETFOCUS:
            s.focused = true;
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_KILLFOCUS:
            s.focused = false;
            // Losing the focus abandons a press in progress. With space and tracking cleared, a
            // later key-up or button release finds no press and does not click.
            s.space = false;
            if (s.tracking) {
                s.tracking = false;
                ReleaseMouseCapture();
            }
            set_pushed(hwnd, false);
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        case BM_GETCHECK: return (is_check(k) || is_radio(k)) ? s.check : 0;
        case BM_SETCHECK:
            if (!is_check(k) && !is_radio(k)) return 0;
            {
                // Values above 2 become 1, and so does 2 unless the button is three-state. The
                // parent is not notified, unlike on a click.
                int v = wParam > 2 ? 1 : static_cast<int>(wParam);
                if (v == 2 && k != BS_3STATE && k != BS_AUTO3STATE) v = 1;
                if (v != s.check) {
                    s.check = v;
                    InvalidateRect(hwnd, nullptr, TRUE);
                }
            }
            return 0;
        // The check sits in the low two bits, with 4 for pressed and 8 for focused: a checked box
        // with the focus returns 1 | 8 = 9.
        case BM_GETSTATE: return s.check | (s.pushed ? 4 : 0) | (s.focused ? 8 : 0);
        case BM_SETSTATE: set_pushed(hwnd, wParam != 0); return 0;
        case BM_SETSTYLE: {
            Window* w = FindWindow(hwnd);
            // Replaces the kind alone and keeps the other style bits, such as visibility. Later
            // messages read the kind afresh, so the change takes effect with the next one.
            w->style = (w->style & ~0x0FUL) | (wParam & 0x0F);
            if (LOWORD(static_cast<DWORD>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The layout is worked out from the client size, so a change of width or height has to redraw the
// whole button.
void RegisterButtonClass() { RegisterSystemClass("button", ButtonProc, CS_HREDRAW | CS_VREDRAW); }

}  // namespace win
