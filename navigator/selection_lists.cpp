// The navigator's lists: categories from the settings file, the interrupts
// that have entries of the chosen category, the functions of the chosen
// interrupt, and the text of the chosen entry, read again from the list file
// each time it is shown. Filling a list ends by selecting an item and
// notifying the dialog, which fills the list to its right.
#include "zepko.h"

// Each fill runs from BeginListFill over the added items to EndListFill and stores a number with
// each item: a category character, an interrupt number or a file position. The dialog reads that
// number back through GetSelectedData into the three globals here, which decide what the next fill
// shows. Because EndListFill starts the next fill before it returns, an open file has to be closed
// first. The scroll and line selection functions work on the entry text already filled.
BYTE SelectedCategory = kNoCategory;
WORD SelectedInt = kNoInt;
DWORD CurrentEntryPosition = kNoPosition;

namespace {

LRESULT send(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessage(dialog, id, message, wParam, lParam);
}

LPARAM text_param(const char* text) { return reinterpret_cast<LPARAM>(text); }

bool add_failed(LRESULT index) { return index == LB_ERR || index == LB_ERRSPACE; }

// Adds an item with its data; false when the list box takes no more.
bool add_item(HWND dialog, int id, const char* text, DWORD data) {
    // The data goes to the index the list box reports, which stays right even if the box sorts its
    // items.
    LRESULT index = send(dialog, id, LB_ADDSTRING, 0, text_param(text));
    if (add_failed(index)) return false;
    send(dialog, id, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
    return true;
}

}  // namespace

// Redrawing stays off until EndListFill, so each call needs its counterpart even when nothing is
// added.
void BeginListFill(HWND dialog, int id) {
    send(dialog, id, WM_SETREDRAW, FALSE);
    send(dialog, id, LB_RESETCONTENT);
}

void EndListFill(HWND dialog, int id, int index) {
    send(dialog, id, WM_SETREDRAW, TRUE);
    LRESULT count = send(dialog, id, LB_GETCOUNT);
    // An empty list gives -1, which clears the selection.
    if (index >= count) index = static_cast<int>(count - 1);
    send(dialog, id, LB_SETCURSEL, static_cast<WPARAM>(index));
    HWND list = GetDlgItem(dialog, id);
    // LB_SETCURSEL sends no notification itself. This one is sent for an empty list too, so that
    // the lists to the right are emptied; for the entry text the dialog has no handler and the
    // chain ends.
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(list, LBN_SELCHANGE));
}

DWORD GetSelectedData(HWND dialog, int id) {
    LRESULT index = send(dialog, id, LB_GETCURSEL);
    if (index == LB_ERR) return kNoPosition;
    return static_cast<DWORD>(send(dialog, id, LB_GETITEMDATA, static_cast<WPARAM>(index)));
}

void FocusControl(HWND dialog, int id) { SetFocus(GetDlgItem(dialog, id)); }

void FillCategoryList(HWND dialog) {
    BeginListFill(dialog, kCategoryList);
    if (FileOpen(SettingsFilePath)) {
        if (FindSection("Categories")) {
            char *key, *value;
            while (NextKeyValue(key, value)) {
                // The cast to BYTE keeps a key character above 0x7F from being sign-extended: 0x84
                // is stored as 0x84, not as 0xFFFFFF84.
                if (!add_item(dialog, kCategoryList, value, static_cast<BYTE>(key[0]))) break;
            }
        }
        FileClose();
    }
    EndListFill(dialog, kCategoryList, 0);
}

bool IntHasEntries(WORD value) {
    DWORD address;
    WORD count;
    IntRange(value, address, count);
    if (count == 0) return false;
    if (SelectedCategory == kAllCategories) return true;
    for (; count > 0; --count, address += sizeof(EntryRecord)) {
        // One byte is read at the start of each record, so Category has to stay the first byte of
        // EntryRecord.
        BYTE category;
        if (FetchByte(address, category) && category == SelectedCategory) return true;
    }
    return false;
}

