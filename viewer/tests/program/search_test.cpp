// The forward search: matching, the loaded pages, the rest of the file, and
// the scan area's overrun report.
#include <cstdlib>
#include <string>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

// The result is 0 for a match at whatever position and -1 for none; it is not an index. Folding
// makes 0x60 to 0x7A equal to the bytes 0x20 lower, so the backquote (0x60) matches @ (0x40) as a
// matches A. The aaab case needs a fresh start at position 1 after a partial match at 0.
TEST(MatchIgnoringCase, FoldsOnlyTheRangeFrom0x60To0x7A) {
    struct {
        const char* text;
        const char* pattern;
        int16_t result;
    } cases[] = {
        {"xxABCxx", "abc", 0},
        {"xxabcxx", "ABC", 0},
        {"mail @ host", "`", 0},
        {"quote ` mark", "@", 0},
        {"\x84" "berall", "\x8E", -1},  // accented letters match only themselves
        {"\x84" "berall", "\x84" "B", 0},
        {"abc", "", -1},
        {"", "a", -1},
        {"ab", "abc", -1},
        {"aaab", "aab", 0},
        {"the end", "END", 0},
        {"pad   ", "d  ", 0},
        {"{|}", "[\\]", -1},  // 0x7B to 0x7D are not folded
    };
    for (const auto& c : cases) EXPECT_EQ(match_ignoring_case(c.text, c.pattern), c.result) << c.text << " / " << c.pattern;
}

// An index of n lines with a word at chosen lines.
std::string index_with(int n, const std::vector<std::pair<int, std::string>>& words) {
    std::string out;
    char text[64];
    for (int i = 0; i < n; ++i) {
        // Offsets count up from 0xABC0, which puts the letters ABC into the offset field of the
        // first lines, where a search must not see them.
        std::snprintf(text, sizeof text, "a%08X row %05d", static_cast<unsigned>(0xABC0 + i), i);
        std::string line = text;
        for (const auto& [at, word] : words)
            if (at == i) line += " " + word;
        line.resize(60, '.');
        out += line + "\r\n";
    }
    return out;
}

class Search : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        power();
        // A status message waits for a key: note what row 2 shows, then answer.
        console().on_idle = [this](pc::ScriptedConsole& c) {
            status_shown = row(2);
            c.key(key::enter);
            return true;
        };
    }
    // Read from the screen and not from the window's rows, so a search that moves the window
    // without redrawing it fails the test.
    std::string top_label() { return row(first_list_row).substr(0, 9); }
    // The line under the cursor as the window holds it in memory. Starting at text_column skips
    // the part letter and the offset.
    std::string cursor_text(const list_window& w) {
        line_ref at = window_cursor_line(w);
        return at.found ? std::string(window_row(w, at.page, at.row) + w.kind->text_column, 9) : "none";
    }
    // The message has to be kept here because the header is back on row 2 by the time
    // search_command returns.
    std::string status_shown;
};

TEST_F(Search, FindsTheNextMatchAfterTheCursorInTheLoadedPages) {
    write_file("idx", index_with(300, {{5, "Needle"}, {6, "needle"}, {40, "NEEDLE"}}));
    open_window(ref_window, "idx");
    window_redraw(ref_window);
    cursor_row = first_list_row + 4;
    EXPECT_EQ(search_loaded(ref_window, "needle"), 0);
    EXPECT_EQ(ref_window.top_row, 5);
    EXPECT_EQ(cursor_row, first_list_row);
    EXPECT_EQ(top_label(), "row 00005");
    // The repeat starts after the cursor line, never on it.
    EXPECT_EQ(search_loaded(ref_window, "needle"), 0);
    EXPECT_EQ(top_label(), "row 00006");
    EXPECT_EQ(search_loaded(ref_window, "needle"), 0);
    EXPECT_EQ(top_label(), "row 00040");
    EXPECT_EQ(search_loaded(ref_window, "needle"), -1);
    // A failed search leaves the window on the last match.
    EXPECT_EQ(ref_window.top_row, 40);
}

TEST_F(Search, NeverMatchesThePartLetterOrTheOffset) {
    write_file("idx", index_with(50, {}));
    open_window(ref_window, "idx");
    cursor_row = first_list_row;
    // Every offset holds ABC; the shown text never does.
    EXPECT_EQ(search_loaded(ref_window, "ABC"), -1);
    EXPECT_EQ(search_loaded(ref_window, "a0000"), -1);
}

TEST_F(Search, StartsAtRowZeroOfPageOneFromTheLastRowOfPageZero) {
    write_file("idx", index_with(400, {{350, "here"}, {351, "here"}}));
    open_window(ref_window, "idx");
    ref_window.top_row = 340;
    cursor_row = first_list_row + 10;  // on row 350, the last of page 0
    EXPECT_EQ(search_loaded(ref_window, "here"), 0);
    EXPECT_EQ(ref_window.top_page, 1);
    EXPECT_EQ(ref_window.top_row, 0);
}

