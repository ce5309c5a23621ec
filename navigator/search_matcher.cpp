// The matcher of the full text search: per-character masks built once from
// the pattern, for the shift-and step per character of the search view.
// CollectMatches runs the step and the view together from one table
// (full_text_search.cpp); the plain step and view, one character at a time,
// are the tests' references (tests/reference_readers.h).
#include "zepko.h"

char PatternText[kPatternRoom];
DWORD CharMasks[256];
DWORD AcceptBit;

namespace {

// Ranges "a-zA" (a to z with A to Z), then the CP437 umlaut pairs ä Ä, ö Ö,
// ü Ü; ended by 0.
constexpr BYTE kFoldTable[] = {'a', '-', 'z', 'A', 0x84, 0x8E, 0x94, 0x99, 0x81, 0x9A, 0};

}  // namespace

BYTE FoldCase(BYTE c) {
    const BYTE* entry = kFoldTable;
    while (*entry) {
        if (entry[1] == '-') {
            BYTE c1 = entry[0], c2 = entry[2], c3 = entry[3];
            BYTE span = static_cast<BYTE>(c2 - c1);
            if (c >= c1 && c <= c2) return static_cast<BYTE>(c - c1 + c3);
            if (c >= c3 && c <= c3 + span) return static_cast<BYTE>(c - c3 + c1);
            entry += 4;
        } else {
            if (c == entry[0]) return entry[1];
            if (c == entry[1]) return entry[0];
            entry += 2;
        }
    }
    return c;
}

void BuildMasks(const char* pattern, bool allowWildcards, bool ignoreCase) {
    std::memset(CharMasks, 0, sizeof CharMasks);
    AcceptBit = 0;
    for (int k = 0; k < 32 && pattern[k]; ++k) {
        DWORD bit = 1u << k;
        BYTE c = static_cast<BYTE>(pattern[k]);
        if (allowWildcards && c == '?') {
            for (DWORD& mask : CharMasks) mask |= bit;
        } else {
            CharMasks[c] |= bit;
            BYTE folded = ignoreCase ? FoldCase(c) : c;
            if (folded != c) CharMasks[folded] |= bit;
        }
        AcceptBit = bit;
    }
}
