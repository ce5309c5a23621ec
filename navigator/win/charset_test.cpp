#include "charset.h"

#include "host/cp437.h"

#include <gtest/gtest.h>

namespace win {
namespace {

TEST(Charset, Cp437BytesMapToTheirSymbolsAndBack) {
    struct Case {
        uint8_t byte;
        char32_t code;
    };
    const Case cases[] = {{0x01, 0x263A}, {0x41, 'A'},    {0x7F, 0x2302}, {0x81, 0x00FC}, {0xB3, 0x2502},
                          {0xC4, 0x2500}, {0xC9, 0x2554}, {0xDB, 0x2588}, {0xE1, 0x00DF}, {0xFE, 0x25A0}};
    for (const Case& c : cases) {
        EXPECT_EQ(host::cp437_to_unicode(c.byte), c.code) << int(c.byte);
        EXPECT_EQ(host::unicode_to_cp437(c.code), c.byte) << int(c.byte);
    }
    // Every byte from 0x20 up comes back as itself: the table has no two
    // bytes for one character.
    for (int b = 0x20; b < 256; ++b) EXPECT_EQ(host::unicode_to_cp437(host::cp437_to_unicode(b)), b) << b;
    EXPECT_EQ(host::unicode_to_cp437(0x4E2D), -1);
}

TEST(Charset, AnsiIsLatin1WithTheQuotesRow) {
    EXPECT_EQ(kAnsiToUnicode[0xE9], 0x00E9);
    EXPECT_EQ(kAnsiToUnicode[0x93], 0x201C);
    EXPECT_EQ(UnicodeToAnsi(0x20AC), 0x80);
    EXPECT_EQ(UnicodeToAnsi(0xFFFD), -1);
    EXPECT_EQ(UnicodeToAnsi(0x2500), -1);
}

TEST(Charset, Utf8RoundTripsAndSurvivesMalformedInput) {
    const std::string bytes("\xC9\xCD\xBB A\x82\x00"
                            "z",
                            8);
    const std::string utf8 = host::cp437_to_utf8(bytes);
    EXPECT_EQ(utf8, std::string("\u2554\u2550\u2557 A\u00E9") + std::string(1, '\0') + "z");
    EXPECT_EQ(Utf8ToCp437(utf8), bytes);

    struct Case {
        std::string in;
        std::string out;
    };
    const Case bad[] = {
        {"\xE2\x94", "?"},         // cut short: one character lost, one mark
        {"\xFF" "a", "?a"},        // not a lead byte
        {"\xC3" "a", "?a"},        // continuation missing
        {"\xF0\x9F\x98\x80", "?"}, // outside the set
    };
    for (const Case& c : bad) EXPECT_EQ(Utf8ToCp437(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace win