void FillIntList(HWND dialog) {
    BeginListFill(dialog, kIntList);
    if (SelectedCategory != kSectionsCategory) {
        for (WORD v = 0; v < 256; ++v) {
            if (!IntHasEntries(v)) continue;
            char pair[3];
            ByteToHexPair(static_cast<BYTE>(v), pair);
            pair[2] = '\0';
            if (!add_item(dialog, kIntList, pair, v)) break;
        }
    }
    // Keeps the interrupt chosen before if the new category has it: 0x21 is looked up as "21" from
    // the top, and when it is missing the first item is taken.
    int index = 0;
    if (SelectedInt != kNoInt) {
        char pair[3];
        ByteToHexPair(LOBYTE(SelectedInt), pair);
        pair[2] = '\0';
        LRESULT found = send(dialog, kIntList, LB_FINDSTRING, static_cast<WPARAM>(-1), text_param(pair));
        index = found == LB_ERR ? 0 : static_cast<int>(found);
    }
    EndListFill(dialog, kIntList, index);
}

void FillFunctionList(HWND dialog) {
    BeginListFill(dialog, kFunctionList);
    DWORD address = 0;
    WORD count = 0;
    // Sections are listed without regard to an interrupt, so the whole index is walked from
    // address 0.
    if (SelectedCategory == kSectionsCategory) {
        count = EntryCount;
    } else if (SelectedInt != kNoInt) {
        IntRange(SelectedInt, address, count);
    }
    for (; count > 0; --count, address += sizeof(EntryRecord)) {
        EntryRecord record;
        if (!FetchBytes(address, &record, sizeof record)) continue;  // its block was never allocated
        if (SelectedCategory == kAllCategories) {
            if (record.Category == kSectionsCategory) continue;
        } else {
            if (static_cast<BYTE>(record.Category) != SelectedCategory) continue;
            if (SelectedCategory == kSectionsCategory && record.IntDigits[0] == '-' && record.IntDigits[1] == '-') continue;
        }
        char text[13];
        BuildFunctionText(record, text);
        if (!add_item(dialog, kFunctionList, text, record.HeaderPosition)) break;
    }
    EndListFill(dialog, kFunctionList, 0);
}

void ShowEntryText(HWND dialog) {
    BeginListFill(dialog, kEntryText);
    if (CurrentEntryPosition != kNoPosition && FileOpen(ListFilePath)) {
        WORD length;
        EntryRecord header;
        if (FileSeek(CurrentEntryPosition) && ReadLine(true, length) &&
            add_item(dialog, kEntryText, LineBuffer, CurrentEntryPosition)) {
            for (;;) {
                // Taken before the read, as FileTell afterwards would give the next line's start;
                // SelectTextLine relies on these positions. The next header ends the entry.
                DWORD position = FileTell();
                if (!ReadLine(true, length) || ParseHeader(LineBuffer, length, position, header)) break;
                if (!add_item(dialog, kEntryText, LineBuffer, position)) break;
            }
        }
        FileClose();
    }
    EndListFill(dialog, kEntryText, 0);
}

// Picks the last line that starts before the position. With lines at 100, 140 and 180, position
// 180 picks the one at 140; kNoPosition, or a position at or before the first line, clears the
// selection.
void SelectTextLine(HWND dialog, DWORD position) {
    int chosen = -1;
    if (position != kNoPosition) {
        LRESULT count = send(dialog, kEntryText, LB_GETCOUNT);
        for (LRESULT i = count - 1; count != LB_ERR && i >= 0; --i) {
            DWORD start = static_cast<DWORD>(send(dialog, kEntryText, LB_GETITEMDATA, static_cast<WPARAM>(i)));
            if (start < position) {
                chosen = static_cast<int>(i);
                break;
            }
        }
    }
    send(dialog, kEntryText, LB_SETCURSEL, static_cast<WPARAM>(chosen));
}

void ScrollEntryTextUp(HWND dialog, WORD lines) {
    LRESULT top = send(dialog, kEntryText, LB_GETTOPINDEX);
    if (top <= 0) {
        MessageBeep(0);
        return;
    }
    LRESULT wanted = lines > top ? 0 : top - lines;
    send(dialog, kEntryText, LB_SETTOPINDEX, static_cast<WPARAM>(wanted));
    if (send(dialog, kEntryText, LB_GETTOPINDEX) == top) MessageBeep(0);
}

void ScrollEntryTextDown(HWND dialog, WORD lines) {
    LRESULT top = send(dialog, kEntryText, LB_GETTOPINDEX);
    // The index travels in a 16-bit wParam, so top 65530 plus 10 lines is refused with a beep.
    if (top < 0 || top + lines > 0xFFFF) {
        MessageBeep(0);
        return;
    }
    send(dialog, kEntryText, LB_SETTOPINDEX, static_cast<WPARAM>(top + lines));
    // An unchanged top means the end was already reached.
    if (send(dialog, kEntryText, LB_GETTOPINDEX) == top) MessageBeep(0);
}
