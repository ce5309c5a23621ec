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
    EXPECT_EQ(decode_key("\x1b\x1b", true).kind, Decoded::need_more);
    EXPECT_EQ(decode_key("\x1b\x1b[1", true).kind, Decoded::need_more);
    // ...and when none comes, an unfinished sequence is Alt with its first
    // character, and the rest as typed.
    Decoded d = decode_key("\x1b[1;", false);
    EXPECT_EQ(d.code, 0x1A00);  // Alt+[
    EXPECT_EQ(d.consumed, 2u);
    d = decode_key("\x1b\x1b[1", false);
    EXPECT_EQ(d.code, 0x0100);  // Alt+Esc
    EXPECT_EQ(d.consumed, 2u);
    d = decode_key("\x1b\x1bs", true);  // Alt+Esc, then s
    EXPECT_EQ(d.code, 0x0100);
    EXPECT_EQ(d.consumed, 2u);
}

// Alt as each terminal sends it. None of these may be the Esc key: every
// code is the one the PC's enhanced keyboard gives for that Alt combination,
// and no command answers to it.
TEST(KeyDecoder, AltInEveryTerminal) {
    // xterm (and tmux, screen with xterm keys, VTE for keys with a
    // sequence): the modifier as a parameter, 3 for Alt, 9 for Meta.
    expect_keys({
        {"\x1b[1;3P", 0x6800},   // Alt+F1
        {"\x1b[1;3Q", 0x6900},   // Alt+F2
        {"\x1b[15;3~", 0x6C00},  // Alt+F5
        {"\x1b[24;3~", 0x8C00},  // Alt+F12
        {"\x1b[1;3A", 0x9800},   // Alt+Up
        {"\x1b[1;3B", 0xA000},   // Alt+Down
        {"\x1b[1;3C", 0x9D00},   // Alt+Right
        {"\x1b[1;3D", 0x9B00},   // Alt+Left
        {"\x1b[1;3H", 0x9700},   // Alt+Home
        {"\x1b[1;3F", 0x9F00},   // Alt+End
        {"\x1b[5;3~", 0x9900},   // Alt+PgUp
        {"\x1b[6;3~", 0xA100},   // Alt+PgDn
        {"\x1b[2;3~", 0xA200},   // Alt+Ins
        {"\x1b[3;3~", 0xA300},   // Alt+Del
        {"\x1b[1;9A", 0x9800},   // Meta+Up
        {"\x1b[1;4A", 0x9800},   // Alt+Shift+Up
    });
    // xterm without metaSendsEscape: Alt sets the eighth bit of the
    // character, which arrives as UTF-8 (Alt+a is U+00E1, Alt+Esc U+009B,
    // Alt+[ U+00DB): a character or nothing, never Esc.
    expect_keys({{"\xc3\xa1", 0x00A0}});
    // xterm with metaSendsEscape, VTE, rxvt-unicode, the Linux console,
    // screen and tmux with xterm keys off: an Esc before the key's own bytes.
    expect_keys({
        {"\x1b" "a", 0x1E00},      // Alt+a
        {"\x1bO", 0x1800},         // Alt+O (Shift+O)
        {"\x1bo", 0x1800},         // Alt+o
        {"\x1b[", 0x1A00},         // Alt+[
        {"\x1b]", 0x1B00},         // Alt+]
        {"\x1b;", 0x2700},         // Alt+;
        {"\x1b'", 0x2800},         // Alt+'
        {"\x1b`", 0x2900},         // Alt+`
        {"\x1b\\", 0x2B00},       // Alt+backslash
        {"\x1b,", 0x3300},         // Alt+,
        {"\x1b.", 0x3400},         // Alt+.
        {"\x1b/", 0x3500},         // Alt+/
        {"\x1b!", 0x7800},         // Alt+Shift+1 is Alt+1
        {"\x1b ", 0x3920},         // Alt+Space
        {"\x1b\x1b", 0x0100},      // Alt+Esc
        {"\x1b\x7f", 0x0E00},      // Alt+Backspace (DEL)
        {"\x1b\b", 0x0E00},        // Alt+Backspace (BS)
        {"\x1b\r", 0x1C00},        // Alt+Enter
        {"\x1b\t", 0xA500},        // Alt+Tab
        // rxvt-unicode: its own sequences after the Esc.
        {"\x1b\x1b[11~", 0x6800},  // Alt+F1
        {"\x1b\x1b[12~", 0x6900},  // Alt+F2
        {"\x1b\x1b[15~", 0x6C00},  // Alt+F5
        {"\x1b\x1b[24~", 0x8C00},  // Alt+F12
        {"\x1b\x1b[A", 0x9800},    // Alt+Up
        {"\x1b\x1b[B", 0xA000},    // Alt+Down
        {"\x1b\x1b[7~", 0x9700},   // Alt+Home
        {"\x1b\x1b[8~", 0x9F00},   // Alt+End
        {"\x1b\x1b[5~", 0x9900},   // Alt+PgUp
        {"\x1b\x1b[6~", 0xA100},   // Alt+PgDn
        {"\x1b\x1b[2~", 0xA200},   // Alt+Ins
        {"\x1b\x1b[3~", 0xA300},   // Alt+Del
        // The Linux console: ESC [ [ A..E are F1 to F5; Home is ESC [ 1 ~.
        {"\x1b\x1b[[A", 0x6800},   // Alt+F1
        {"\x1b\x1b[[B", 0x6900},   // Alt+F2
        {"\x1b\x1b[1~", 0x9700},   // Alt+Home
        {"\x1b\x1b[4~", 0x9F00},   // Alt+End
        // Cursor keys in application mode and SS3 function keys (xterm with
        // metaSendsEscape, screen, tmux with xterm keys off).
        {"\x1b\x1bOP", 0x6800},    // Alt+F1
        {"\x1b\x1bOQ", 0x6900},    // Alt+F2
        {"\x1b\x1bOA", 0x9800},    // Alt+Up
        {"\x1b\x1bOH", 0x9700},    // Alt+Home
        {"\x1b\x1bOF", 0x9F00},    // Alt+End
        {"\x1b\x1bOM", 0x1C00},    // Alt with keypad Enter
    });
    // Alt with keys the PC has no Alt code for: one key's bytes, no key.
    struct Ignored {
        std::string bytes;
        size_t consumed;
    } none[] = {
        {"\x1b\x01", 2},         // Alt+Ctrl+A
        {"\x1b\x1b[25~", 6},     // rxvt Alt+Shift+F3
        {"\x1b\x1bOa", 4},       // rxvt Alt+Ctrl+Up
        {"\x1b\x1b[1;5A", 7},    // Alt with xterm's Ctrl+Up
        {"\x1b\xc3\xa9", 3},     // Alt+e acute
        {"\xc2\x9b", 2},         // xterm's eight-bit Alt+Esc
        {"\xc3\x9b", 2},         // xterm's eight-bit Alt+[
        {"\x1b\x1b[I", 4},       // an Esc before a focus report
    };
    for (const auto& c : none) {
        Decoded d = decode_key(c.bytes, true);
        EXPECT_EQ(d.kind, Decoded::ignored) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.consumed, c.consumed) << testing::PrintToString(c.bytes);
    }
}

