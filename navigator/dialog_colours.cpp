// The colours of each dialog: a scheme of six colours per dialog, a stack of
// the open dialogs' records with the brushes made for them on first need,
// and the one way every dialog closes, which deletes those brushes.
#include "zepko.h"

const ColourScheme NavigatorColours{{RGB(0, 0, 0), RGB(192, 192, 192), RGB(255, 0, 0), RGB(255, 255, 255),
                                     RGB(255, 255, 255), RGB(128, 128, 128)}};
const ColourScheme SearchColours{{RGB(0, 0, 0), RGB(0, 255, 255), RGB(255, 0, 0), RGB(255, 255, 255),
                                  RGB(0, 0, 0), RGB(255, 255, 255)}};
const ColourScheme AboutColours{{RGB(0, 0, 0), RGB(255, 255, 0), RGB(0, 0, 255), RGB(0, 255, 0), RGB(0, 0, 0),
                                 RGB(255, 255, 255)}};

DialogColours ColourStack[kColourStackRoom];
int ColourStackDepth;

namespace {

DialogColours* record_of(HWND dialog) {
    for (int i = ColourStackDepth - 1; i >= 0; --i) {
        if (ColourStack[i].Dialog == dialog) return &ColourStack[i];
    }
    return nullptr;
}

}  // namespace

void PushDialogColours(HWND dialog, const ColourScheme* scheme) {
    // Dialogs nest two deep at most; a fourth record would have no room, and
    // that dialog simply keeps the system's colours.
    if (ColourStackDepth >= kColourStackRoom) return;
    ColourStack[ColourStackDepth++] = DialogColours{0, 0, 0, scheme, dialog};
}

LRESULT ColourControl(HWND window, UINT, WPARAM wParam, LPARAM lParam) {
    WORD type = HIWORD(static_cast<DWORD>(lParam));
    int text, back, mode;
    HBRUSH DialogColours::*slot;
    switch (type) {
        case CTLCOLOR_DLG:
        case CTLCOLOR_STATIC:
        case CTLCOLOR_BTN:
            text = 0, back = 1, mode = TRANSPARENT, slot = &DialogColours::PlainBrush;
            break;
        case CTLCOLOR_EDIT:
            text = 2, back = 3, mode = OPAQUE, slot = &DialogColours::EditBrush;
            break;
        case CTLCOLOR_LISTBOX:
            text = 4, back = 5, mode = OPAQUE, slot = &DialogColours::ListBrush;
            break;
        default:
            return 0;  // message boxes and scroll bars keep the system's colours
    }
    DialogColours* record = record_of(window);
    if (!record) return 0;
    HDC dc = static_cast<HDC>(wParam);
    const ColourScheme& scheme = *record->Scheme;
    SetTextColor(dc, scheme.colour[text]);
    SetBkMode(dc, mode);
    SetBkColor(dc, scheme.colour[back]);
    if (record->*slot == 0) record->*slot = CreateSolidBrush(scheme.colour[back]);
    return record->*slot;
}

LRESULT CloseDialog(HWND window, UINT, WPARAM wParam, LPARAM) {
    EndDialog(window, static_cast<short>(wParam));
    // The closing dialog's record is the top one; it is looked up all the
    // same, so that a dialog without a record never takes another's.
    DialogColours* record = record_of(window);
    if (record) {
        if (record->PlainBrush) DeleteObject(record->PlainBrush);
        if (record->EditBrush) DeleteObject(record->EditBrush);
        if (record->ListBrush) DeleteObject(record->ListBrush);
        for (DialogColours* r = record; r + 1 < ColourStack + ColourStackDepth; ++r) *r = r[1];
        --ColourStackDepth;
    }
    return 1;
}
