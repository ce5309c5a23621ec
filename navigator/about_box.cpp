// The About box: the program's name, version and date between two icons, in
// its own colours. OK, Enter and Esc close it.
#include "zepko.h"

namespace {

LRESULT AboutInit(HWND dialog, UINT, WPARAM, LPARAM) {
    PushDialogColours(dialog, &AboutColours);
    return 1;
}

const MessagePair AboutCommands[] = {
    {IDOK, CloseDialog},
    {IDCANCEL, CloseDialog},
    {kTableEnd, ReturnFalse},
};

LRESULT AboutCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DispatchByKey(wParam, AboutCommands, dialog, message, wParam, lParam);
}

const MessagePair AboutMessages[] = {
    {WM_INITDIALOG, AboutInit},
    {WM_CTLCOLOR, ColourControl},
    {WM_COMMAND, AboutCommand},
    {kTableEnd, ReturnFalse},
};

}  // namespace

LRESULT AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DispatchByKey(static_cast<WORD>(message), AboutMessages, dialog, message, wParam, lParam);
}