TEST_F(Search, ReadsTheRestOfTheFileAndLoadsTheWindowThere) {
    write_file("idx", index_with(3000, {{2500, "faraway"}}));
    open_window(ref_window, "idx");
    cursor_row = first_list_row;
    EXPECT_EQ(search_loaded(ref_window, "FARAWAY"), -1);
    search_file(ref_window, "FARAWAY");
    EXPECT_EQ(top_label(), "row 02500");
    EXPECT_EQ(cursor_text(ref_window), "row 02500");
    EXPECT_EQ(cursor_row, first_list_row);
    EXPECT_EQ(ref_window.top_page, 0);
    // Page 0 now starts where the scanned chunk with the match started, so the match is usually
    // some rows down in it and top_row points there.
    EXPECT_EQ(ref_window.page_start[0], search_scan.scan_start);
    // The scan moves the file position, and loading the window must leave it at the end of page 1
    // again.
    EXPECT_EQ(dos::ftell(ref_window.file), ref_window.page_end[1]);
}

TEST_F(Search, NothingFoundLeavesTheWindowAsItWas) {
    write_file("idx", index_with(3000, {{2, "above"}}));
    open_window(ref_window, "idx", 62 * 10);
    window_redraw(ref_window);
    cursor_row = first_list_row + 3;
    list_window before = ref_window;
    std::string top = top_label();
    put_char(79, 2, 0x07, 'e');  // column 79 of the status row is never touched
    // strcpy returns ref_search, so the string is set and passed in one step. With true the
    // command repeats that string without a prompt.
    search_command(ref_window, std::strcpy(ref_search, "above"), true);
    // The message has 32 characters; 47 blanks fill the row up to column 78, and the e stands in
    // column 79.
    EXPECT_EQ(status_shown, std::string("Your search string was not found") + std::string(47, ' ') + "e");
    EXPECT_EQ(row(2), ref_header_text);
    EXPECT_EQ(top_label(), top);
    EXPECT_EQ(ref_window.page_start[0], before.page_start[0]);
    EXPECT_EQ(ref_window.top_row, before.top_row);
    EXPECT_EQ(cursor_row, first_list_row + 3);
    EXPECT_EQ(dos::ftell(ref_window.file), ref_window.page_end[1]);
}

TEST_F(Search, TheSearchKeys) {
    write_file("idx", index_with(100, {{50, "word"}}));
    open_window(ref_window, "idx");
    cursor_row = first_list_row;
    ref_search[0] = 0;
    // Repeat with no string.
    search_command(ref_window, ref_search, true);
    EXPECT_EQ(status_shown.substr(0, 33), "There is no current search string");
    // A new search: typed, then Enter.
    console().on_idle = nullptr;
    // With the idle handler off nothing answers a wait, so the keys for the prompt have to be
    // queued before the call.
    console().type("WORD");
    console().key(key::enter);
    search_command(ref_window, ref_search, false);
    EXPECT_STREQ(ref_search, "WORD");
    EXPECT_EQ(top_label(), "row 00050");
    // A new search cancelled with Esc keeps the last string.
    console().type("zz");
    console().key(key::esc);
    search_command(ref_window, ref_search, false);
    EXPECT_STREQ(ref_search, "WORD");
    EXPECT_EQ(top_label(), "row 00050");
}

TEST_F(Search, AnEmptyStringReadsToTheEndAndFindsNothing) {
    write_file("idx", index_with(2000, {}));
    open_window(ref_window, "idx");
    cursor_row = first_list_row;
    ref_search[0] = 0;
    console().key(key::enter);  // Enter on the empty prompt
    // A new search accepts the empty string that a repeat refuses. It matches no line, so the scan
    // runs to the end of the file and the idle handler answers the message.
    search_command(ref_window, ref_search, false);
    EXPECT_EQ(status_shown.substr(0, 32), "Your search string was not found");
}

TEST_F(Search, DetailMatchesBeyondThePagesLandOnTheLineDespiteEmptyLines) {
    std::string file;
    for (int i = 0; i < 1500; ++i) {
        file += "text line " + std::to_string(i) + "\r\n";
        // Empty lines are rows in the detail listing. There are 467 of them before the target, so
        // a row worked out without counting them would miss it.
        if (i % 3 == 0) file += "\r\n";
        if (i == 1400) file += "the\ttarget line\r\n";
    }
    write_file("list", file);
    open_window(detail_window, "list");
    cursor_row = first_list_row;
    // The target must lie past both loaded pages, or search_file would not be what finds it.
    ASSERT_GT(std::string::size_type(0) + detail_window.page_end[1], 0u);
    ASSERT_LT(detail_window.page_end[1], static_cast<int32_t>(file.find("the\ttarget")));
    // In the file the line is raw: the tab is one byte.
    search_file(detail_window, "the\ttarget");
    EXPECT_EQ(row(first_list_row).substr(0, 18), "the     target lin");
    // In the loaded pages the row is tab-expanded: the raw pattern is not there.
    cursor_row = first_list_row;
    // A search starts below the cursor line, so the cursor goes up one line to bring the target
    // back into range.
    window_line_up(detail_window);
    EXPECT_EQ(search_loaded(detail_window, "the\ttarget"), -1);
    EXPECT_EQ(search_loaded(detail_window, "the     target"), 0);
}

