// The navigator: the dialog the user works in. It loads the list when it
// starts, links its three selection lists to the entry text, scrolls that
// text with four buttons, and opens the search dialog and the About box.
#include "zepko.h"

// Messages pass through two table lookups: NavigatorDlgProc finds the handler of the message, and
// for WM_COMMAND NavigatorCommand finds the handler of the control. A selection handler stores the
// choice in a global and refills the list to the right. EndListFill then sends that list's own
// LBN_SELCHANGE back here, so one choice runs down to the entry text in nested calls. The index
// has to be loaded before the first list is filled.
HWND NavigatorDialog;

namespace {

// In 16-bit Windows the notification code is the high word of lParam and the control's handle the
// low word; EndListFill packs its message the same way.
WORD notification(LPARAM lParam) { return HIWORD(static_cast<DWORD>(lParam)); }

LRESULT NavigatorInit(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    BeginBusy();
    NavigatorDialog = dialog;
    PushDialogColours(dialog, &NavigatorColours);
    SetDialogFont(dialog, NavigatorTemplate, OEM_FIXED_FONT);
    InitIndexMemory();
    if (!LoadList(dialog)) {
        // The dialog is closed from inside its own initialisation; EndBusy still has to follow to
        // balance BeginBusy.
        LeaveNavigator(dialog, message, wParam, lParam);
        EndBusy();
        return 1;
    }
    FillCategoryList(dialog);
    EndBusy();
    return 1;
}

LRESULT CategoryChanged(HWND dialog, UINT, WPARAM, LPARAM lParam) {
    if (notification(lParam) != LBN_SELCHANGE) return 1;
    // The item data is the first character of the category's settings key, so one byte of it is
    // enough.
    BYTE category = LOBYTE(LOWORD(GetSelectedData(dialog, kCategoryList)));
    SelectedCategory = category == kNoCategory ? kAllCategories : category;
    FillIntList(dialog);
    return 1;
}

LRESULT IntChanged(HWND dialog, UINT, WPARAM, LPARAM lParam) {
    if (notification(lParam) != LBN_SELCHANGE) return 1;
    SelectedInt = LOWORD(GetSelectedData(dialog, kIntList));
    FillFunctionList(dialog);
    return 1;
}

LRESULT FunctionChanged(HWND dialog, UINT, WPARAM, LPARAM lParam) {
    if (notification(lParam) != LBN_SELCHANGE) return 1;
    BeginBusy();
    // An empty function list yields kNoPosition, which makes ShowEntryText clear the text.
    CurrentEntryPosition = GetSelectedData(dialog, kFunctionList);
    ShowEntryText(dialog);
    EndBusy();
    return 1;
}

LRESULT OpenSearch(HWND dialog, UINT, WPARAM, LPARAM) {
    RunDialog(SearchTemplate, kSearchTemplateSize, SearchDlgProc, dialog);
    FocusControl(dialog, kEntryText);
    return 1;
}

LRESULT LineUp(HWND dialog, UINT, WPARAM, LPARAM) {
    ScrollEntryTextUp(dialog, 1);
    return 1;
}
LRESULT LineDown(HWND dialog, UINT, WPARAM, LPARAM) {
    ScrollEntryTextDown(dialog, 1);
    return 1;
}
LRESULT PageUp(HWND dialog, UINT, WPARAM, LPARAM) {
    ScrollEntryTextUp(dialog, kPageLines);
    return 1;
}
LRESULT PageDown(HWND dialog, UINT, WPARAM, LPARAM) {
    ScrollEntryTextDown(dialog, kPageLines);
    return 1;
}

// kTableEnd has to stay last, as DispatchByKey has no other bound. IDOK scrolls one line down, and
// IDCANCEL asks before leaving while the exit button does not.
const MessagePair NavigatorCommands[] = {
    {kCategoryList, CategoryChanged},
    {kIntList, IntChanged},
    {kFunctionList, FunctionChanged},
    {kSearchButton, OpenSearch},
    {kAboutButton, ShowAbout},
    {kExitButton, LeaveNavigator},
    {kLineUpButton, LineUp},
    {kLineDownButton, LineDown},
    {kPageUpButton, PageUp},
    {kPageDownButton, PageDown},
    {IDOK, LineDown},
    {IDCANCEL, ConfirmExit},
    {kTableEnd, ReturnFalse},
};

LRESULT NavigatorCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DispatchByKey(wParam, NavigatorCommands, dialog, message, wParam, lParam);
}

const MessagePair NavigatorMessages[] = {
    {WM_INITDIALOG, NavigatorInit},
    {WM_CTLCOLOR, ColourControl},
    {WM_LBUTTONDOWN, ShowAbout},
    {WM_MBUTTONDOWN, ShowAbout},
    {WM_RBUTTONDOWN, ShowAbout},
    {WM_COMMAND, NavigatorCommand},
    {kTableEnd, ReturnFalse},
};

}  // namespace

LRESULT NavigatorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DispatchByKey(static_cast<WORD>(message), NavigatorMessages, dialog, message, wParam, lParam);
}

LRESULT ShowAbout(HWND dialog, UINT, WPARAM, LPARAM) {
    RunDialog(AboutTemplate, kAboutTemplateSize, AboutDlgProc, dialog);
    return 1;
}

LRESULT ConfirmExit(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (MessageBox(dialog, "Seems like you wanna exit?!", kProgramTitle, MB_OKCANCEL | MB_ICONQUESTION) == IDOK) {
        return LeaveNavigator(dialog, message, wParam, lParam);
    }
    return 1;
}

// Also runs when LoadList has failed, so FreeIndex has to cope with an index that was only reset.
LRESULT LeaveNavigator(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    FreeIndex();
    return CloseDialog(dialog, message, wParam, lParam);
}
