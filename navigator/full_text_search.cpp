// The Full Text Search dialog: a pattern of up to 32 characters run over the
// whole list with the shift-and matcher, every match within the navigator's
// category listed as a location, and a chosen location shown in the
// navigator with the line that holds the end of the match selected.
#include "zepko.h"

CheckRecord AllowWildcards{1, kWildcardsBox};
CheckRecord IgnoreCase{1, kIgnoreCaseBox};
DWORD MatchPositions[kMaxMatches];
WORD MatchCount;

void CollectMatches() {
    MatchCount = 0;
    if (PatternText[0] == '\0') return;
    if (!FileOpen(ListFilePath)) return;
    BuildMasks(PatternText, AllowWildcards.State != 0, IgnoreCase.State != 0);
    DWORD state = 0;
    // The search view of NextTextChar, run over each block in place: every
    // byte above 0x20 as it is, the first byte of a blank run as one blank,
    // the others of the run dropped, 0x1A the end of the text. "blank" starts
    // set so that the blanks before the first visible character are dropped.
    bool blank = true;
    for (;;) {
        WORD count;
        if (ReadCursor == ReadEnd && (!FileFill(count) || count == 0)) break;
        const BYTE* p = ReadBuffer + ReadCursor;
        const BYTE* const end = ReadBuffer + ReadEnd;
        ReadCursor = ReadEnd;
        while (p < end) {
            BYTE c = *p++;
            if (c <= 0x20) {
                if (c == 0x1A) goto done;
                if (blank) continue;
                c = ' ';
                blank = true;
            } else {
                blank = false;
            }
            if (!StepMatcher(state, c)) continue;
            if (MatchCount == kMaxMatches) {
                MessageBeep(0);  // the table is full: the search ends here
                goto done;
            }
            // FileTell: the offset of the byte after the one that ended the match.
            MatchPositions[MatchCount++] = FilePosition - static_cast<DWORD>(end - p);
        }
    }
done:
    FileClose();
}

void FillLocations(HWND dialog) {
    BeginListFill(dialog, kLocationsList);
    DWORD from = 0;  // the record found for the nearest earlier position
    for (WORD i = 0; i < MatchCount; ++i) {
        DWORD p = MatchPositions[i];
        DWORD address, header;
        if (!FindEntryAt(from, p, address, header)) continue;
        from = address;
        EntryRecord record;
        if (!FetchBytes(address, &record, sizeof record)) continue;  // its block was never allocated
        if (SelectedCategory != '~' && static_cast<BYTE>(record.Category) != SelectedCategory) continue;
        char line[18];
        BuildLocationLine(record, line);
        LRESULT index = SendDlgItemMessage(dialog, kLocationsList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        if (index == LB_ERR || index == LB_ERRSPACE) continue;
        SendDlgItemMessage(dialog, kLocationsList, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(p));
    }
    EndListFill(dialog, kLocationsList, 0);
}

namespace {

LRESULT SearchInit(HWND dialog, UINT, WPARAM, LPARAM) {
    PushDialogColours(dialog, &SearchColours);
    SetDialogFont(dialog, SearchTemplate, SYSTEM_FIXED_FONT);
    SetCheckFromRecord(dialog, AllowWildcards);
    SetCheckFromRecord(dialog, IgnoreCase);
    return 1;
}

LRESULT WildcardsClicked(HWND dialog, UINT, WPARAM, LPARAM) {
    GetCheckToRecord(dialog, AllowWildcards);
    return 1;
}

LRESULT IgnoreCaseClicked(HWND dialog, UINT, WPARAM, LPARAM) {
    GetCheckToRecord(dialog, IgnoreCase);
    return 1;
}

LRESULT LocationChosen(HWND dialog, UINT, WPARAM, LPARAM lParam) {
    if (HIWORD(static_cast<DWORD>(lParam)) != LBN_SELCHANGE) return 1;
    BeginBusy();
    DWORD p = GetSelectedData(dialog, kLocationsList);
    DWORD address, header;
    if (p != kNoPosition && FindEntryAt(0, p, address, header)) {
        if (header != CurrentEntryPosition) {
            CurrentEntryPosition = header;
            ShowEntryText(NavigatorDialog);
        }
        SelectTextLine(NavigatorDialog, p);
    }
    EndBusy();
    return 1;
}

LRESULT StartSearch(HWND dialog, UINT, WPARAM, LPARAM) {
    BeginBusy();
    GetDlgItemText(dialog, kPatternEdit, PatternText, kPatternRoom);
    CollectMatches();
    FillLocations(dialog);
    FocusControl(dialog, kLocationsList);
    EndBusy();
    return 1;
}

const MessagePair SearchCommands[] = {
    {kWildcardsBox, WildcardsClicked},
    {kIgnoreCaseBox, IgnoreCaseClicked},
    {kLocationsList, LocationChosen},
    {kStartButton, StartSearch},
    {kSearchExitButton, CloseDialog},
    {IDCANCEL, CloseDialog},
    {kTableEnd, ReturnFalse},
};

LRESULT SearchCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DispatchByKey(wParam, SearchCommands, dialog, message, wParam, lParam);
}

const MessagePair SearchMessages[] = {
    {WM_INITDIALOG, SearchInit},
    {WM_CTLCOLOR, ColourControl},
    {WM_COMMAND, SearchCommand},
    {kTableEnd, ReturnFalse},
};

}  // namespace

LRESULT SearchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DispatchByKey(static_cast<WORD>(message), SearchMessages, dialog, message, wParam, lParam);
}
