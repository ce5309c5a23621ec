// The list window: rows of both instances, line ends, page loading across
// the 31900-byte reads, the read errors, and every movement.
#include <string>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

// An index of n lines; line i reads "a<offset i>  row NNNNN" padded with dots
// to `width` characters.
std::string index_lines(int n, int width = 60) {
    std::string out;
    char text[64];
    for (int i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, "a%08X row %05d", static_cast<unsigned>(i), i);
        std::string line = text;
        line.resize(static_cast<size_t>(width), '.');
        out += line + "\r\n";
    }
    return out;
}

class ListWindow : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        power();
    }
    // The label of list row k on screen: "row NNNNN" of an index line,
    // "line NNNN" of a detail line.
    std::string shown(uint16_t k) { return row(static_cast<uint16_t>(first_list_row + k)).substr(0, 9); }
    std::string ref_label(int i) {
        char text[16];
        std::snprintf(text, sizeof text, "row %05d", i);
        return text;
    }
    std::string detail_label(int i) {
        char text[16];
        std::snprintf(text, sizeof text, "line %04d", i);
        return text;
    }
    // The line under the cursor, by its label.
    std::string cursor_label(const list_window& w) {
        line_ref at = window_cursor_line(w);
        if (!at.found) return "none";
        return std::string(window_row(w, at.page, at.row) + w.kind->text_column, 9);
    }
};

TEST_F(ListWindow, ReferenceRowsArePaddedOrCutTo90Characters) {
    std::string long_line = "a00000000 " + std::string(79, 'x');  // 89 characters
    write_file("idx", long_line + "\r\nshort\r\n" + std::string(120, 'z') + "\r\n" +
                          std::string("nul\0inside\r\n", 12) + "\xC4\xFE high bytes\r\n");
    open_window(ref_window, "idx");
    ASSERT_EQ(ref_window.page_count[0], 5);
    EXPECT_EQ(std::string(window_row(ref_window, 0, 0)), long_line + " ");
    EXPECT_EQ(std::string(window_row(ref_window, 0, 0) + 10), long_line.substr(10) + " ");
    EXPECT_EQ(std::string(window_row(ref_window, 0, 1)), "short" + std::string(85, ' '));
    EXPECT_EQ(std::string(window_row(ref_window, 0, 2)), std::string(90, 'z'));
    EXPECT_EQ(std::string(window_row(ref_window, 0, 3)), "nul" + std::string(87, ' '));
    EXPECT_EQ(std::string(window_row(ref_window, 0, 4)).substr(0, 4), "\xC4\xFE h");
}

TEST_F(ListWindow, DetailRowsExpandTabsAndCutAt80Columns) {
    struct {
        std::string line;
        std::string row;
    } cases[] = {
        {"a\tb", "a       b"},
        {std::string(78, 'x') + "\tyz", std::string(78, 'x') + "  "},
        {"\t\t|", std::string(16, ' ') + "|"},
        {std::string(100, 'q'), std::string(80, 'q')},
    };
    std::string file;
    for (const auto& c : cases) file += c.line + "\r\n";
    write_file("list", file);
    open_window(detail_window, "list");
    ASSERT_EQ(detail_window.page_count[0], std::size(cases));
    for (uint16_t i = 0; i < std::size(cases); ++i) {
        std::string expected = cases[i].row;
        expected.resize(80, ' ');
        EXPECT_EQ(std::string(window_row(detail_window, 0, i)), expected) << i;
    }
}

TEST_F(ListWindow, LineEndsDifferBetweenTheInstances) {
    // CR LF CR LF between two lines: one blank row in the detail listing,
    // none in the reference list. Lone CR and LF end lines in both.
    const std::string file = "one\r\n\r\ntwo\rthree\nfour\r\n";
    write_file("f", file);
    open_window(ref_window, "f");
    open_window(detail_window, "f");
    auto text = [](const list_window& w, uint16_t r) {
        std::string s = window_row(w, 0, r);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    };
    ASSERT_EQ(ref_window.page_count[0], 4);
    EXPECT_EQ(text(ref_window, 0), "one");
    EXPECT_EQ(text(ref_window, 1), "two");
    EXPECT_EQ(text(ref_window, 3), "four");
    // Every complete line of the chunk is a detail row, the empty one too
    // (four runs of line ends, five rows), so nothing is left for page 1.
    ASSERT_EQ(detail_window.page_count[0], 5);
    EXPECT_EQ(text(detail_window, 1), "");
    EXPECT_EQ(text(detail_window, 2), "two");
    EXPECT_EQ(text(detail_window, 3), "three");
    EXPECT_EQ(text(detail_window, 4), "four");
    EXPECT_EQ(detail_window.page_end[0], static_cast<int32_t>(file.size()));
    EXPECT_EQ(detail_window.page_count[1], 0);
    EXPECT_EQ(text(detail_window, 0), "one");
}

