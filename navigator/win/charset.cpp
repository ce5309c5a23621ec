// The layer's two character sets: the Windows ANSI set (Latin-1, with the
// typographic quotes and dashes of the 0x80 row) and, through host/cp437.h,
// the OEM set.
#include "charset.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/cp437.h"
#include "host/utf8.h"

namespace win {

namespace {

// Converts text between the byte sets and Unicode. The ANSI side rests on one 256-entry table:
// Latin-1 with this row laid over 0x80 to 0x9F, where 0xFFFD marks bytes without a character.
// UnicodeToAnsi searches a sorted copy of that table, TextToUtf8 reads it directly, and the OEM
// conversions are left to the host functions.
constexpr char16_t kRow80[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

struct AnsiTable {
    char16_t codes[256];
    constexpr AnsiTable() : codes{} {
        for (int b = 0; b < 256; ++b) codes[b] = static_cast<char16_t>(b);
        for (int b = 0; b < 32; ++b) codes[0x80 + b] = kRow80[b];
    }
};

constexpr AnsiTable kTable;

}  // namespace

// The entries are compile-time constants, so the table is ready before the dynamic initialisers of
// other files run.
const char16_t kAnsiToUnicode[256] = {
#define ROW(n) kTable.codes[n], kTable.codes[n + 1], kTable.codes[n + 2], kTable.codes[n + 3], \
               kTable.codes[n + 4], kTable.codes[n + 5], kTable.codes[n + 6], kTable.codes[n + 7]
    ROW(0x00), ROW(0x08), ROW(0x10), ROW(0x18), ROW(0x20), ROW(0x28), ROW(0x30), ROW(0x38),
    ROW(0x40), ROW(0x48), ROW(0x50), ROW(0x58), ROW(0x60), ROW(0x68), ROW(0x70), ROW(0x78),
    ROW(0x80), ROW(0x88), ROW(0x90), ROW(0x98), ROW(0xA0), ROW(0xA8), ROW(0xB0), ROW(0xB8),
    ROW(0xC0), ROW(0xC8), ROW(0xD0), ROW(0xD8), ROW(0xE0), ROW(0xE8), ROW(0xF0), ROW(0xF8),
#undef ROW
};

namespace {

// Unicode back to a byte, by binary search over the table sorted by code.
struct ReverseAnsi {
    // The five holes sort together under 0xFFFD, a code that UnicodeToAnsi turns away before it
    // searches.
    std::array<std::pair<char16_t, uint8_t>, 256> pairs{};
    ReverseAnsi() {
        for (int b = 0; b < 256; ++b) pairs[b] = {kAnsiToUnicode[b], static_cast<uint8_t>(b)};
        std::sort(pairs.begin(), pairs.end());
    }
};

}  // namespace

int UnicodeToAnsi(char32_t code) {
    if (code < 0x20) return static_cast<int>(code);
    // This has to come before the narrowing to 16 bits, or 0x120AC would be taken for 0x20AC and
    // come back as 0x80.
    if (code > 0xFFFF || code == 0xFFFD) return -1;  // 0xFFFD marks the row's holes
    static const ReverseAnsi reverse;
    const auto key = static_cast<char16_t>(code);
    auto it = std::lower_bound(reverse.pairs.begin(), reverse.pairs.end(), std::pair<char16_t, uint8_t>{key, 0});
    if (it == reverse.pairs.end() || it->first != key) return -1;
    return it->second;
}

std::string TextToUtf8(std::string_view bytes, bool oem) {
    if (oem) return host::cp437_text_to_utf8(bytes);
    std::string out;
    out.reserve(bytes.size());
    // The byte must be unsigned: as a signed char, 0xE9 would index before the table.
    for (unsigned char b : bytes) host::append_utf8(out, b < 0x20 ? b : kAnsiToUnicode[b]);
    return out;
}

std::string Utf8ToCp437(std::string_view text) {
    std::string out;
    // Advances by the decoded length, so a malformed sequence yields one '?' and decoding resumes
    // after it: FF 61 gives "?a".
    for (size_t pos = 0; pos < text.size();) {
        const host::Utf8Char u = host::decode_utf8(text, pos);
        const int b = u.valid ? host::unicode_to_cp437(u.code) : -1;
        out += static_cast<char>(b < 0 ? '?' : b);
        pos += u.length;
    }
    return out;
}

}  // namespace win
