// Header lines, entry records and the texts built from them.
#include <gtest/gtest.h>

#include <string>

#include "zepko.h"

namespace {

// Takes its length from the caller, not from a NUL, so the two- and four-character fields of a
// record compare as plain strings.
std::string field(const char* p, size_t n) { return std::string(p, n); }

}  // namespace

TEST(ParseHeader, AcceptsHeadersAndTakesTheirColumns) {
    struct Case {
        const char* line;
        bool header;
        char category;
        const char *ints, *function, *reg, *value;
    };
    // For an ordinary header the category is at index 8, the interrupt digits at 10, the function
    // at 12, the register at 16 and the value at 18. With '!' the four fields start at 12, 14, 18
    // and 20, so "Name" ends at index 23. That is the last byte of a 24-character line, and a line
    // of 23 is refused.
    const Case cases[] = {
        {"--------D-214C--------------------", true, 'D', "21", "4C--", "--", "----"},
        {"--------D-214400BX0001--------------", true, 'D', "21", "4400", "BX", "0001"},
        {"--------!---Section-Name--", true, '!', "Se", "ctio", "n-", "Name"},  // two columns further right
        {"------------------------", true, '-', "--", "----", "--", "----"},    // 24 dashes
        {"--------v-2fab----------", true, 'v', "2f", "ab--", "--", "----"},    // lower case kept
        {"--------D-214C---------", false, 0, "", "", "", ""},                                   // 23 characters
        {"-------xD-214C--------------", false, 0, "", "", "", ""},                               // not 8 dashes
        {"", false, 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EntryRecord r{};
        bool ok = ParseHeader(c.line, static_cast<WORD>(std::strlen(c.line)), 1234, r);
        ASSERT_EQ(ok, c.header);
        // A refused line has no fields to compare; its row holds empty strings.
        if (!ok) continue;
        EXPECT_EQ(r.Category, c.category);
        EXPECT_EQ(field(r.IntDigits, 2), c.ints);
        EXPECT_EQ(field(r.FunctionChars, 4), c.function);
        EXPECT_EQ(field(r.SubRegister, 2), c.reg);
        EXPECT_EQ(field(r.SubValue, 4), c.value);
        // The braces make a temporary DWORD, so the macro's reference parameter binds to that and
        // not to the member itself.
        EXPECT_EQ(DWORD{r.HeaderPosition}, 1234u);
    }
}

TEST(HexPairs, BothDirections) {
    struct Case {
        char high, low;
        bool ok;
        BYTE value;
    };
    // The refused characters include the neighbours of the valid ranges, 'g' after 'f' and '@'
    // before 'A', and the dashes of a header without a number.
    const Case cases[] = {{'2', '1', true, 0x21}, {'2', 'f', true, 0x2F}, {'F', 'F', true, 0xFF},
                          {'0', '0', true, 0},    {'-', '-', false, 0},   {'g', '0', false, 0},
                          {'2', ' ', false, 0},   {'@', 'A', false, 0}};
    for (const Case& c : cases) {
        // No row expects 0x55, so a call that reports success without storing a value fails the
        // comparison below.
        BYTE v = 0x55;
        EXPECT_EQ(HexPairToByte(c.high, c.low, v), c.ok) << c.high << c.low;
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
    for (int v = 0; v < 256; ++v) {
        char pair[2];
        ByteToHexPair(static_cast<BYTE>(v), pair);
        // Left unset because the ASSERT ends the test before a failed conversion could lead to a
        // read of it.
        BYTE back;
        ASSERT_TRUE(HexPairToByte(pair[0], pair[1], back));
        EXPECT_EQ(back, v);
        // In ASCII both '0' to '9' and 'A' to 'F' lie below 'a', so this one bound is enough to
        // catch lower case.
        EXPECT_FALSE(pair[0] >= 'a' || pair[1] >= 'a') << "upper case digits";
    }
}

TEST(BuildFunctionText, OrdinaryAndSectionEntries) {
    struct Case {
        const char* header;
        const char* text;
        const char* location;
    };
    // The text is four function characters, a blank, two register characters, '=' or a blank, and
    // four value characters. Dashes become blanks except a leading one: "-F--", "DL", "----" give
    // "-F   DL=    ". A section name is its twelve characters run together, "Se" "ctio" "n-"
    // "Name", where a dash turns blank from the fourth character on.
    const Case cases[] = {
        {"--------D-214C------------", "4C          ", "D 21 4C          "},
        {"--------D-214400BX0001----", "4400 BX=0001", "D 21 4400 BX=0001"},
        {"--------V-10--------------", "-           ", "V 10 -           "},
        {"--------D-21-F--DL--------", "-F   DL=    ", "D 21 -F   DL=    "},
        {"--------D-2101--D---------", "01   D      ", "D 21 01   D      "},  // R2 '-': a blank, not '='
        {"--------!---Section-Name--", "Section Name", "!    Section Name"},
        {"--------!---A-B-----------", "A-B         ", "!    A-B         "},  // first three as they stand
    };
    for (const Case& c : cases) {
        EntryRecord r{};
        ASSERT_TRUE(ParseHeader(c.header, static_cast<WORD>(std::strlen(c.header)), 0, r)) << c.header;
        // Twelve characters and the NUL.
        char text[13];
        BuildFunctionText(r, text);
        EXPECT_STREQ(text, c.text) << c.header;
        // Five characters of category and interrupt, the twelve of the function text, and the NUL.
        // For '!' the interrupt columns are blank, which keeps the texts aligned.
        char line[18];
        BuildLocationLine(r, line);
        EXPECT_STREQ(line, c.location) << c.header;
    }
}