TEST_F(ListWindow, PagesFollowEachOtherAcrossTheReads) {
    // Lines of 102 bytes: a read of 31900 bytes stops inside line 312.
    write_file("list", numbered_lines(1000, 100));
    open_window(detail_window, "list");
    EXPECT_EQ(detail_window.page_count[0], 312);
    EXPECT_EQ(detail_window.page_end[0], 312 * 102);
    EXPECT_EQ(detail_window.page_start[1], 312 * 102);
    EXPECT_EQ(detail_window.page_count[1], 312);
    EXPECT_EQ(dos::ftell(detail_window.file), detail_window.page_end[1]);
    EXPECT_EQ(std::string(window_row(detail_window, 1, 0), 9), "line 0312");

    // Short lines: the page is full at its capacity.
    write_file("idx", index_lines(1000, 40));
    open_window(ref_window, "idx");
    EXPECT_EQ(ref_window.page_count[0], 351);
    EXPECT_EQ(ref_window.page_end[0], 351 * 42);
}

TEST_F(ListWindow, ALineEndSplitByTheReadStaysWithItsLine) {
    // Line 0 is sized so that byte 31899 is the CR and byte 31900 the LF.
    std::string file = std::string(31899, 'x') + "\r\n" + "next\r\n";
    write_file("f", file);
    open_window(detail_window, "f");
    EXPECT_EQ(detail_window.page_count[0], 1);
    EXPECT_EQ(detail_window.page_end[0], 31901);
    EXPECT_EQ(std::string(window_row(detail_window, 1, 0), 4), "next");

    // The reference list takes the whole run of line ends along.
    write_file("g", std::string(31899, 'x') + "\r\n\r\n\r\nnext\r\n");
    open_window(ref_window, "g");
    EXPECT_EQ(ref_window.page_end[0], 31905);
    EXPECT_EQ(ref_window.page_count[1], 1);
    EXPECT_EQ(std::string(window_row(ref_window, 1, 0), 4), "next");
}

TEST_F(ListWindow, ReadErrorsAreFatal) {
    struct {
        const char* name;
        std::string file;
        int status;
        std::string output;
    } cases[] = {
        {"no last line end", "one\r\ntwo", 3, "\nreading infile: Unable to open file for reading\n"},
        {"line end too far after the read", std::string(31850, 'x') + std::string(200, 'y') + "\r\n", 5,
         "\n" + std::string(100, 'y') + ": Invalid data format\n"},
    };
    for (const auto& c : cases) {
        write_file("f", c.file);
        console().clear_stdout();
        detail_window.file = dos::fopen(dos("f").c_str(), "rb");
        EXPECT_EQ(exit_status([] { window_load_at(detail_window, 0); }), c.status) << c.name;
        EXPECT_EQ(console().stdout_text(), c.output) << c.name;
        dos::fclose(detail_window.file);
    }
}

TEST_F(ListWindow, RedrawJoinsThePagesAndBlanksBelowTheEnd) {
    write_file("idx", index_lines(360));
    open_window(ref_window, "idx");
    ref_window.top_row = 345;  // six rows of page 0, then page 1
    window_redraw(ref_window);
    EXPECT_EQ(shown(0), ref_label(345));
    EXPECT_EQ(shown(5), ref_label(350));
    EXPECT_EQ(shown(6), ref_label(351));
    EXPECT_EQ(shown(14), ref_label(359));
    EXPECT_EQ(row(first_list_row + 15), std::string(80, ' '));
    EXPECT_EQ(row(24), std::string(80, ' '));
    cursor_row = first_list_row + 6;
    EXPECT_EQ(cursor_label(ref_window), ref_label(351));
    cursor_row = first_list_row + 15;
    EXPECT_EQ(cursor_label(ref_window), "none");
}

