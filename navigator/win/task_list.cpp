// The Task List of the system menu's Switch To... on the layer's own screen:
// the top-level windows that own no other (the tasks' windows), with Switch
// To, End Task and Cancel, as Windows 3.1 offered them. A window that a
// modal dialog keeps disabled is reached through that dialog: Switch To
// brings the dialog up, End Task closes the dialog as its Close would.
#include "nonclient.h"

namespace win {
namespace {

constexpr int kListId = 100, kEndTaskId = 101;
constexpr int kMargin = 10, kButtonWidth = 96, kButtonHeight = 26, kGap = 8;

struct TaskListState {
    HWND chosen = 0;
    bool end_task = false;
};

TaskListState& state() {
    static TaskListState s;
    return s;
}

HWND selected_task(HWND dialog) {
    HWND list = GetDlgItem(dialog, kListId);
    LRESULT at = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (at < 0) return 0;
    return static_cast<HWND>(SendMessage(list, LB_GETITEMDATA, static_cast<WPARAM>(at), 0));
}

LRESULT task_list_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return 1;
    if (message != WM_COMMAND) return 0;
    const WORD notification = HIWORD(static_cast<DWORD>(lParam));
    if (wParam == IDOK || wParam == kEndTaskId || (wParam == kListId && notification == LBN_DBLCLK)) {
        state().chosen = selected_task(dialog);
        state().end_task = wParam == kEndTaskId;
        EndDialog(dialog, 1);
        return 1;
    }
    if (wParam == IDCANCEL) {
        EndDialog(dialog, 0);
        return 1;
    }
    return 0;
}

// The window that acts for a task's window: itself, or the enabled window
// it owns (directly or not) when a modal dialog keeps it disabled.
HWND acting_for(HWND task) {
    if (IsWindowEnabled(task)) return task;
    for (HWND h : TopLevelOrder()) {
        Window* w = FindWindow(h);
        if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED) || w->kind == "menu") continue;
        for (Window* o = FindWindow(w->owner); o; o = FindWindow(o->owner)) {
            if (o->hwnd == task) return h;
            if (o->owner == o->hwnd) break;
        }
    }
    return 0;
}

}  // namespace

void RunTaskList() {
    std::vector<HWND> tasks;
    for (HWND h : TopLevelOrder()) {
        Window* w = FindWindow(h);
        if (w && !w->owner && (w->style & WS_VISIBLE) && !w->destroying && w->kind != "menu") tasks.push_back(h);
    }
    Desktop& d = TheDesktop();
    const int width = 3 * kButtonWidth + 2 * kGap + 2 * kMargin;
    const int list_h = 120;
    const int height = kMargin + list_h + kMargin + kButtonHeight + kMargin;
    RECT rect{(d.screen_width() - width) / 2, (d.screen_height() - height) / 2, 0, 0};
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    HWND box = CreateDialogWindow("tasklist", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, rect, "Task List", 0,
                                  task_list_proc);
    if (!box) return;
    HWND list = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
                             kMargin, kMargin, width - 2 * kMargin, list_h, box, static_cast<HMENU>(kListId), 0, nullptr);
    for (HWND t : tasks) {
        LRESULT at = SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FindWindow(t)->text.c_str()));
        SendMessage(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(t));
    }
    SendMessage(list, LB_SETCURSEL, 0, 0);
    const struct {
        const char* text;
        int id;
        DWORD style;
    } buttons[] = {{"&Switch To", IDOK, BS_DEFPUSHBUTTON | WS_GROUP},
                   {"&End Task", kEndTaskId, BS_PUSHBUTTON},
                   {"Cancel", IDCANCEL, BS_PUSHBUTTON}};
    int x = kMargin;
    for (const auto& b : buttons) {
        CreateWindow("button", b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | b.style, x, height - kMargin - kButtonHeight,
                     kButtonWidth, kButtonHeight, box, static_cast<HMENU>(b.id), 0, nullptr);
        x += kButtonWidth + kGap;
    }
    SendMessage(box, DM_SETDEFID, IDOK, 0);
    state() = TaskListState{};
    SetFocus(list);
    if (RunModalDialog(box, ModalOwner{0, false}) != 1) return;
    const TaskListState chosen = state();
    if (!chosen.chosen || !FindWindow(chosen.chosen)) return;
    HWND target = acting_for(chosen.chosen);
    if (!target) return;
    if (chosen.end_task) {
        PostMessage(target, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    if (IsIconic(target)) ShowWindow(target, SW_RESTORE);
    ActivateWindow(target);
}

}  // namespace win
