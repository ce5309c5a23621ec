// The Full Text Search dialog: a pattern of up to 32 characters run over the
// whole list with the shift-and matcher, every match within the navigator's
// category listed as a location, and a chosen location shown in the
// navigator with the line that holds the end of the match selected.
#include <array>
#include <cstring>

#include "byte_scan.h"
#include "zepko.h"

CheckRecord AllowWildcards{1, kWildcardsBox};
CheckRecord IgnoreCase{1, kIgnoreCaseBox};
DWORD MatchPositions[kMaxMatches];
WORD MatchCount;

namespace {

// The search view stepped over the bytes of a block, one table entry per
// byte: the entry of a byte depends on the byte and on whether the byte
// before it was a blank (0x00 to 0x20). A blank after a visible byte is the
// view's one blank (the mask of ' '); a blank after a blank is dropped, and
// its entry keeps the state as it is (mask 0, keep all bits), so that it
// can neither change the state nor report a match. Every byte stepped costs
// the same: one lookup, a shift, an AND (and the OR of the kept state) and a
// test; while the state is empty the search skips to the next byte that can
// begin a match, where there are one or two such bytes (StartBytes).
struct ViewStep {
    DWORD mask;  // the pattern bits this byte may extend
    DWORD keep;  // all ones for a dropped blank, else 0
};

ViewStep ViewSteps[2 * 256];  // [byte before is a blank][byte]

// Where the entries for the byte after c begin: 256 after a blank, else 0.
constexpr auto BlankBase = [] {
    std::array<WORD, 256> base{};
    for (int c = 0; c <= 0x20; ++c) base[c] = 256;
    return base;
}();

void BuildViewSteps() {
    for (int before = 0; before < 2; ++before) {
        for (int c = 0; c < 256; ++c) {
            ViewStep& s = ViewSteps[before * 256 + c];
            const bool blank = c <= 0x20;
            if (blank && before) {
                s = ViewStep{0, ~DWORD{0}};
            } else {
                s = ViewStep{CharMasks[blank ? ' ' : c], 0};
            }
        }
    }
}

inline bool IsBlank(BYTE c) { return c <= 0x20; }

// The bytes that can begin a match when they are one or two (a pattern that
// begins with a letter, in either case when case is ignored): while the
// state is empty every other byte leaves it empty and reports nothing (a
// blank as well, as the pattern does not begin with one), so the search
// skips to the next of them. None for a pattern that begins with a blank or
// a wildcard, or with a letter of more forms.
struct StartBytes {
    bool skip = false;
    BYTE a = 0, b = 0;
};

StartBytes FindStartBytes() {
    StartBytes start;
    if (CharMasks[' '] & 1u) return start;
    int count = 0;
    for (int c = 0x21; c < 256; ++c) {
        if (!(CharMasks[c] & 1u)) continue;
        if (++count > 2) return start;
        (count == 1 ? start.a : start.b) = static_cast<BYTE>(c);
    }
    if (count == 0) return start;
    if (count == 1) start.b = start.a;
    start.skip = true;
    return start;
}

StartBytes Start;

// One byte's step of the search view: the new state, and the bits that say
// whether a match ends at the byte (tested against the accept bit).
inline DWORD StepView(DWORD& state, size_t& before, BYTE c) {
    const ViewStep& e = ViewSteps[before + c];
    const DWORD next = ((state << 1) | 1u) & e.mask;
    state = next | (state & e.keep);
    before = BlankBase[c];
    return next;
}

struct Collector {
    DWORD base;  // file offset of the block's first byte
    // Stores the match that ends at block[i]; false when the table was full.
    bool add(size_t i) {
        if (MatchCount == kMaxMatches) {
            MessageBeep(0);  // the table is full: the search ends here
            return false;
        }
        // FileTell: the offset of the byte after the one that ended the match.
        MatchPositions[MatchCount++] = base + static_cast<DWORD>(i) + 1;
        return true;
    }
};

// Steps block[0, n) from state and before, and leaves state as it is at the
// end; false when the table filled up.
bool StepBlock(const BYTE* block, size_t n, DWORD& state, size_t before, Collector& out) {
    const DWORD accept = AcceptBit;
    DWORD s = state;
    for (size_t i = 0; i < n; ++i) {
        if (s == 0 && Start.skip) {
            // block[i] is then visible: its step does not depend on the byte before it.
            i += FindEitherByte(block + i, n - i, Start.a, Start.b);
            if (i == n) break;
        }
        if ((StepView(s, before, block[i]) & accept) && !out.add(i)) return false;
    }
    state = s;
    return true;
}

}  // namespace

void CollectMatches() {
    MatchCount = 0;
    if (PatternText[0] == '\0') return;
    if (!FileOpen(ListFilePath)) return;
    BuildMasks(PatternText, AllowWildcards.State != 0, IgnoreCase.State != 0);
    BuildViewSteps();
    Start = FindStartBytes();
    DWORD state = 0;
    // Whether the byte before the next one was a blank; true at the start so
    // that the blanks before the first visible character are dropped.
    bool blank = true;
    const BYTE* bytes;
    WORD count;
    while (NextTextStretch(bytes, count)) {
        Collector out{FileTell() - count};
        size_t n = count;
        // Past the last indexed entry (a list with more entries than
        // numbers) no match could be shown under its own entry: the search
        // ends there.
        const bool last = IndexEnd - out.base <= n;
        if (last) n = IndexEnd - out.base;
        if (!StepBlock(bytes, n, state, blank ? 256 : 0, out)) break;
        if (n) blank = IsBlank(bytes[n - 1]);
        if (last) break;
    }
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
        if (SelectedCategory != kAllCategories && static_cast<BYTE>(record.Category) != SelectedCategory) continue;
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
