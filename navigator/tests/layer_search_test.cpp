// The search over a list file: positions as the search view gives them,
// the end of the text, the cap of 5000 matches with its one beep.
#include <random>
#include <string>
#include <vector>

#include "inspect.h"
#include "layer_fixture.h"

namespace {

// count patterns of 1 to longest characters drawn from pieces.
void add_random_patterns(std::vector<std::string>& patterns, std::mt19937& random, const std::string& pieces,
                         int count, int longest) {
    for (int k = 0; k < count; ++k) {
        std::string p(1 + random() % longest, 'a');
        for (char& c : p) c = pieces[random() % pieces.size()];
        patterns.push_back(p);
    }
}

}  // namespace

class Search : public TaskTest {
protected:
    std::vector<DWORD> search(const std::string& text, const char* pattern, bool wild = true, bool fold = true) {
        open_list(text);
        FileClose();
        std::snprintf(PatternText, sizeof PatternText, "%s", pattern);
        AllowWildcards.State = wild;
        IgnoreCase.State = fold;
        CollectMatches();
        return std::vector<DWORD>(MatchPositions, MatchPositions + MatchCount);
    }
    // The reference: the search view of NextTextChar stepped byte by byte.
    std::vector<DWORD> reference(const std::string& text, const char* pattern, bool wild, bool fold) {
        open_list(text);
        BuildMasks(pattern, wild, fold);
        std::vector<DWORD> out;
        DWORD state = 0;
        BYTE c = ' ';
        while (NextTextChar(c, c) && out.size() < kMaxMatches) {
            if (StepMatcher(state, c)) out.push_back(FileTell());
        }
        FileClose();
        return out;
    }
};

TEST_F(Search, PositionsAreOnePastTheLastByteOfEachMatch) {
    struct Case {
        std::string text;
        const char* pattern;
        bool wild, fold;
        std::vector<DWORD> expect;
    };
    const Case cases[] = {
        {"xx int INT\r\n", "int", true, true, {6, 10}},
        {"xx int INT\r\n", "int", true, false, {6}},
        {"ab\r\n\tcd", "b c", false, false, {6}},            // a blank spans a line end
        {"ab\r\n\tcd", "b ", false, false, {3}},             // ends one past the run's first byte
        {"ab  cd", "b  c", false, false, {}},                // two blanks never match
        {"aaaa", "aa", false, false, {2, 3, 4}},
        {"a-c a?c", "a?c", true, false, {3, 7}},
        {"a-c a?c", "a?c", false, false, {7}},
        {"ab\x1A" "ab", "ab", false, false, {2}},            // 0x1A ends the text
        {"  \r\nab", "ab", false, false, {6}},
        {"\x8E" "rger \x84" "rger", "\x84rger", false, true, {5, 11}},
    };
    for (const Case& c : cases) EXPECT_EQ(search(c.text, c.pattern, c.wild, c.fold), c.expect) << c.pattern;
}

