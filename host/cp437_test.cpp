// Code page 437 and Unicode: the table both machine layers share.
#include "cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp437, BytesMapToTheirSymbolsAndBack) {
    struct Case {
        uint8_t byte;
        char32_t code;
    } cases[] = {
        {0x00, 0x0000},  // a NUL stays a NUL (a screen shows it blank, see pc/cp437.h)
        {0x01, 0x263A}, {0x0A, 0x25D9}, {0x1A, 0x2192}, {0x1F, 0x25BC}, {0x20, ' '},    {0x41, 'A'},
        {0x7E, '~'},    {0x7F, 0x2302},  // the house, not DEL
        {0x80, 0x00C7}, {0xB0, 0x2591}, {0xC4, 0x2500}, {0xE0, 0x03B1}, {0xFA, 0x00B7}, {0xFF, 0x00A0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::cp437_to_unicode(c.byte), c.code) << int(c.byte);
        EXPECT_EQ(host::unicode_to_cp437(c.code), c.byte) << int(c.byte);
    }
    // Every symbol comes back as its byte: no two bytes share a character.
    for (int b = 0; b < 256; ++b) EXPECT_EQ(host::unicode_to_cp437(host::cp437_to_unicode(b)), b) << b;
}

TEST(Cp437, AsciiControlsStandForThemselvesOnTheWayBack) {
    EXPECT_EQ(host::unicode_to_cp437(U'\r'), 0x0D);
    EXPECT_EQ(host::unicode_to_cp437(U'\t'), 0x09);
    EXPECT_EQ(host::unicode_to_cp437(0x7F), 0x7F);
    EXPECT_EQ(host::unicode_to_cp437(0x4E2D), -1);
    EXPECT_EQ(host::unicode_to_cp437(0xFFFD), -1);
    EXPECT_EQ(host::unicode_to_cp437(0x1F600), -1);
}

TEST(Cp437, TextKeepsItsControlsWhereSymbolsShowThem) {
    const std::string bytes("\x00\t\x01\xC9\x7F\r\n", 7);
    EXPECT_EQ(host::cp437_to_utf8(bytes), std::string("\0", 1) + "\u25CB\u263A\u2554\u2302\u266A\u25D9");
    EXPECT_EQ(host::cp437_text_to_utf8(bytes), std::string("\0\t\x01", 3) + "\u2554\u2302\r\n");
}

}  // namespace
