// What the random walk and the fuzz targets found, each pinned down where the
// routine that was wrong can be seen on its own.
#include <cstdio>
#include <string>

#include "viewer/tests/program/support.h"

namespace vektab::test {
namespace {

class Findings : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        power();
    }
};

// Every line followed by an empty one: one run of line ends makes two rows
// in the detail listing. The last lines of the file must still be reachable,
// by End and by moving down.
TEST_F(Findings, EmptyLinesDoNotHideTheLastLinesOfADetailListing) {
    std::string file;
    for (int i = 0; i < 30; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "line %02d", i);
        file += line;
        file += i < 29 ? "\r\n\r\n" : "\r\n";
    }
    write_file("list", file);
    auto last_row = [&] { return row(24).substr(0, 8); };

    open_window(detail_window, "list");
    window_end(detail_window);
    EXPECT_EQ(last_row(), "line 29 ");
    EXPECT_EQ(row(4).substr(0, 8), "line 19 ");

    window_home(detail_window);
    for (int i = 0; i < 80; ++i) window_line_down(detail_window);
    EXPECT_EQ(last_row(), "line 29 ");
    EXPECT_EQ(detail_window.page_count[0] + detail_window.page_count[1], 59);
}

}  // namespace
}  // namespace vektab::test