// Every Alt sequence cut anywhere waits for the rest while more may come,
// and is never Esc followed by the rest when it comes.
TEST(KeyDecoder, AltSequencesArrivingInPiecesStayWhole) {
    for (std::string whole : {"\x1b\x1b[12~", "\x1b\x1bOQ", "\x1b\x1b[[B", "\x1b[1;3A", "\x1b\x1b[A"}) {
        for (size_t cut = 1; cut < whole.size(); ++cut)
            EXPECT_EQ(decode_key(whole.substr(0, cut), true).kind, Decoded::need_more)
                << testing::PrintToString(whole.substr(0, cut));
        Decoded d = decode_key(whole, true);
        EXPECT_EQ(d.consumed, whole.size()) << testing::PrintToString(whole);
        EXPECT_NE(d.code, 0x011B) << testing::PrintToString(whole);
    }
}

// ESC O or ESC [ with a long run of digits (a modifier or number no
// terminal sends) is one sequence, read without overflow.
TEST(KeyDecoder, LongDigitRunsAreBounded) {
    for (std::string bytes : {"\x1bO12345678901P", "\x1bO99999999999999999999A", "\x1b[99999999999;99999999999A",
                              "\x1b[1;99999999999~", "\x1bO2147483648Q"}) {
        Decoded d = decode_key(bytes, true);
        EXPECT_NE(d.kind, Decoded::need_more) << testing::PrintToString(bytes);
        EXPECT_EQ(d.consumed, bytes.size()) << testing::PrintToString(bytes);
    }
    // A run longer than any sequence is cut off instead of waited for.
    std::string runaway = "\x1bO" + std::string(100, '5');
    Decoded d = decode_key(runaway, true);
    EXPECT_EQ(d.kind, Decoded::ignored);
    EXPECT_GT(d.consumed, 2u);
    EXPECT_LE(d.consumed, runaway.size());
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
