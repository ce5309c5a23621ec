// Raw terminal input and the BIOS key codes it must give.
#include <gtest/gtest.h>

#include <string>

#include "key_decoder.h"

namespace {

using front::Decoded;
using front::decode_key;

struct Case {
    std::string bytes;
    uint16_t code;
};

// Every case is one whole key: it decodes to its code and uses all its bytes.
void expect_keys(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        Decoded d = decode_key(c.bytes, true);
        if (d.kind == Decoded::need_more) d = decode_key(c.bytes, false);
        EXPECT_EQ(d.kind, Decoded::key) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.code, c.code) << testing::PrintToString(c.bytes) << std::hex << " got " << d.code;
        EXPECT_EQ(d.consumed, c.bytes.size()) << testing::PrintToString(c.bytes);
    }
}

TEST(KeyDecoder, CharactersGetTheirUsLayoutScanCodes) {
    expect_keys({
        {"S", 0x1F53}, {"s", 0x1F73}, {"R", 0x1352}, {"r", 0x1372}, {"T", 0x1454}, {"t", 0x1474},
        {"H", 0x2348}, {"h", 0x2368}, {"a", 0x1E61}, {"Z", 0x2C5A}, {"1", 0x0231}, {"0", 0x0B30},
        {"!", 0x0221}, {" ", 0x3920}, {"-", 0x0C2D}, {"_", 0x0C5F}, {"/", 0x352F}, {"?", 0x353F},
        {"\\", 0x2B5C}, {"~", 0x297E}, {"'", 0x2827}, {"\"", 0x2822},
    });
}

TEST(KeyDecoder, ControlKeys) {
    expect_keys({
        {"\r", 0x1C0D},    // Enter
        {"\x7f", 0x0E08},  // Backspace as DEL
        {"\b", 0x0E08},    // Backspace as BS
        {"\t", 0x0F09},    // Tab
        {"\x13", 0x1F13},  // Ctrl+S
        {"\x01", 0x1E01},  // Ctrl+A
        {"\x03", 0x2E03},  // Ctrl+C is a key, not a signal
        {"\n", 0x1C0A},    // Ctrl+Enter
        {std::string(1, '\0'), 0x0300},
    });
}

TEST(KeyDecoder, EscAloneAndAltWithACharacter) {
    expect_keys({
        {"\x1b", 0x011B},
        {"\x1bs", 0x1F00},   // Alt+S
        {"\x1bS", 0x1F00},
        {"\x1bx", 0x2D00},   // Alt+X
        {"\x1b" "1", 0x7800},  // Alt+1
        {"\x1b=", 0x8300},
    });
    // A lone Esc waits a moment for the rest of a sequence...
    EXPECT_EQ(decode_key("\x1b", true).kind, Decoded::need_more);
    EXPECT_EQ(decode_key("\x1b[", true).kind, Decoded::need_more);
    EXPECT_EQ(decode_key("\x1b[1;5", true).kind, Decoded::need_more);
    // ...and when none comes, an unfinished sequence is Esc and what follows.
    Decoded d = decode_key("\x1b[", false);
    EXPECT_EQ(d.code, 0x011B);
    EXPECT_EQ(d.consumed, 1u);
    // Two Escs are two Esc keys.
    d = decode_key("\x1b\x1b", true);
    EXPECT_EQ(d.code, 0x011B);
    EXPECT_EQ(d.consumed, 1u);
}

TEST(KeyDecoder, CursorKeysInEveryCommonForm) {
    expect_keys({
        {"\x1b[A", 0x4800}, {"\x1b[B", 0x5000}, {"\x1b[C", 0x4D00}, {"\x1b[D", 0x4B00},
        {"\x1bOA", 0x4800}, {"\x1bOB", 0x5000}, {"\x1bOC", 0x4D00}, {"\x1bOD", 0x4B00},
        {"\x1b[H", 0x4700}, {"\x1b[F", 0x4F00}, {"\x1bOH", 0x4700}, {"\x1bOF", 0x4F00},
        {"\x1b[1~", 0x4700}, {"\x1b[4~", 0x4F00}, {"\x1b[7~", 0x4700}, {"\x1b[8~", 0x4F00},
        {"\x1b[2~", 0x5200}, {"\x1b[3~", 0x5300}, {"\x1b[5~", 0x4900}, {"\x1b[6~", 0x5100},
        {"\x1b[1;2A", 0x4800},  // Shift+Up is Up
        {"\x1b[1;5D", 0x7300},  // Ctrl+Left
        {"\x1b[1;5C", 0x7400},  // Ctrl+Right
        {"\x1b[1;5H", 0x7700},  // Ctrl+Home
        {"\x1b[5;5~", 0x8400},  // Ctrl+PgUp
        {"\x1b[6^", 0x7600},    // rxvt Ctrl+PgDn
        {"\x1b[Z", 0x0F00},     // Shift+Tab
        {"\x1bOM", 0x1C0D},     // keypad Enter
    });
}

