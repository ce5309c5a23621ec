// USER's dialog manager: dialogs from Windows 3.x templates (dialog units to
// pixels by the system font's base units), modal loops with the owner
// disabled, the dialog window's default handling, and the dialog keyboard of
// Windows 3.x: Tab and Shift+Tab over tab stops, arrows within a group,
// Enter to the focused or default push button or IDOK, Esc and Close to
// IDCANCEL, and mnemonics.
#include <algorithm>
#include <cstring>

#include "dialog_template.h"
#include "user.h"

namespace win {
namespace {

// The system font's average character width and height, which the dialog
// units are counted in.
constexpr WORD kBaseX = 8;
// Both axes come to two pixels per dialog unit: px() takes v * 8 / 4 and py() takes v * 16 / 8, so
// a template x of 60 becomes 120.
constexpr WORD kBaseY = 16;

// Per-dialog state, owned by the Window through its data pointer, so it goes with the window. A
// pointer to it must be fetched again, or the window looked up, after any call that may run the
// dialog procedure.
struct DialogData : WindowData {
    DLGPROC procedure = nullptr;
    // Set by EndDialog and read by the modal loop. The window itself stays until the loop destroys
    // it, so a procedure may go on using its handle after EndDialog.
    bool ended = false;
    int result = 0;
    // Zero means the dialog has no default button, and DM_GETDEFID then answers 0.
    WORD default_id = 0;
};

// Null for a dead handle and also for a window whose data is of another kind, which is how callers
// tell dialogs from other windows.
DialogData* dialog_data(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    return w ? dynamic_cast<DialogData*>(w->data.get()) : nullptr;
}

// IsDialogMessage passes the key message along, so that a control can answer for that one key;
// without it the control tells its general kind.
LRESULT dlg_code(HWND hwnd, MSG* msg = nullptr) { return SendMessage(hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)); }

// Returns a copy, because the callers send messages while they walk the list and a handler may
// create or destroy children meanwhile.
std::vector<HWND> controls(HWND dialog) {
    Window* w = FindWindow(dialog);
    return w ? w->children : std::vector<HWND>{};
}

// A control that can take the focus: its own visibility counts, not the
// dialog's (which is still hidden while WM_INITDIALOG runs).
bool usable(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(hwnd); }

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

int index_of(const std::vector<HWND>& list, HWND hwnd) {
    auto it = std::find(list.begin(), list.end(), hwnd);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The control under the focus that lies directly in the dialog.
HWND focused_control(HWND dialog) {
    HWND f = GetFocus();
    Window* w = FindWindow(f);
    while (w && w->parent && w->parent != dialog) w = FindWindow(w->parent);
    // Zero when the climb through the parents did not reach a direct child of this dialog. The
    // searches below treat that as having no starting point.
    return (w && w->parent == dialog) ? w->hwnd : 0;
}

// Zero is accepted, so the result of a failed search can be passed in directly and leaves the
// focus where it is.
void focus_control(HWND control) {
    if (!control) return;
    SetFocus(control);
    // Low word 0 and high word 0xFFFF select the whole text, so what is typed next replaces it.
    if (dlg_code(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
}

HWND first_tab_stop(HWND dialog) {
    for (HWND c : controls(dialog)) {
        if (usable(c) && (style_of(c) & WS_TABSTOP)) return c;
    }
    return 0;
}

HWND next_tab_stop(HWND dialog, HWND from, bool backwards) {
    std::vector<HWND> list = controls(dialog);
    int n = static_cast<int>(list.size());
    if (n == 0) return 0;
    int at = index_of(list, from);
    // Without a starting control the index is set so that the first step lands on an end of the
    // list: forwards from n - 1 to 0, backwards from 0 to n - 1.
    if (at < 0) at = backwards ? 0 : n - 1;
    // Counting up to n includes the starting control as the last candidate, so a lone tab stop
    // finds itself.
    for (int k = 1; k <= n; ++k) {
        // The remainder of a negative number is negative in C++, hence the second + n. Backwards
        // from index 0 of 9 controls: -1 % 9 is -1, plus 9 gives 8, the last control.
        int i = ((at + (backwards ? -k : k)) % n + n) % n;
        if (usable(list[i]) && (style_of(list[i]) & WS_TABSTOP)) return list[i];
    }
    return 0;
}

// The members of the group a control belongs to: from the nearest control at
// or before it with WS_GROUP up to the next one with WS_GROUP.
HWND next_in_group(HWND dialog, HWND from, bool backwards) {
    std::vector<HWND> list = controls(dialog);
    int at = index_of(list, from);
    if (at < 0) return 0;
    int start = at;
    while (start > 0 && !(style_of(list[start]) & WS_GROUP)) --start;
    // The search for the end starts one past the control, since its own WS_GROUP opens this group
    // and must not close it.
    int end = at + 1;
    while (end < static_cast<int>(list.size()) && !(style_of(list[end]) & WS_GROUP)) ++end;
    int n = end - start;
    // The starting control is left out, so a group with no other usable member gives 0. With a
    // group at indexes 1 to 3 and the focus on 2, Down tries 3 and then wraps to 1.
    for (int k = 1; k < n; ++k) {
        int i = start + ((at - start + (backwards ? -k : k)) % n + n) % n;
        HWND c = list[i];
        if (usable(c) && !(dlg_code(c) & DLGC_STATIC)) return c;
    }
    return 0;
}

// The control goes in the low word and the notification in the high word, as 16-bit programs
// expect. The message is sent, so by the return the procedure may have ended or destroyed the
// dialog.
void command(HWND dialog, int id, HWND control) {
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(control, BN_CLICKED));
}

void enter_key(HWND dialog) {
    HWND f = focused_control(dialog);
    // The focused push button wins over the default one. Check boxes carry neither of these two
    // codes, so Enter on them falls through to the default button.
    if (f && usable(f) && (dlg_code(f) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
        command(dialog, GetDlgCtrlID(f), f);
        return;
    }
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(static_cast<DWORD>(def)) == DC_HASDEFID) {
        int id = LOWORD(static_cast<DWORD>(def));
        HWND b = GetDlgItem(dialog, id);
        if (b && !IsWindowEnabled(b)) return;  // a disabled default button does nothing
        command(dialog, id, b);
        return;
    }
    command(dialog, IDOK, GetDlgItem(dialog, IDOK));
}

// The control whose label has the mnemonic c, looked for after the focus
// with wrap; a static's mnemonic stands for the control after it.
bool mnemonic(HWND dialog, char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ' || c == 0) return false;
    std::vector<HWND> list = controls(dialog);
    int n = static_cast<int>(list.size());
    // With no focused control this is -1, and the first step then looks at index 0.
    int at = index_of(list, focused_control(dialog));
    for (int k = 1; k <= n; ++k) {
        int i = (at + k + n) % n;
        HWND ctl = list[i];
        Window* w = FindWindow(ctl);
        // Only visibility is tested here. Whether a control is enabled is asked further down,
        // because a label's own state does not matter for the control it stands for.
        if (!w || !(w->style & WS_VISIBLE)) continue;
        LRESULT code = dlg_code(ctl);
        if ((code & DLGC_STATIC) && (w->style & SS_NOPREFIX)) continue;
        if (MnemonicOf(w->text) != c) continue;
        if (code & DLGC_STATIC) {
            // The search for the labelled control passes over further labels and unusable controls
            // and wraps round. If nothing qualifies, the letter still counts as used.
            for (int j = 1; j < n; ++j) {
                HWND next = list[(i + j) % n];
                if (usable(next) && !(dlg_code(next) & DLGC_STATIC)) {
                    focus_control(next);
                    return true;
                }
            }
            return true;
        }
        // A disabled control does not end the search, so a later control with the same letter can
        // still answer.
        if (!IsWindowEnabled(ctl)) continue;
        if (code & DLGC_BUTTON) {
            SetFocus(ctl);
            // The click comes after the focus change because its command may run any code of the
            // dialog procedure, including code that ends the dialog.
            ClickButton(ctl);
            return true;
        }
        focus_control(ctl);
        return true;
    }
    return false;
}

LRESULT erase_background(HWND dialog, HDC dc) {
    Window* w = FindWindow(dialog);
    HBRUSH brush = 0;
    if (w->kind == "messagebox") {
        // A message box asks its owner for its colours.
        if (w->owner) brush = static_cast<HBRUSH>(SendMessage(w->owner, WM_CTLCOLOR, dc, MAKELONG(dialog, CTLCOLOR_MSGBOX)));
    } else {
        brush = static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELONG(dialog, CTLCOLOR_DLG)));
    }
    // Reached when the procedure gave no brush, and for a message box without an owner.
    if (!brush) brush = DefaultControlColours(dc, CTLCOLOR_DLG);
    RECT r{};
    GetClientRect(dialog, &r);
    FillRect(dc, &r, brush);
    return 1;
}

}  // namespace