TEST_F(ListWindow, LineDownScrollsAtTheBottomAndStopsAtTheLastLine) {
    write_file("idx", index_lines(800));
    open_window(ref_window, "idx");
    window_redraw(ref_window);
    for (int i = 0; i < 20; ++i) window_line_down(ref_window);
    EXPECT_EQ(cursor_row, 24);
    EXPECT_EQ(shown(0), ref_label(0));
    window_line_down(ref_window);
    EXPECT_EQ(ref_window.top_row, 1);
    EXPECT_EQ(shown(0), ref_label(1));
    EXPECT_EQ(shown(20), ref_label(21));

    // The top line on the last row of page 0: Down makes row 0 of page 1 the top.
    ref_window.top_row = 350;
    window_line_down(ref_window);
    EXPECT_EQ(ref_window.top_page, 1);
    EXPECT_EQ(ref_window.top_row, 0);
    EXPECT_EQ(shown(0), ref_label(351));
    // Further down, page 1 moves into page 0 and the next stretch is read.
    ref_window.top_row = 340;
    window_line_down(ref_window);
    EXPECT_EQ(ref_window.top_page, 0);
    EXPECT_EQ(ref_window.page_start[0], 351 * 62);
    EXPECT_EQ(shown(0), ref_label(351 + 341));
    for (int i = 0; i < 200; ++i) window_line_down(ref_window);
    EXPECT_EQ(shown(20), ref_label(799));
    EXPECT_EQ(cursor_label(ref_window), ref_label(799));
    window_line_down(ref_window);
    EXPECT_EQ(shown(20), ref_label(799));
}

TEST_F(ListWindow, LineUpReloadsFromTenThousandBytesBack) {
    write_file("idx", index_lines(1000));  // 62 bytes a line
    struct {
        int32_t start;     // page 0 starts at this line
        int expect_start;  // the reload starts at this line
    } cases[] = {
        {5000 / 62 + 1, 0},                // page start 5022: from offset 0
        {20000 / 62 + 1, (20026 - 10000) / 62 + 1},  // page start 20026: the line after the one at 10026
    };
    for (const auto& c : cases) {
        open_window(ref_window, "idx", c.start * 62);
        cursor_row = first_list_row;
        window_line_up(ref_window);
        EXPECT_EQ(ref_window.page_start[0], c.expect_start * 62) << c.start;
        EXPECT_EQ(shown(0), ref_label(c.start - 1)) << c.start;
        EXPECT_EQ(cursor_label(ref_window), ref_label(c.start - 1));
        dos::fclose(ref_window.file);
    }
}

TEST_F(ListWindow, BackwardReloadFindsTheFormerTopLine) {
    write_file("list", numbered_lines(2000, 40));  // 42 bytes a line
    open_window(detail_window, "list", 500 * 42);
    window_redraw(detail_window);
    window_line_up(detail_window);
    EXPECT_EQ(shown(0), detail_label(499));
    EXPECT_EQ(detail_window.page_start[0], (500 * 42 - 10000 + 41) / 42 * 42);
}

// Where the line at the top of the band starts in the file.
int32_t top_offset(const list_window& w) {
    return w.page_start[w.top_page] + w.row_offset[w.top_page][w.top_row];
}

TEST_F(ListWindow, BackwardReloadOverMoreShortLinesThanAPageHolds) {
    // 500 short lines (9 bytes each) before the page start: the 10000 bytes
    // back hold more lines than the page's 395 rows. Both windows, and the
    // reload from offset 0 as well as from a line start after it.
    std::string shorts;
    for (int i = 0; i < 500; ++i) shorts += "go on " + std::to_string(100 + i) + "\r\n";
    struct {
        const char* name;
        list_window* w;
        std::string before;
    } cases[] = {
        {"detail, from offset 0", &detail_window, ""},
        {"detail, from a line start", &detail_window, numbered_lines(300, 40)},
        {"reference, from a line start", &ref_window, numbered_lines(300, 40)},
    };
    for (const auto& c : cases) {
        const std::string file = c.before + shorts + numbered_lines(800, 40);
        write_file("f", file);
        const int32_t start = static_cast<int32_t>(c.before.size() + shorts.size());
        open_window(*c.w, "f", start);
        cursor_row = first_list_row;
        window_redraw(*c.w);
        // Up line by line over the 500 short lines: each step brings the line
        // before, by its place in the file.
        int32_t expect = start;
        for (int k = 0; k < 520 && expect > 0; ++k) {
            window_line_up(*c.w);
            expect = static_cast<int32_t>(file.rfind('\n', static_cast<size_t>(expect) - 2) + 1);
            ASSERT_EQ(top_offset(*c.w), expect) << c.name << ", key " << k;
            ASSERT_EQ(std::string(window_row(*c.w, c.w->top_page, c.w->top_row), 9),
                      file.substr(static_cast<size_t>(expect), 9))
                << c.name << ", key " << k;
        }
        dos::fclose(c.w->file);
    }
}