TEST_F(Search, MatchesThatSpanTheBlocksAndTheirParts) {
    // A block is stepped in parts side by side: matches across the parts'
    // and the blocks' ends, and a partial match held through a blank run
    // longer than a part or a block, come out as stepping one by one gives.
    const std::string x(8192, 'x');
    struct Case {
        const char* name;
        std::string text;
        const char* pattern;
        std::vector<DWORD> expect;
    };
    const Case cases[] = {
        {"across the middle of a block", x.substr(0, 4094) + "abc" + x.substr(0, 8192 - 4097), "abc", {4097}},
        {"across two blocks", x.substr(0, 8190) + "abcx", "abc", {8193}},
        {"a blank run through a part and a block", "xa" + std::string(9000, ' ') + "b", "a b", {9003}},
        {"a run of line ends", "xa" + std::string(5000, '\n') + std::string(5000, '\t') + "b", "a b", {10003}},
        {"a run that ends nothing", "xa" + std::string(9000, ' ') + "c", "a b", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(search(c.text, c.pattern, false, false), c.expect) << c.name;
}

TEST_F(Search, NothingToDo) {
    EXPECT_TRUE(search("some text", "").empty());
    std::snprintf(ListFilePath, sizeof ListFilePath, "%s", dos("gone.lst").c_str());
    std::snprintf(PatternText, sizeof PatternText, "text");
    CollectMatches();
    EXPECT_EQ(MatchCount, 0);
    EXPECT_EQ(FileHandle, 0);
}

TEST_F(Search, StopsAtTheTableSizeWithOneBeep) {
    std::string text;
    for (int i = 0; i < 6000; ++i) text += "x\r\n";
    int before = win::BeepCount();
    std::vector<DWORD> got = search(text, "x");
    ASSERT_EQ(got.size(), kMaxMatches);
    EXPECT_EQ(got.back(), 3u * 4999u + 1u);
    EXPECT_EQ(win::BeepCount() - before, 1);
    before = win::BeepCount();
    search(text.substr(0, 3 * 5000), "x");
    EXPECT_EQ(MatchCount, kMaxMatches);
    EXPECT_EQ(win::BeepCount(), before) << "exactly 5000 matches fill the table without a beep";
}

TEST_F(Search, FindsWhatTheSearchViewSteppedCharacterByCharacterFinds) {
    const char* patterns[] = {"a", "ab", "aba", "ab c", "a?b", "?ba", " ab", "aB", "Ab", "b a", "abcabc", "\x84" "b",
                              "ab ", "?", "a b a b a b a b a b a b a b a b "};
    const char alphabet[] = {'a', 'b', 'c', 'A', 'B', ' ', '\t', '\r', '\n', 'x', '\x84', '\x8E', '\0', '\x20'};
    std::mt19937 random(3);
    for (int round = 0; round < 12; ++round) {
        std::string text;
        size_t size = 8192 * 2 + random() % 5000;
        while (text.size() < size) {
            // Now and then a long blank run, so that runs cross the blocks' ends.
            if (random() % 200 == 0) text.append(random() % 300, (random() & 1) ? ' ' : '\n');
            text += alphabet[random() % std::size(alphabet)];
        }
        if (round % 4 == 3) text[random() % text.size()] = '\x1A';
        // The fixed patterns, and random ones of the text's bytes with
        // wildcards, blanks and both cases.
        std::vector<std::string> all(std::begin(patterns), std::end(patterns));
        add_random_patterns(all, random, "abcABC ?x\x84\x8E", 12, 8);
        for (const std::string& text_pattern : all) {
            const char* pattern = text_pattern.c_str();
            for (int options = 0; options < 4; ++options) {
                bool wild = options & 1, fold = options & 2;
                std::vector<DWORD> expect = reference(text, pattern, wild, fold);
                ASSERT_EQ(search(text, pattern, wild, fold), expect)
                    << "round " << round << " pattern '" << pattern << "' options " << options;
            }
        }
    }
}

TEST_F(Search, FindsWhatTheSearchViewFindsInAListOfWords) {
    // Long stretches where nothing begins a match, lines and header lines:
    // the skip to the bytes that can begin one meets every case here.
    const char* words[] = {"interrupt", "the", "drive", "INT", "Return:", "AH", "function", "\x84nderung",
                           "\x8Enderung", "Interrupt", "table", "  ", "\t"};
    std::mt19937 random(5);
    for (int round = 0; round < 6; ++round) {
        std::string text;
        const size_t size = 8192 * 3 + random() % 9000;
        while (text.size() < size) {
            if (random() % 40 == 0) text += "--------D-21----------------------------------\r\n";
            text += words[random() % std::size(words)];
            text += random() % 9 == 0 ? "\r\n" : " ";
        }
        std::vector<std::string> patterns = {"interrupt", "the drive", "qwertyuiop", "int?rrupt", "t", "e ", "?nt",
                                             "\x84nd", "rupt the", "the  drive"};
        add_random_patterns(patterns, random, "interTN ?d\x84", 10, 10);
        for (const std::string& pattern : patterns) {
            for (int options = 0; options < 4; ++options) {
                bool wild = options & 1, fold = options & 2;
                ASSERT_EQ(search(text, pattern.c_str(), wild, fold), reference(text, pattern.c_str(), wild, fold))
                    << "round " << round << " pattern '" << pattern << "' options " << options;
            }
        }
    }
}
