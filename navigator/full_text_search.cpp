// The Full Text Search dialog: a pattern of up to 32 characters run over the
// whole list with the shift-and matcher, every match within the navigator's
// category listed as a location, and a chosen location shown in the
// navigator with the line that holds the end of the match selected.
#include <array>
#include <cstring>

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
// can neither change the state nor report a match. Every byte thus costs the
// same: one lookup, a shift, an AND (and the OR of the kept state) and a
// test, with no branch but the one taken at a match, whatever the pattern
// and the options.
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

// One byte's step of the search view: the new state, and the bits that say
// whether a match ends at the byte (tested against the accept bit).
inline DWORD StepView(DWORD& state, size_t& before, BYTE c) {
    const ViewStep& e = ViewSteps[before + c];
    const DWORD next = ((state << 1) | 1u) & e.mask;
    state = next | (state & e.keep);
    before = BlankBase[c];
    return next;
}

// A block is stepped as kChains parts side by side, so that the processor
// can work on several independent states at once. Each part but the first
// starts with state 0 instead of the state the part before it ends with;
// the matches are then put right part by part: from the part's start, the
// true state and the part's own one are stepped together until they agree
// (the true state holds every bit of the other, and the bits it has more
// die within as many view characters as the pattern is long), the true
// state's matches standing for the part's own up to there. After that the
// part's own matches are the true ones.
constexpr int kChains = 2;
constexpr size_t kMinPart = 256;  // shorter blocks are stepped as one part

WORD PartHits[kChains][kReadBufferSize];  // match ends found, as indexes in the part
WORD PartHitCount[kChains];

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
    if (n < kChains * kMinPart) {
        for (size_t i = 0; i < n; ++i) {
            if ((StepView(state, before, block[i]) & accept) && !out.add(i)) return false;
        }
        return true;
    }
    const size_t part = n / kChains;  // the last part also takes the rest
    constexpr int last = kChains - 1;
    DWORD s[kChains];
    size_t b[kChains];
    for (int k = 0; k < kChains; ++k) {
        s[k] = k == 0 ? state : 0;
        b[k] = k == 0 ? before : BlankBase[block[k * part - 1]];
        PartHitCount[k] = 0;
    }
    for (size_t i = 0; i < part; ++i) {
#pragma GCC unroll 4
        for (int k = 0; k < kChains; ++k) {
            if (StepView(s[k], b[k], block[k * part + i]) & accept) [[unlikely]] {
                PartHits[k][PartHitCount[k]++] = static_cast<WORD>(i);
            }
        }
    }
    for (size_t i = part; i < n - last * part; ++i) {
        if (StepView(s[last], b[last], block[last * part + i]) & accept) {
            PartHits[last][PartHitCount[last]++] = static_cast<WORD>(i);
        }
    }
    // Part by part, in file order.
    DWORD truth = state;  // the true state at the start of part k
    for (int k = 0; k < kChains; ++k) {
        const size_t start = k * part, length = k == last ? n - start : part;
        const BYTE* p = block + start;
        size_t from = 0;  // the part's own matches from this index on are true
        if (k > 0 && truth != 0) {
            DWORD own = 0;
            size_t bt = BlankBase[p[-1]], bo = bt;
            size_t i = 0;
            for (; i < length && truth != own; ++i) {
                const DWORD hit = StepView(truth, bt, p[i]);
                StepView(own, bo, p[i]);
                if ((hit & accept) && !out.add(start + i)) return false;
            }
            if (truth != own) {  // they never agreed: the part's own matches and state are all wrong
                s[k] = truth;
                from = length;
            } else {
                from = i;
            }
        }
        for (WORD h = 0; h < PartHitCount[k]; ++h) {
            if (PartHits[k][h] >= from && !out.add(start + PartHits[k][h])) return false;
        }
        truth = s[k];
    }
    state = truth;
    return true;
}

}  // namespace

void CollectMatches() {
    MatchCount = 0;
    if (PatternText[0] == '\0') return;
    if (!FileOpen(ListFilePath)) return;
    BuildMasks(PatternText, AllowWildcards.State != 0, IgnoreCase.State != 0);
    BuildViewSteps();
    DWORD state = 0;
    // Whether the byte before the next one was a blank; true at the start so
    // that the blanks before the first visible character are dropped.
    bool blank = true;
    for (;;) {
        WORD count;
        if (ReadCursor == ReadEnd && (!FileFill(count) || count == 0)) break;
        const BYTE* const block = ReadBuffer + ReadCursor;
        const BYTE* end = ReadBuffer + ReadEnd;
        ReadCursor = ReadEnd;
        // 0x1A ends the text: the bytes before it are stepped, then the search ends.
        const BYTE* eot = static_cast<const BYTE*>(std::memchr(block, 0x1A, static_cast<size_t>(end - block)));
        if (eot) end = eot;
        const size_t n = static_cast<size_t>(end - block);
        Collector out{FilePosition - static_cast<DWORD>(ReadEnd - (block - ReadBuffer))};
        if (!StepBlock(block, n, state, blank ? 256 : 0, out)) break;
        if (n) blank = IsBlank(block[n - 1]);
        if (eot) break;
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