TEST(KeyDecoder, FunctionKeysWithAndWithoutModifiers) {
    expect_keys({
        {"\x1bOP", 0x3B00},    {"\x1bOQ", 0x3C00},    {"\x1bOR", 0x3D00},    {"\x1bOS", 0x3E00},
        {"\x1b[11~", 0x3B00},  {"\x1b[12~", 0x3C00},  {"\x1b[13~", 0x3D00},  {"\x1b[14~", 0x3E00},
        {"\x1b[[A", 0x3B00},   {"\x1b[[E", 0x3F00},   {"\x1b[15~", 0x3F00},  {"\x1b[17~", 0x4000},
        {"\x1b[18~", 0x4100},  {"\x1b[19~", 0x4200},  {"\x1b[20~", 0x4300},  {"\x1b[21~", 0x4400},
        {"\x1b[23~", 0x8500},  {"\x1b[24~", 0x8600},
        {"\x1b[1;2P", 0x5400},   // Shift+F1
        {"\x1bO2P", 0x5400},     // Shift+F1, older form
        {"\x1b[15;2~", 0x5800},  // Shift+F5
        {"\x1b[24;2~", 0x8800},  // Shift+F12
        {"\x1b[1;5Q", 0x5F00},   // Ctrl+F2
        {"\x1b[1;3S", 0x6B00},   // Alt+F4
        {"\x1b[21;5~", 0x6700},  // Ctrl+F10
        {"\x1b[25~", 0x5600},    // rxvt Shift+F3
        {"\x1b[34~", 0x5D00},    // rxvt Shift+F10
    });
}

TEST(KeyDecoder, UnicodeCharactersBecomeCodePage437) {
    expect_keys({
        {"\xc3\xa9", 0x0082},      // e acute
        {"\xc3\x87", 0x0080},      // C cedilla
        {"\xe2\x96\x88", 0x00DB},  // full block
    });
    EXPECT_EQ(decode_key("\xc3", true).kind, Decoded::need_more);
    Decoded d = decode_key("\xe2\x82\xac", true);  // the euro sign: not in the code page
    EXPECT_EQ(d.kind, Decoded::ignored);
    EXPECT_EQ(d.consumed, 3u);
}

TEST(KeyDecoder, SequencesThatAreNoKeyAreSwallowedWhole) {
    struct Ignored {
        std::string bytes;
        size_t consumed;
    } cases[] = {
        {"\x1b[I", 3},                  // focus in
        {"\x1b[<0;10;5M", 10},          // SGR mouse report
        {"\x1b[M !!", 6},               // X10 mouse report
        {"\x1b[1;3A", 6},               // Alt+Up: no code through int 16h 00h
        {"\x1b[99~", 5},                // unknown
        {"\x1b\x01", 2},                // Alt+Ctrl+A
        {"\xff", 1},                    // not UTF-8
    };
    for (const auto& c : cases) {
        Decoded d = decode_key(c.bytes, true);
        EXPECT_EQ(d.kind, Decoded::ignored) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.consumed, c.consumed) << testing::PrintToString(c.bytes);
    }
    EXPECT_EQ(decode_key("", true).kind, Decoded::nothing);
}

TEST(KeyDecoder, KeysThatArriveTogetherComeOneByOne) {
    std::string in = "\x1b[Bs\x1bOP\r";
    std::vector<uint16_t> codes;
    while (!in.empty()) {
        Decoded d = decode_key(in, false);
        ASSERT_GT(d.consumed, 0u);
        codes.push_back(d.code);
        in.erase(0, d.consumed);
    }
    EXPECT_EQ(codes, (std::vector<uint16_t>{0x5000, 0x1F73, 0x3B00, 0x1C0D}));
}

}  // namespace
