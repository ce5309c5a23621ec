// The program's three dialogs as stored templates in the Windows 3.x layout:
// a 15-byte header (style, item count, x, y, width, height, empty menu and
// class names) with the caption after it, then per item x, y, width, height,
// id, style, a one-byte class, the text and a creation data size of 0.
// The bytes are laid out at compile time from the tables below; x and y of
// each header stay 0 until CentreTemplate writes them.
#include <array>
#include <cstring>

#include "zepko.h"

namespace {

struct ItemLayout {
    WORD x, y, width, height, id;
    DWORD style;
    BYTE cls;
    const char* text;
};

constexpr DWORD kDialogStyle = 0x00C80081;  // WS_CAPTION, WS_SYSMENU, DS_MODALFRAME, DS_ABSALIGN
constexpr WORD kNoId = 0xFFFF;

constexpr size_t text_length(const char* s) {
    size_t n = 0;
    while (s[n]) ++n;
    return n;
}

template <size_t N, size_t Items>
constexpr std::array<BYTE, N> lay_out(WORD width, WORD height, const char* caption,
                                      const std::array<ItemLayout, Items>& items) {
    std::array<BYTE, N> out{};
    size_t at = 0;
    auto byte = [&](BYTE v) { out[at++] = v; };
    auto word = [&](WORD v) {
        byte(LOBYTE(v));
        byte(HIBYTE(v));
    };
    auto dword = [&](DWORD v) {
        word(LOWORD(v));
        word(HIWORD(v));
    };
    auto text = [&](const char* s) {
        for (size_t i = 0; s[i]; ++i) byte(static_cast<BYTE>(s[i]));
        byte(0);
    };
    dword(kDialogStyle);
    byte(static_cast<BYTE>(Items));
    word(0);
    word(0);
    word(width);
    word(height);
    byte(0);  // no menu
    byte(0);  // the system's dialog class
    text(caption);
    for (const ItemLayout& item : items) {
        word(item.x);
        word(item.y);
        word(item.width);
        word(item.height);
        word(item.id);
        dword(item.style);
        byte(item.cls);
        text(item.text);
        byte(0);  // no creation data
    }
    return out;
}

template <size_t Items>
constexpr size_t laid_out_size(const char* caption, const std::array<ItemLayout, Items>& items) {
    size_t n = kTemplateHeaderBytes + text_length(caption) + 1;
    for (const ItemLayout& item : items) n += kTemplateItemBytes + text_length(item.text) + 2;
    return n;
}

constexpr BYTE B = DLGCLASS_BUTTON, E = DLGCLASS_EDIT, S = DLGCLASS_STATIC, L = DLGCLASS_LISTBOX;

constexpr std::array<ItemLayout, 14> kNavigatorItems{{
    {7, 5, 166, 8, kNoId, 0x50020000, S, "&Category"},
    {7, 15, 166, 72, kCategoryList, 0x50A10003, L, ""},
    {181, 5, 20, 8, kNoId, 0x50020000, S, "&INT"},
    {181, 15, 20, 72, kIntList, 0x50A10001, L, ""},
    {209, 5, 60, 8, kNoId, 0x50020000, S, "&Function"},
    {209, 15, 60, 72, kFunctionList, 0x50A10001, L, ""},
    {0, 94, 316, 136, kEntryText, 0x50810081, L, ""},
    {276, 6, 34, 15, kSearchButton, 0x50030001, B, "&Search"},
    {276, 23, 34, 15, kAboutButton, 0x50000000, B, "&About"},
    {276, 40, 34, 15, kExitButton, 0x50000000, B, "E&xit"},
    {276, 57, 17, 15, kLineUpButton, 0x50000000, B, "&<    <    <"},
    {293, 57, 17, 15, kLineDownButton, 0x50000000, B, "&>    >    >"},
    {276, 72, 17, 15, kPageUpButton, 0x50000000, B, "&-    <<    -"},
    {293, 72, 17, 15, kPageDownButton, 0x50000000, B, "&+    >>    +"},
}};

constexpr std::array<ItemLayout, 9> kSearchItems{{
    {12, 10, 92, 8, kNoId, 0x50020000, S, "&Pattern"},
    {12, 20, 92, 12, kPatternEdit, 0x50810084, E, ""},
    {12, 40, 92, 31, kNoId, 0x50000007, S, ""},
    {24, 43, 72, 12, kWildcardsBox, 0x50030003, B, "  Allow &Wildcards"},
    {24, 55, 72, 12, kIgnoreCaseBox, 0x50000003, B, "  Ignore &Case"},
    {12, 79, 44, 17, kStartButton, 0x50030001, B, "&Start"},
    {60, 79, 44, 17, kSearchExitButton, 0x50000000, B, "E&xit"},
    {117, 10, 80, 8, kNoId, 0x50020000, S, "&Locations"},
    {117, 20, 80, 80, kLocationsList, 0x50A10001, L, ""},
}};

// Four lines: empty, the long name, the version, the date with a credit.
constexpr char kAboutText[] =
    "\r\n"
    "Interrupt List Navigator\r\n"
    "Version 1.00\r\n"
    "10.02.1995 shared with all users";

constexpr std::array<ItemLayout, 7> kAboutItems{{
    {22, 76, 16, 16, kNoId, 0x50000003, S, kIconName},
    {162, 76, 16, 16, kNoId, 0x50000003, S, kIconName},
    {60, 66, 80, 36, IDOK, 0x50020001, B, "&OK"},
    {12, 12, 176, 44, kNoId, 0x58800005, E, kAboutText},
    {15, 15, 170, 38, kNoId, 0x50000007, S, ""},
    {188, 14, 2, 44, kNoId, 0x50000004, S, ""},
    {14, 56, 176, 2, kNoId, 0x50000004, S, ""},
}};

static_assert(laid_out_size(kProgramTitle, kNavigatorItems) == kNavigatorTemplateSize);
static_assert(laid_out_size("Full Text Search", kSearchItems) == kSearchTemplateSize);
static_assert(laid_out_size("About ZEPKO", kAboutItems) == kAboutTemplateSize);

constexpr auto kNavigatorBytes = lay_out<kNavigatorTemplateSize>(316, 226, kProgramTitle, kNavigatorItems);
constexpr auto kSearchBytes = lay_out<kSearchTemplateSize>(210, 108, "Full Text Search", kSearchItems);
constexpr auto kAboutBytes = lay_out<kAboutTemplateSize>(200, 114, "About ZEPKO", kAboutItems);

}  // namespace