TEST_F(Search, TheScanOverrunReportsAndEndsWithStatus1) {
    // Row 350 of the scan area has room for 90 characters and a NUL.
    std::string file;
    for (int i = 0; i < 350; ++i) file += "x\r\n";
    file += std::string(200, 'L') + "\r\nafter\r\n";
    write_file("list", file);
    detail_window.file = dos::fopen(dos("list").c_str(), "rb");
    // scan_chunk reads from scan_start, so it has to be set before the call.
    search_scan.scan_start = 0;
    // The fill makes bytes that the scan never wrote recognisable afterwards.
    std::memset(search_scan.scan_rows, 0x55, scan_area_size);
    EXPECT_EQ(exit_status([] { scan_chunk(detail_window); }), 1);
    const std::string& out = console().stdout_text();
    ASSERT_EQ(out.rfind("\nSearch overrun:\ncount = 350\niaddr=", 0), 0u) << out;
    long iaddr = 0, saddr = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + out.find("iaddr="), "iaddr=%ld, saddr=%ld\n", &iaddr, &saddr), 2);
    // The addresses themselves are not fixed, only their distance: 350 full rows of 91 bytes, 90
    // characters and a NUL each.
    EXPECT_EQ(saddr - iaddr, 350 * 91);
    EXPECT_EQ(out.back(), '\n');
    // Nothing of the long line was copied.
    EXPECT_EQ(static_cast<uint8_t>(search_scan.scan_rows[350 * 91]), 0x55);
}

TEST_F(Search, ALongScanLineRunsOnIntoTheNextRows) {
    std::string file = std::string(150, 'A') + "\r\nnext\r\n";
    write_file("idx", file);
    ref_window.file = dos::fopen(dos("idx").c_str(), "rb");
    search_scan.scan_start = 0;
    EXPECT_EQ(scan_chunk(ref_window), 2);
    EXPECT_EQ(search_scan.scan_end, static_cast<int32_t>(file.size()));
    // Row 0's text goes on into row 1, which holds the next line.
    EXPECT_EQ(std::string(search_scan.scan_rows), std::string(91, 'A') + "next" + std::string(86, ' '));
}

}  // namespace
}  // namespace vektab::test

#include <random>

#include "viewer/list_walk.h"

namespace vektab::test {
namespace {

// The matching rule as it reads: every start position, byte by byte.
int16_t plain_match(const std::string& text, const std::string& pattern) {
    // Without this the loop would report an empty pattern as found at position 0.
    if (pattern.empty()) return -1;
    // Adding on the left avoids text.size() - pattern.size(), which would wrap to a huge value for
    // a pattern longer than the text.
    for (size_t s = 0; s + pattern.size() <= text.size(); ++s) {
        size_t k = 0;
        while (k < pattern.size() &&
               fold_table[static_cast<uint8_t>(text[s + k])] == fold_table[static_cast<uint8_t>(pattern[k])])
            ++k;
        if (k == pattern.size()) return 0;
    }
    return -1;
}

TEST(MatchIgnoringCase, AgreesWithThePlainRuleOnRandomText) {
    // A fixed seed gives the same cases on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The bytes sit on and just outside the edges of the folded range, with two accented letters
    // that must stay distinct.
    const char alphabet[] = "aAbB@`zZ{[ \t\x84\x8E-";
    for (int round = 0; round < 20000; ++round) {
        std::string text, pattern;
        // The - 1 leaves out the alphabet's closing NUL, which would end the C string early while
        // plain_match went on past it.
        for (int n = random() % 100; n > 0; --n) text += alphabet[random() % (sizeof alphabet - 1)];
        for (int n = 1 + random() % 4; n > 0; --n) pattern += alphabet[random() % (sizeof alphabet - 1)];
        ASSERT_EQ(match_ignoring_case(text.c_str(), pattern.c_str()), plain_match(text, pattern))
            << text << " / " << pattern;
    }
}

TEST(FindEither, FindsTheFirstOfTwoBytesAtEveryAlignment) {
    std::mt19937 random(9);
    for (int round = 0; round < 5000; ++round) {
        // Lengths run from 0 to 69 with few line ends, so some strings have none after the start;
        // the expected result is then the length.
        std::string bytes(random() % 70, 'x');
        for (char& c : bytes)
            if (random() % 23 == 0) c = random() % 2 ? '\r' : '\n';
        // The test for empty avoids a division by zero. The random start varies the alignment, and
        // the result counts from the start of the data, not from here.
        uint32_t from = bytes.empty() ? 0 : static_cast<uint32_t>(random() % bytes.size());
        uint32_t expected = from;
        while (expected < bytes.size() && bytes[expected] != '\r' && bytes[expected] != '\n') ++expected;
        ASSERT_EQ(find_line_end(bytes.data(), from, static_cast<uint32_t>(bytes.size())), expected);
    }
}

}  // namespace
}  // namespace vektab::test