TEST_F(ListWindow, BackwardReloadNeverJumpsToAnEarlierEqualLine) {
    // Blocks of one line repeated eight times: the line before the page
    // start reads like dozens of lines before it.
    std::string file;
    for (int b = 0; b < 200; ++b) {
        for (int i = 0; i < 8; ++i) file += "\tCF set on error, AX = error code (see the table below)\r\n";
        file += "block " + std::to_string(1000 + b) + "\r\n\r\n\r\n";
    }
    write_file("f", file);
    // A page start on each line of one block, and on its empty lines.
    const int32_t block = static_cast<int32_t>(file.find("block 1150"));
    int32_t first = block;
    for (int i = 0; i < 8; ++i) first = static_cast<int32_t>(file.rfind('\n', static_cast<size_t>(first) - 2) + 1);
    for (int32_t start = first; start < block + 16; start = static_cast<int32_t>(file.find('\n', start) + 1)) {
        open_window(detail_window, "f", start);
        cursor_row = first_list_row;
        ASSERT_EQ(exit_status([] { window_line_up(detail_window); }), -1) << console().stdout_text();
        EXPECT_EQ(top_offset(detail_window), static_cast<int32_t>(file.rfind('\n', static_cast<size_t>(start) - 2) + 1))
            << "page start " << start;
        // Up a page and down a page again: the same line on top.
        window_page_up(detail_window);
        window_page_down(detail_window);
        EXPECT_EQ(top_offset(detail_window), static_cast<int32_t>(file.rfind('\n', static_cast<size_t>(start) - 2) + 1))
            << "page start " << start;
        dos::fclose(detail_window.file);
    }
}

TEST_F(ListWindow, ReloadThatCannotFindItsLineIsError7) {
    // Page 0 starts past a line of 300 characters that covers the point
    // 10000 bytes back: no line start lies within 100 bytes of it.
    std::string file = std::string(9900, 'a') + "\r\n" + std::string(300, 'b') + "\r\n";
    int32_t start = static_cast<int32_t>(file.size()) + 9800;
    file += numbered_lines(400, 40);
    write_file("f", file);
    open_window(detail_window, "f", start - (start - 10202) % 42);
    EXPECT_EQ(exit_status([] { window_line_up(detail_window); }), 7);
    EXPECT_EQ(console().stdout_text(), "\n\nForward search failed \n");
}

TEST_F(ListWindow, PageUpAndDownKeepTheCursorRow) {
    write_file("idx", index_lines(400));
    open_window(ref_window, "idx", 100 * 62);
    window_redraw(ref_window);
    cursor_row = 10;
    window_page_up(ref_window);
    EXPECT_EQ(cursor_row, 10);
    EXPECT_EQ(shown(0), ref_label(79));
    window_page_up(ref_window);
    window_page_up(ref_window);
    window_page_up(ref_window);
    window_page_up(ref_window);
    EXPECT_EQ(shown(0), ref_label(0));
    EXPECT_EQ(cursor_row, 10);
    window_page_down(ref_window);
    EXPECT_EQ(shown(0), ref_label(21));
    EXPECT_EQ(cursor_row, 10);
}

TEST_F(ListWindow, EndShowsTheLastLinesAndHomeTheFirst) {
    // An index of about 600000 bytes.
    write_file("idx", index_lines(9677));
    const int32_t size = 9677 * 62;
    open_window(ref_window, "idx");
    window_end(ref_window);
    int first_after = (size - 10000 + 61) / 62;
    EXPECT_EQ(ref_window.page_start[0], first_after * 62);
    EXPECT_EQ(shown(20), ref_label(9676));
    EXPECT_EQ(shown(0), ref_label(9656));
    EXPECT_EQ(cursor_row, first_list_row);
    window_home(ref_window);
    EXPECT_EQ(ref_window.page_start[0], 0);
    EXPECT_EQ(shown(0), ref_label(0));
    EXPECT_EQ(cursor_row, first_list_row);
}

TEST_F(ListWindow, EndOnShortFiles) {
    struct {
        int lines;
        int top;
    } cases[] = {{100, 79}, {10, 0}, {0, 0}};
    for (const auto& c : cases) {
        write_file("idx", index_lines(c.lines));
        open_window(ref_window, "idx");
        window_end(ref_window);
        EXPECT_EQ(ref_window.page_start[0], 0);
        EXPECT_EQ(ref_window.top_row, c.top) << c.lines;
        if (c.lines) {
            EXPECT_EQ(shown(0), ref_label(c.top));
        }
        dos::fclose(ref_window.file);
    }
}

TEST_F(ListWindow, AFiftyRowScreenUsesEveryRow) {
    power(50, 80);
    EXPECT_EQ(visible_rows, 46);
    write_file("idx", index_lines(100));
    open_window(ref_window, "idx");
    window_redraw(ref_window);
    EXPECT_EQ(row(49).substr(0, 9), ref_label(45));
}

}  // namespace
}  // namespace vektab::test
