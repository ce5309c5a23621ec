// The Full Text Search dialog: a pattern of up to 32 characters run over the
// whole list with the shift-and matcher, every match within the navigator's
// category listed as a location, and a chosen location shown in the
// navigator with the line that holds the end of the match selected.
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "zepko.h"

CheckRecord AllowWildcards{1, kWildcardsBox};
CheckRecord IgnoreCase{1, kIgnoreCaseBox};
DWORD MatchPositions[kMaxMatches];
WORD MatchCount;

namespace {

// While no partial match is open (state 0), only a byte whose mask has bit 0
// can change the state, and a match can begin only where the next bytes in a
// row have bits 0, 1 and 2 of their masks (as many as the pattern has
// characters); a bit set by a byte that fails this dies before it can reach
// the accept bit. So the bytes before the next such place (or 0x1A, which
// ends the text) are passed over in one search, and the results are those
// of stepping every byte. The filter uses as many of the first three
// characters as the pattern has, stand for at most two bytes each and
// cannot be a blank; a pattern that begins with a blank or a wildcard is
// stepped byte by byte throughout.
struct ByteSet {
    bool usable = false;
    BYTE one = 0, other = 0;
};

ByteSet bytes_with_bit(DWORD bit) {
    ByteSet s;
    int n = 0;
    for (int b = 0; b < 256; ++b) {
        if (!(CharMasks[b] & bit)) continue;
        if (b <= 0x20 || n == 2) return s;
        (n++ == 0 ? s.one : s.other) = static_cast<BYTE>(b);
    }
    if (n == 1) s.other = s.one;
    s.usable = n > 0;
    return s;
}

struct StartFilter {
    ByteSet set[3];
    int length = 0;  // how many of the sets filter
};

StartFilter start_filter(const char* pattern) {
    StartFilter f;
    for (int k = 0; k < 3 && pattern[k]; ++k) {
        f.set[k] = bytes_with_bit(1u << k);
        if (!f.set[k].usable) break;
        f.length = k + 1;
    }
    return f;
}

bool in(const ByteSet& s, BYTE b) { return b == s.one || b == s.other; }

#if defined(__SSE2__)
__m128i in_set(__m128i x, const ByteSet& s) {
    return _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(s.one))),
                        _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(s.other))));
}
#endif

const BYTE* skip_to_start(const BYTE* p, const BYTE* end, const StartFilter& f) {
    const int n = f.length;
#if defined(__SSE2__)
    const __m128i eot = _mm_set1_epi8(0x1A);
    for (; end - p >= 16 + n; p += 16) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hit = in_set(x, f.set[0]);
        for (int k = 1; k < n; ++k) {
            hit = _mm_and_si128(hit, in_set(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k)), f.set[k]));
        }
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(hit, _mm_cmpeq_epi8(x, eot))));
        if (mask) return p + std::countr_zero(mask);
    }
#endif
    // Near the end of the block the followers may lie in the next one: stop
    // on the first character alone there.
    for (; p < end; ++p) {
        if (*p == 0x1A) return p;
        if (!in(f.set[0], *p)) continue;
        int k = 1;
        while (k < n && p + k < end && in(f.set[k], p[k])) ++k;
        if (k == n || p + k == end) return p;
    }
    return p;
}

}  // namespace

void CollectMatches() {
    MatchCount = 0;
    if (PatternText[0] == '\0') return;
    if (!FileOpen(ListFilePath)) return;
    BuildMasks(PatternText, AllowWildcards.State != 0, IgnoreCase.State != 0);
    const StartFilter starts = start_filter(PatternText);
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
            if (state == 0 && starts.length > 0) {
                // The next byte handled is a start byte (above 0x20) or
                // 0x1A, so the blanks passed over need no flag.
                p = skip_to_start(p, end, starts);
                if (p == end) {
                    blank = end[-1] <= 0x20;
                    break;
                }
            }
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
