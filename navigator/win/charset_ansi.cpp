// The Windows ANSI character set: Latin-1, with the typographic quotes and
// dashes of the 0x80 row.
#include "charset.h"

namespace win {

namespace {

// Builds the 256-entry table from ANSI bytes to Unicode at compile time: each byte maps to its own
// value, then this row replaces 0x80 to 0x9F, with 0xFFFD for bytes that have no character.
// charset.cpp defines the same array under the same name, so a program can link just one of the
// two.
constexpr char16_t kRow80[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

struct AnsiTable {
    char16_t codes[256];
    constexpr AnsiTable() : codes{} {
        // The order matters: the second loop overwrites 32 entries of the first, so 0x93 ends as
        // 0x201C instead of 0x0093.
        for (int b = 0; b < 256; ++b) codes[b] = static_cast<char16_t>(b);
        for (int b = 0; b < 32; ++b) codes[0x80 + b] = kRow80[b];
    }
};

constexpr AnsiTable kTable;

}  // namespace

const char16_t kAnsiToUnicode[256] = {
#define ROW(n) kTable.codes[n], kTable.codes[n + 1], kTable.codes[n + 2], kTable.codes[n + 3], \
               kTable.codes[n + 4], kTable.codes[n + 5], kTable.codes[n + 6], kTable.codes[n + 7]
    ROW(0x00), ROW(0x08), ROW(0x10), ROW(0x18), ROW(0x20), ROW(0x28), ROW(0x30), ROW(0x38),
    ROW(0x40), ROW(0x48), ROW(0x50), ROW(0x58), ROW(0x60), ROW(0x68), ROW(0x70), ROW(0x78),
    ROW(0x80), ROW(0x88), ROW(0x90), ROW(0x98), ROW(0xA0), ROW(0xA8), ROW(0xB0), ROW(0xB8),
    ROW(0xC0), ROW(0xC8), ROW(0xD0), ROW(0xD8), ROW(0xE0), ROW(0xE8), ROW(0xF0), ROW(0xF8),
#undef ROW
};

}  // namespace win
