// The shift-and matcher: the masks built from a pattern and its options, and
// the match ends found in a text that is already in the search view (single
// blanks between words).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference_readers.h"
#include "zepko.h"

namespace {

std::vector<size_t> ends(const std::string& pattern, bool wild, bool fold, const std::string& text) {
    BuildMasks(pattern.c_str(), wild, fold);
    DWORD state = 0;
    std::vector<size_t> out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (StepMatcher(state, static_cast<BYTE>(text[i]))) out.push_back(i + 1);
    }
    return out;
}

}  // namespace

TEST(FoldCase, PairsLettersAndUmlautsOnly) {
    struct Case {
        BYTE in, out;
    };
    const Case cases[] = {
        {'a', 'A'},   {'z', 'Z'},   {'A', 'a'},   {'Z', 'z'},   {'m', 'M'},  {0x84, 0x8E}, {0x8E, 0x84},
        {0x94, 0x99}, {0x99, 0x94}, {0x81, 0x9A}, {0x9A, 0x81}, {'-', '-'},  {'@', '@'},   {'[', '['},
        {'`', '`'},   {'{', '{'},   {0x82, 0x82}, {0x90, 0x90}, {0xE1, 0xE1}, {0, 0},      {0xFF, 0xFF},
    };
    for (const Case& c : cases) EXPECT_EQ(FoldCase(c.in), c.out) << int(c.in);
}

TEST(Matcher, EndPositions) {
    struct Case {
        const char* pattern;
        bool wild, fold;
        const char* text;
        std::vector<size_t> expect;
    };
    const Case cases[] = {
        {"a?c", true, false, "abc a c a-c ac", {3, 7, 11}},
        {"a?c", false, false, "abc a?c", {7}},
        {"int", true, true, "INT Int int iNt", {3, 7, 11, 15}},
        {"int", true, false, "INT Int int", {11}},
        {"\x84" "nd", true, true, "\x8E" "nd \x84" "nd", {3, 7}},  // umlaut folds
        {"\x82", true, true, "\x90\x82", {2}},                       // other bytes above 0x7F do not
        {"aa", true, true, "aaaa", {2, 3, 4}},                        // overlapping ends all reported
        {"b c", false, false, "ab cd", {4}},
        {"b  c", false, false, "ab cd ab c d", {}},                   // two blanks never match the view
        {"?", true, false, "x y", {1, 2, 3}},                         // '?' takes a blank too
        {"*", true, false, "a*b", {2}},                               // '*' is an ordinary character
        {"", true, true, "anything", {}},
        {"abcdefghijklmnopqrstuvwxyz012345", false, false, "xabcdefghijklmnopqrstuvwxyz012345", {33}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ends(c.pattern, c.wild, c.fold, c.text), c.expect) << c.pattern << " in " << c.text;
    }
}

TEST(Matcher, PatternLongerThan32CharactersUsesTheFirst32) {
    std::string pattern(40, 'q');
    BuildMasks(pattern.c_str(), false, false);
    EXPECT_EQ(AcceptBit, 0x80000000u);
    EXPECT_EQ(CharMasks['q'], 0xFFFFFFFFu);
}
