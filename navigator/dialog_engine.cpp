// Running the stored dialogs: placing a template in the middle of the
// screen, handing a copy of it to DialogBoxIndirect, the fixed font of edit
// and list-box controls, the busy cursor and the check-box records.
#include "zepko.h"

WORD BusyCount;
HCURSOR SavedCursor;

void CentreTemplate(BYTE* dialogTemplate) {
    WORD sw = static_cast<WORD>(GetSystemMetrics(SM_CXSCREEN) * 4);
    WORD sh = static_cast<WORD>(GetSystemMetrics(SM_CYSCREEN) * 8);
    DWORD units = GetDialogBaseUnits();
    WORD x = CentreCoordinate(sw, LOWORD(units), TemplateWord(dialogTemplate + 9));
    WORD y = CentreCoordinate(sh, HIWORD(units), TemplateWord(dialogTemplate + 11));
    dialogTemplate[5] = LOBYTE(x);
    dialogTemplate[6] = HIBYTE(x);
    dialogTemplate[7] = LOBYTE(y);
    dialogTemplate[8] = HIBYTE(y);
}

int RunDialog(BYTE* dialogTemplate, WORD size, DLGPROC procedure, HWND parent) {
    CentreTemplate(dialogTemplate);
    // Never copy more than the block holds, whatever the template says.
    size_t length = TemplateLength(dialogTemplate);
    if (length > size) return -1;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (block == 0) return -1;
    BYTE* copy = static_cast<BYTE*>(GlobalLock(block));
    if (!copy) {
        GlobalFree(block);
        return -1;
    }
    // Header and caption, then each item with its text and creation data size.
    const BYTE* item = TemplateFirstItem(dialogTemplate);
    std::memcpy(copy, dialogTemplate, static_cast<size_t>(item - dialogTemplate));
    for (BYTE n = dialogTemplate[4]; n > 0; --n) {
        const BYTE* next = TemplateNextItem(item);
        std::memcpy(copy + (item - dialogTemplate), item, static_cast<size_t>(next - item));
        item = next;
    }
    GlobalUnlock(block);
    int result = DialogBoxIndirect(InstanceHandle, block, parent, procedure);
    GlobalFree(block);
    return result;
}

void SetDialogFont(HWND dialog, const BYTE* dialogTemplate, int stockFont) {
    HGDIOBJ font = GetStockObject(stockFont);
    const BYTE* item = TemplateFirstItem(dialogTemplate);
    for (BYTE n = dialogTemplate[4]; n > 0; --n, item = TemplateNextItem(item)) {
        BYTE cls = item[14];
        if (cls == DLGCLASS_EDIT || cls == DLGCLASS_LISTBOX) {
            SendDlgItemMessage(dialog, static_cast<short>(TemplateWord(item + 8)), WM_SETFONT, font, 0);
        }
    }
}

void BeginBusy() {
    if (++BusyCount == 1) SavedCursor = SetCursor(LoadCursor(0, IDC_WAIT()));
}

void EndBusy() {
    if (BusyCount == 0) return;  // unpaired: nothing to take down
    if (--BusyCount == 0) SetCursor(SavedCursor);
}

void SetCheckFromRecord(HWND dialog, const CheckRecord& record) {
    SendDlgItemMessage(dialog, record.ControlId, BM_SETCHECK, record.State, 0);
}

void GetCheckToRecord(HWND dialog, CheckRecord& record) {
    record.State = static_cast<WORD>(SendDlgItemMessage(dialog, record.ControlId, BM_GETCHECK, 0, 0));
}
