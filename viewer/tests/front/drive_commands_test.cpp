// The driver's commands and key names.
#include <gtest/gtest.h>

#include <string>

#include "drive_commands.h"
#include "host/json.h"
#include "key_names.h"
#include "keyboard.h"
#include "machine.h"
#include "memory.h"
#include "scripted_console.h"

namespace {

// A BIOS key code holds the scan code in its high byte and the character in its low byte, so S,
// Ctrl+S and Alt+S share 1F and differ below it: 53, 13 and 00. Key and modifier names ignore
// case, but a lone letter does not: "S" gives 1F53 and "s" 1F73.
TEST(KeyNames, NamesGiveBiosCodes) {
    struct Case {
        const char* name;
        uint16_t code;
    } cases[] = {
        {"Esc", 0x011B},     {"enter", 0x1C0D},   {"Backspace", 0x0E08}, {"Tab", 0x0F09},
        {"F1", 0x3B00},      {"f10", 0x4400},     {"F12", 0x8600},       {"Up", 0x4800},
        {"Down", 0x5000},    {"Left", 0x4B00},    {"Right", 0x4D00},     {"Home", 0x4700},
        {"End", 0x4F00},     {"PgUp", 0x4900},    {"PgDn", 0x5100},      {"Ins", 0x5200},
        {"Del", 0x5300},     {"Space", 0x3920},   {"Alt+S", 0x1F00},     {"alt+x", 0x2D00},
        {"Ctrl+S", 0x1F13},  {"Ctrl+s", 0x1F13},  {"Shift+F1", 0x5400},  {"Shift+F10", 0x5D00},
        {"Ctrl+F2", 0x5F00}, {"Alt+F4", 0x6B00},  {"Shift+Tab", 0x0F00}, {"Ctrl+Left", 0x7300},
        {"S", 0x1F53},       {"s", 0x1F73},       {"1", 0x0231},         {"+", 0x0D2B},
        {"0x1F53", 0x1F53},  {"0xabcd", 0xABCD},  {"\xc3\xa9", 0x0082},  // e acute: CP437 82h
        {"Alt+Up", 0x9800},  {"Alt+Esc", 0x0100}, {"alt+[", 0x1A00},     {"Alt+Home", 0x9700},
    };
    for (const auto& c : cases) {
        auto code = front::key_by_name(c.name);
        // ASSERT, not EXPECT: the next line dereferences the result, so an unknown name has to end
        // the test here.
        ASSERT_TRUE(code) << c.name;
        EXPECT_EQ(*code, c.code) << c.name;
    }
    // The hex form takes exactly four digits, and a character must be whole, alone and in code
    // page 437: the euro sign, an e acute with a letter after it and a cut-off lead byte all fail.
    for (const char* bad : {"", "F13", "F0", "Hyper+X", "Alt+", "Ctrl+Foo", "0x12", "0x12345", "0xZZZZ", "Escape",
                            "\xe2\x82\xac", "\xc3\xa9x", "\xc3"})
        EXPECT_FALSE(front::key_by_name(bad)) << bad;
}

class Commands : public ::testing::Test {
protected:
    // Three rows of four columns: a row is 8 bytes of video memory, and a whole screen answer
    // stays short enough to compare.
    pc::ScriptedConsole console{pc::ScreenSize{3, 4, true}};
    front::CommandReader reader{console};
    void SetUp() override { pc::power_on(console, {}); }
    // Runs before the members are destroyed, so the console outlives the powered machine.
    void TearDown() override { pc::power_off(); }
    // The keys the script hands to the BIOS buffer, in order.
    std::vector<uint16_t> queued() {
        std::vector<uint16_t> out;
        // The script is checked first, so the wait is entered only while something is left to
        // deliver. The inner loop then empties the buffer, however many keys one wait brought.
        while (!console.script_empty() && console.wait_input(-1))
            while (!pc::keyboard_empty()) out.push_back(pc::keyboard_pop());
        return out;
    }
};

TEST_F(Commands, KeyAndTypeQueueKeysInOrder) {
    EXPECT_EQ(reader.run("key Down F1 Alt+S"), "{\"ok\": true}");
    EXPECT_EQ(reader.run("type Ab c"), "{\"ok\": true}");
    EXPECT_EQ(reader.run("type \xc3\xa9"), "{\"ok\": true}");  // UTF-8 e acute
    // The space inside "Ab c" is typed as a key (3920), and the e acute has scan code 0.
    EXPECT_EQ(queued(), (std::vector<uint16_t>{0x5000, 0x3B00, 0x1F00, 0x1E41, 0x3062, 0x3920, 0x2E63, 0x0082}));
}

TEST_F(Commands, BadCommandsAnswerAnErrorAndQueueNothing) {
    // "key Down Bogus" starts with a good name: Down must not be queued when a later name fails.
    const char* bad[] = {"key Down Bogus", "key", "wait", "wait -5", "wait 12x", "wait 1 2",
                         "jump", "screen now", "type \xe2\x82\xac"};
    for (const char* line : bad) {
        std::string answer = reader.run(line);
        // rfind from position 0 tests for a prefix, leaving the wording of the message open.
        EXPECT_EQ(answer.rfind("{\"error\": \"", 0), 0u) << line << " -> " << answer;
    }
    EXPECT_TRUE(console.script_empty());
    EXPECT_EQ(reader.run(""), "");
    EXPECT_EQ(reader.run("   \r"), "");
}

TEST_F(Commands, AnswersAreUtf8WhateverTheBytesOfTheCommand) {
    // Bytes that are not UTF-8 are quoted as U+FFFD (EF BF BD), one for each
    // run that could have begun a character.
    struct Case {
        // E2 96 before "y" is one unfinished character, hence one U+FFFD. ED cannot be followed by
        // A0, so ED A0 80 gives three.
        std::string line;
        std::string answer;
    } cases[] = {
        {"fly \xff", "{\"error\": \"unknown command: fly \xef\xbf\xbd\"}"},
        {"\xc3\xa9t\xc3", "{\"error\": \"unknown command: \xc3\xa9t\xef\xbf\xbd\"}"},
        {"x\xe2\x96y", "{\"error\": \"unknown command: x\xef\xbf\xbdy\"}"},
        {"x\xed\xa0\x80", "{\"error\": \"unknown command: x\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"}"},
        {"key Down \xc0\xaf", "{\"error\": \"unknown key: \xef\xbf\xbd\xef\xbf\xbd\"}"},
        {"key \x1b[A", "{\"error\": \"unknown key: \\u001b[A\"}"},
        {"a\"b\\", "{\"error\": \"unknown command: a\\\"b\\\\\"}"},
        {"type \xc0\x81", "{\"error\": \"text has characters outside code page 437\"}"},  // an overlong 'A'
    };
    for (const auto& c : cases) EXPECT_EQ(reader.run(c.line), c.answer) << c.line;
    EXPECT_TRUE(console.script_empty());
}

TEST_F(Commands, WaitLetsVirtualTimePass) {
    EXPECT_EQ(reader.run("wait 300"), "{\"ok\": true}");
    // Queued behind the pause, the key gives the wait below something to end on once the 300 ms
    // have passed.
    console.key(0x1C0D);
    console.wait_input(-1);  // a program waiting for a key passes the whole pause
    EXPECT_EQ(console.clock_ms(), 300u);
}

TEST_F(Commands, ScreenShowsRowsAsUtf8AndAttributesAsHex) {
    pc::poke_word(0xB800, 0, 0x1F41);   // A, white on blue
    pc::poke_word(0xB800, 2, 0x07CD);   // a double line
    pc::poke_word(0xB800, 4, 0x0722);   // a quote, escaped in JSON
    pc::poke_word(0xB800, 8, 0x4EFE);   // row 1: the prompt's mark
    // Offset 8 is row 1, column 0: 4 cells of 2 bytes precede it. FE is the character and 4E the
    // attribute, shown as two hex digits per cell.
    EXPECT_EQ(reader.run("screen"),
              "{\"rows\": [\"A\xe2\x95\x90\\\" \", \"\xe2\x96\xa0   \", \"    \"], "
              "\"attrs\": [\"1F070707\", \"4E070707\", \"07070707\"]}");
}

TEST_F(Commands, CursorAnswersTheBiosCursor) {
    // The BIOS data area keeps the column in the low byte and the row in the high byte, so 0203 is
    // row 2, column 3.
    pc::poke_word(0x40, 0x50, 0x0203);
    EXPECT_EQ(reader.run("cursor"), "{\"row\": 2, \"col\": 3}");
}

TEST(DriverOutput, StdoutKeepsLineEndsAndShowsCp437AsUtf8) {
    EXPECT_EQ(front::stdout_line("\nOut of memory\n"), "{\"stdout\": \"\\nOut of memory\\n\"}");
    EXPECT_EQ(front::stdout_line("C:\\LISTS \x81"), "{\"stdout\": \"C:\\\\LISTS \xc3\xbc\"}");
    // The literal is split because "\x01b" would be read as the single hex escape 1B.
    EXPECT_EQ(host::json_escape(std::string("a\x01") + "b"), "a\\u0001b");
}

}  // namespace