// As in Windows 3.x, the push button with the focus shows as the default
// one; when the focus is on anything else, the dialog's default button does.
void DialogFocusChanged(HWND focus) {
    Window* w = FindWindow(focus);
    if (!w || !w->parent) return;
    HWND dialog = w->parent;
    DialogData* d = dialog_data(dialog);
    if (!d) return;
    bool push = (dlg_code(focus) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
    // The button styles move with the focus, so they can't tell which button is the dialog's own
    // default; default_id keeps that and brings it back when the focus leaves the push buttons.
    HWND shown_default = push ? focus : GetDlgItem(dialog, d->default_id);
    for (HWND c : controls(dialog)) {
        LRESULT code = dlg_code(c);
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) continue;
        bool want = c == shown_default;
        bool is = (code & DLGC_DEFPUSHBUTTON) != 0;
        // Sent only on a change, so buttons that already look right are not redrawn.
        if (want != is) SendMessage(c, BM_SETSTYLE, want ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

LRESULT DefDlgProcInternal(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogData* d = dialog_data(dialog);
    // The dialog procedure is asked first and a nonzero answer settles the message. Until
    // CreateDialogWindow has attached the data there is no procedure to ask, and messages take the
    // default path.
    LRESULT r = (d && d->procedure) ? d->procedure(dialog, message, wParam, lParam) : 0;
    // Handed back even when 0, since DialogBoxIndirect reads it as the answer to whether it should
    // set the focus.
    if (message == WM_INITDIALOG) return r;
    if (r) return r;
    // The procedure may have destroyed the dialog, and d would then point to freed data; this
    // return keeps it from being read below.
    if (!FindWindow(dialog)) return 0;
    switch (message) {
        case WM_ERASEBKGND: return erase_background(dialog, static_cast<HDC>(wParam));
        case WM_CLOSE: command(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return 0;
        case DM_GETDEFID: return (d && d->default_id) ? MAKELONG(d->default_id, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            if (d) d->default_id = wParam;
            return TRUE;
        case WM_NEXTDLGCTL:
            // A nonzero low word of lParam means that wParam is the control itself; otherwise
            // wParam is a direction, nonzero for backwards.
            if (LOWORD(static_cast<DWORD>(lParam))) focus_control(static_cast<HWND>(wParam));
            else focus_control(next_tab_stop(dialog, focused_control(dialog), wParam != 0));
            return 0;
        case WM_CREATE:
        case WM_SETFONT: return DefWindowProc(dialog, message, wParam, lParam);
        default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

void RegisterDialogClasses() {
    RegisterSystemClass("#32770", DefDlgProcInternal, 0);
}

HWND CreateDialogWindow(const char* kind, DWORD style, const RECT& rect, const std::string& caption, HWND owner,
                        DLGPROC procedure) {
    // WS_VISIBLE is taken off so that the dialog stays hidden while its controls are made and
    // WM_INITDIALOG runs; RunModalDialog shows it.
    DWORD s = (style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
    HWND dialog = CreateWindow("#32770", caption.c_str(), s, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, owner, 0, 0, nullptr);
    if (!dialog) return 0;
    Window* w = FindWindow(dialog);
    auto data = std::make_unique<DialogData>();
    data->procedure = procedure;
    w->data = std::move(data);
    w->kind = kind;
    return dialog;
}

bool DialogEnded(HWND dialog, int& result) {
    DialogData* d = dialog_data(dialog);
    // A dialog that is gone counts as ended, and result is left as the caller had it.
    if (!d) return true;
    result = d->result;
    return d->ended;
}

// The disabled flag records whether this call did the disabling. An owner that was disabled
// before, say by another modal dialog, is therefore not enabled too early by EnableModalOwner.
ModalOwner DisableModalOwner(HWND owner) {
    ModalOwner o{TopLevelOf(owner), false};
    if (o.top && IsWindowEnabled(o.top)) {
        EnableWindow(o.top, FALSE);
        o.disabled = true;
    }
    return o;
}

void EnableModalOwner(const ModalOwner& owner) {
    if (owner.disabled && FindWindow(owner.top)) EnableWindow(owner.top, TRUE);
}

int RunModalDialog(HWND dialog, ModalOwner owner) {
    HWND owner_top = owner.top;
    int result = -1;
    // A dialog ended during WM_INITDIALOG is not shown at all.
    if (!DialogEnded(dialog, result)) ShowWindow(dialog, SW_SHOWNORMAL);
    for (;;) {
        // Tested before fetching, or an ended dialog would wait for one more message before it
        // closed.
        if (!FindWindow(dialog) || DialogEnded(dialog, result)) break;
        MSG m{};
        if (FetchMessage(m, true) == kGotQuit) {
            // The task is asked to end: the dialog ends, the quit stays for the loop below.
            PostQuitMessage(static_cast<int>(m.wParam));
            DialogEnded(dialog, result);
            break;
        }
        if (!IsDialogMessage(dialog, &m)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    // The checks above have already overwritten the initial -1 with the stored result, so a dialog
    // destroyed without finishing needs it set again.
    if (!FindWindow(dialog)) result = -1;
    // The owner is enabled before the dialog goes, so that the activation can pass to it rather
    // than to some other window.
    EnableModalOwner(owner);
    if (FindWindow(dialog)) {
        ShowWindow(dialog, SW_HIDE);
        DestroyWindow(dialog);
    }
    if (FindWindow(owner_top) && IsWindowVisible(owner_top) && IsWindowEnabled(owner_top)) ActivateWindow(owner_top);
    return result;
}

}  // namespace win

using win::FindWindow;
using win::Window;

DWORD GetDialogBaseUnits() { return static_cast<DWORD>(MAKELONG(win::kBaseX, win::kBaseY)); }

int DialogBoxIndirect(HINSTANCE instance, HGLOBAL dialogTemplate, HWND parent, DLGPROC procedure) {
    if (!win::UserRunning()) return -1;
    DWORD size = GlobalSize(dialogTemplate);
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(dialogTemplate));
    if (!bytes) return -1;
    win::DialogTemplate t;
    bool ok = win::ParseDialogTemplate(bytes, size, t);
    GlobalUnlock(dialogTemplate);  // the template is copied; the block may move now
    if (!ok) return -1;
    if (!t.class_name.empty()) return -1;  // only the system's dialog class

    auto px = [](int v) { return v * win::kBaseX / 4; };
    auto py = [](int v) { return v * win::kBaseY / 8; };
    // Position and size are converted separately and added in pixels. A template at 60, 63 of 200
    // x 114 units gives 120, 126, 520, 354.
    RECT rect{px(t.x), py(t.y), px(t.x) + px(t.cx), py(t.y) + py(t.cy)};
    HWND owner = win::TopLevelOf(parent);
    if (!(t.style & DS_ABSALIGN) && owner) {
        RECT o{};
        GetWindowRect(owner, &o);
        win::OffsetRectBy(rect, o.left, o.top);
    }
    // A modal dialog that could take no input could never end.
    HWND dialog = win::CreateDialogWindow("dialog", t.style & ~WS_DISABLED, rect, t.caption, owner, procedure);
    if (!dialog) return -1;
    FindWindow(dialog)->instance = instance;
    HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    win::DialogData* d = win::dialog_data(dialog);
    for (const win::DialogItemTemplate& item : t.items) {
        std::string text = item.text_is_ordinal ? "#" + std::to_string(item.text_ordinal) : item.text;
        // Controls are created in template order, which the tab order, the groups and the mnemonic
        // search all follow.
        HWND c = CreateWindow(item.class_name.c_str(), text.c_str(), item.style | WS_CHILD, px(item.x), py(item.y),
                              px(item.cx), py(item.cy), dialog, item.id, instance,
                              item.creation_data.empty() ? nullptr : const_cast<BYTE*>(item.creation_data.data()));
        if (!c) {
            // The owner has not been disabled yet at this point, so there is nothing to undo on
            // it.
            DestroyWindow(dialog);
            return -1;
        }
        SendMessage(c, WM_SETFONT, font, 0);
        // The first default push button in the template wins; later ones do not replace it.
        if (d && !d->default_id && (win::dlg_code(c) & DLGC_DEFPUSHBUTTON)) d->default_id = item.id;
    }
    SendMessage(dialog, WM_SETFONT, font, 0);
    // The owner is disabled once, before WM_INITDIALOG, and enabled once, when
    // the modal loop is over.
    win::ModalOwner modal_owner = win::DisableModalOwner(owner);
    HWND first = win::first_tab_stop(dialog);
    LRESULT focus = SendMessage(dialog, WM_INITDIALOG, first, 0);
    int result = -1;
    // WM_INITDIALOG may have destroyed the dialog or the control, or ended the dialog, so each is
    // checked again. A zero answer means the procedure has dealt with the focus itself.
    if (FindWindow(dialog) && !win::DialogEnded(dialog, result) && focus && first && FindWindow(first)) {
        win::focus_control(first);
    }
    if (!FindWindow(dialog)) {
        win::EnableModalOwner(modal_owner);
        return -1;
    }
    return win::RunModalDialog(dialog, modal_owner);
}

void EndDialog(HWND dialog, int result) {
    win::DialogData* d = win::dialog_data(dialog);
    if (!d) return;
    d->ended = true;
    d->result = result;
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* w = FindWindow(dialog);
    if (!w) return 0;
    for (HWND c : w->children) {
        Window* cw = FindWindow(c);
        // Only the low 16 bits are compared, so -1 finds a control stored as 0xFFFF. With
        // duplicate ids the first child wins.
        if (cw && static_cast<WORD>(cw->id) == static_cast<WORD>(id)) return c;
    }
    return 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND c = GetDlgItem(dialog, id);
    return c ? SendMessage(c, message, wParam, lParam) : 0;
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int room) {
    if (!buffer || room <= 0) return 0;
    HWND c = GetDlgItem(dialog, id);
    if (!c) {
        buffer[0] = 0;
        return 0;
    }
    return GetWindowText(c, buffer, room);
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    if (HWND c = GetDlgItem(dialog, id)) SetWindowText(c, text);
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !FindWindow(dialog) || !win::IsDescendant(dialog, msg->hwnd)) return FALSE;
    switch (msg->message) {
        case WM_KEYDOWN: {
            LRESULT code = win::dlg_code(msg->hwnd, msg);
            // Leaving the switch here does not drop the key: it goes on to be translated and
            // dispatched at the end of the function.
            if (code & DLGC_WANTALLKEYS) break;
            switch (msg->wParam) {
                case VK_TAB:
                    if (code & DLGC_WANTTAB) break;
                    win::focus_control(win::next_tab_stop(dialog, win::focused_control(dialog), win::ShiftHeld()));
                    return TRUE;
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN: {
                    if (code & DLGC_WANTARROWS) break;
                    bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                    HWND next = win::next_in_group(dialog, win::focused_control(dialog), back);
                    if (next) win::focus_control(next);
                    return TRUE;
                }
                case VK_RETURN: win::enter_key(dialog); return TRUE;
                case VK_ESCAPE: win::command(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return TRUE;
                default: break;
            }
            break;
        }
        case WM_CHAR: {
            LRESULT code = win::dlg_code(msg->hwnd, msg);
            if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) break;
            // Space and control characters are left to the control, as a focused button needs
            // Space to be clicked.
            if (msg->wParam < 0x21) break;
            if (win::mnemonic(dialog, static_cast<char>(msg->wParam))) return TRUE;
            break;
        }
        case WM_SYSCHAR:
            if (win::mnemonic(dialog, static_cast<char>(msg->wParam))) return TRUE;
            return TRUE;  // an Alt combination that names nothing is dropped
        default: break;
    }
    // Whatever was not used as a dialog key is dispatched here and reported as handled, so the
    // caller must not dispatch it a second time.
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