// Writable, since CentreTemplate places each dialog before it runs.
BYTE NavigatorTemplate[kNavigatorTemplateSize];
BYTE SearchTemplate[kSearchTemplateSize];
BYTE AboutTemplate[kAboutTemplateSize];

namespace {
struct Init {
    Init() {
        std::memcpy(NavigatorTemplate, kNavigatorBytes.data(), kNavigatorTemplateSize);
        std::memcpy(SearchTemplate, kSearchBytes.data(), kSearchTemplateSize);
        std::memcpy(AboutTemplate, kAboutBytes.data(), kAboutTemplateSize);
    }
} init;
}  // namespace

const BYTE* TemplateFirstItem(const BYTE* dialogTemplate) {
    const BYTE* caption = dialogTemplate + kTemplateHeaderBytes;
    return caption + std::strlen(reinterpret_cast<const char*>(caption)) + 1;
}

const BYTE* TemplateNextItem(const BYTE* item) {
    const BYTE* text = item + kTemplateItemBytes;
    return text + std::strlen(reinterpret_cast<const char*>(text)) + 2;  // NUL and creation data size
}

size_t TemplateLength(const BYTE* dialogTemplate) {
    const BYTE* item = TemplateFirstItem(dialogTemplate);
    for (BYTE n = dialogTemplate[4]; n > 0; --n) item = TemplateNextItem(item);
    return static_cast<size_t>(item - dialogTemplate);
}

WORD CentreCoordinate(WORD screenUnits, WORD baseUnit, WORD size) {
    if (baseUnit == 0) return 0;  // no font metrics: keep the dialog at the edge
    WORD extent = static_cast<WORD>(baseUnit * size);
    if (extent > screenUnits) return 0;  // the subtraction would borrow: larger than the screen
    WORD t = static_cast<WORD>(screenUnits - extent);
    WORD q = static_cast<WORD>(t / baseUnit);
    WORD r = static_cast<WORD>(t % baseUnit);
    if (2u * r >= baseUnit) ++q;
    return static_cast<WORD>(q / 2);
}
