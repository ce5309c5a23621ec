/*
 * Draws text on a small in-memory surface and judges the result by counting pixels of known
 * colours, so no reference images are needed. The fixture paints the surface, opens a DC on it and
 * releases that DC after the test; the drawing checks read the surface directly, while the
 * measuring checks compare DrawText's rectangle with GetTextExtent. The two Cp437 tests bypass the
 * DC and look at the glyph masks themselves. The last test builds its own surface and DC with a
 * shifted origin and a smaller clip, then feeds it pseudo-random input.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "font.h"
#include "surface.h"
#include "windows.h"

namespace win {
namespace {

constexpr uint32_t kPaper = 0x00FFFF00;  // what the surface starts as
// This is the surface's pixel form, not the COLORREF: RGB(0, 0, 0x80) has its blue in bits 16 to
// 23, while the pixel has it in the low byte.
constexpr uint32_t kInk = 0x00000080;    // the text colour of the tests

// The origin is (0, 0), so DC and surface coordinates are the same in these tests. Tests that
// select no font rely on a new DC drawing with 16-pixel lines.
class GdiText : public ::testing::Test {
protected:
    void SetUp() override {
        surface.resize(200, 60);
        std::fill(surface.pixels.begin(), surface.pixels.end(), kPaper);
        dc = CreateSurfaceDC(&surface, 0, 0, RECT{0, 0, 200, 60});
        SetTextColor(dc, RGB(0, 0, 0x80));
        SetBkMode(dc, TRANSPARENT);
    }
    void TearDown() override { ReleaseSurfaceDC(dc); }
    uint32_t at(int x, int y) const { return surface.pixels[static_cast<size_t>(y) * surface.width + x]; }
    // Counts matches in a half-open box: column r and row b are left out, so neighbouring boxes
    // share no pixel. Coordinates must lie on the surface, as at() does no range check.
    int count(uint32_t pixel, int l, int t, int r, int b) const {
        int n = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x) n += at(x, y) == pixel;
        return n;
    }
    int ink(int l, int t, int r, int b) const { return count(kInk, l, t, r, b); }
    // The box around every ink pixel: {left, top, right, bottom}, exclusive.
    RECT ink_box() const {
        // The box starts inside out so that the first ink pixel sets all four sides. With no ink
        // it stays that way and its width is -1001, which fails the size checks instead of passing
        // them.
        RECT box{1000, 1000, -1, -1};
        for (int y = 0; y < surface.height; ++y)
            for (int x = 0; x < surface.width; ++x)
                if (at(x, y) == kInk) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }
    // Measures in the font selected at the time of the call. GetTextExtent gives '&' a width like
    // any other character, so expected strings are passed without their prefixes.
    int width_of(const char* text) { return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::strlen(text)))); }

    Surface surface;
    HDC dc = 0;
};

TEST_F(GdiText, StockFontMetrics) {
    struct Case {
        int stock;
        int height, ave_width;
        BYTE charset;
        bool fixed;
    };
    const Case cases[] = {
        {SYSTEM_FONT, 16, 8, ANSI_CHARSET, false},      {OEM_FIXED_FONT, 12, 8, OEM_CHARSET, true},
        {SYSTEM_FIXED_FONT, 15, 8, ANSI_CHARSET, true}, {ANSI_FIXED_FONT, 13, 8, ANSI_CHARSET, true},
        {ANSI_VAR_FONT, 13, 6, ANSI_CHARSET, false},    {DEVICE_DEFAULT_FONT, 16, 8, ANSI_CHARSET, false},
    };
    for (const Case& c : cases) {
        SelectObject(dc, GetStockObject(c.stock));
        TEXTMETRIC tm{};
        ASSERT_TRUE(GetTextMetrics(dc, &tm));
        EXPECT_EQ(tm.tmHeight, c.height) << c.stock;
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << c.stock;
        EXPECT_EQ(tm.tmAveCharWidth, c.ave_width) << c.stock;
        EXPECT_EQ(tm.tmCharSet, c.charset) << c.stock;
        // The low bit of tmPitchAndFamily has an inverted sense: set means variable pitch, clear
        // means fixed.
        EXPECT_EQ((tm.tmPitchAndFamily & 1) == 0, c.fixed) << c.stock;
        EXPECT_EQ(FontIsOem(GetStockObject(c.stock)), c.charset == OEM_CHARSET);
        DWORD extent = GetTextExtent(dc, "Wil", 3);
        EXPECT_EQ(HIWORD(extent), c.height);
        if (c.fixed) {
            EXPECT_EQ(LOWORD(extent), 3 * c.ave_width) << c.stock;
        } else {
            EXPECT_GT(width_of("W"), width_of("i")) << c.stock;
        }
    }
    // Just the low word is compared, because the height in the high word is not zero even for
    // empty text.
    EXPECT_EQ(GetTextExtent(dc, "", 0) & 0xFFFF, 0u);
}

TEST_F(GdiText, SystemFontAveragesItsNamesakesWidth) {
    // Dialog layouts assume about 8 pixels a character: a word of mixed
    // letters must come close, or labels overflow their controls.
    const char* sample = "Category Function Search About Exit";
    // The sample has 35 characters with its spaces, so the bounds below accept total widths
    // strictly between 210 and 315 pixels.
    const int n = static_cast<int>(std::strlen(sample));
    const double average = static_cast<double>(width_of(sample)) / n;
    EXPECT_GT(average, 6.0);
    EXPECT_LT(average, 9.0);
}

TEST_F(GdiText, OpaqueFillsTheCellTransparentDoesNot) {
    SelectObject(dc, GetStockObject(OEM_FIXED_FONT));
    TextOut(dc, 10, 10, "AB", 2);
    // Two cells of 8 by 12 pixels starting at (10, 10) span columns 10 to 25 and rows 10 to 21,
    // 192 pixels in all. Each is either ink or background, hence the 16 * 12 sums.
    const int transparent_ink = ink(10, 10, 26, 22);
    EXPECT_GT(transparent_ink, 10);
    EXPECT_EQ(ink(0, 0, 200, 60), transparent_ink) << "no ink outside the two cells";
    EXPECT_EQ(count(kPaper, 10, 10, 26, 22), 16 * 12 - transparent_ink);

    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(0, 255, 0));
    TextOut(dc, 50, 10, "AB", 2);
    EXPECT_EQ(ink(50, 10, 66, 22), transparent_ink) << "same glyphs either way";
    EXPECT_EQ(count(0x0000FF00, 50, 10, 66, 22), 16 * 12 - transparent_ink);
    EXPECT_EQ(count(0x0000FF00, 0, 0, 200, 60), 16 * 12 - transparent_ink) << "only the cells are filled";
}

TEST_F(GdiText, RenderingIsTheSameEveryTime) {
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    TextOut(dc, 0, 0, "Full Text Search", 16);
    std::vector<uint32_t> first(surface.pixels);
    std::fill(surface.pixels.begin(), surface.pixels.end(), kPaper);
    TextOut(dc, 0, 0, "Full Text Search", 16);
    EXPECT_EQ(surface.pixels, first);
}

TEST_F(GdiText, OemLineCharactersJoinFromCellToCell) {
    SelectObject(dc, GetStockObject(OEM_FIXED_FONT));
    // A row of horizontal lines is one unbroken line of ink.
    TextOut(dc, 0, 0, "\xC4\xC4\xC4\xC4", 4);
    const RECT single = ink_box();
    EXPECT_EQ(single.right - single.left, 32);
    EXPECT_EQ(single.bottom - single.top, 1);
    // 32 ink pixels in a box 32 wide and 1 high leave no room for a gap; the box alone would only
    // show where the ends are.
    EXPECT_EQ(ink(0, 0, 32, 12), 32);

    // Vertical lines over three rows of text: one column, 36 rows.
    std::fill(surface.pixels.begin(), surface.pixels.end(), kPaper);
    // The step of 12 is the line height of this font, so each row of text starts where the one
    // above ends.
    for (int row = 0; row < 3; ++row) TextOut(dc, 0, row * 12, "\xBA", 1);
    const RECT dbl = ink_box();
    EXPECT_EQ(dbl.bottom - dbl.top, 36);
    EXPECT_EQ(ink(0, 0, 8, 36), 72) << "two strokes, each unbroken";

    // A box: the corners meet the edges.
    std::fill(surface.pixels.begin(), surface.pixels.end(), kPaper);
    TextOut(dc, 0, 0, "\xDA\xC4\xBF", 3);
    TextOut(dc, 0, 12, "\xC0\xC4\xD9", 3);
    const RECT box = ink_box();
    // The left and right strokes sit in the same column of cells 0 and 2, 16 pixels apart;
    // counting both end columns gives 17. The height works the same way over one row of text: 12 +
    // 1.
    EXPECT_EQ(box.right - box.left, 2 * 8 + 1);  // from centre column to centre column
    EXPECT_EQ(box.bottom - box.top, 12 + 1);
    const int mid_row = box.top;
    // The row tested is the top edge of the box, which must be solid from corner to corner.
    EXPECT_EQ(ink(box.left, mid_row, box.right, mid_row + 1), box.right - box.left);
}

TEST(Cp437Blocks, ShadesAndBlocksCoverTheirShareOfTheCell) {
    struct Case {
        uint8_t byte;
        int percent;
    };
    const Case cases[] = {{0xB0, 25}, {0xB1, 50}, {0xB2, 75}, {0xDB, 100}, {0xDC, 50}, {0xDD, 50}, {0xDE, 50}, {0xDF, 50}};
    for (const Case& c : cases) {
        std::vector<uint8_t> mask;
        ASSERT_TRUE(DrawCp437Block(c.byte, 8, 12, mask));
        int on = 0;
        for (uint8_t m : mask) on += m != 0;
        // The division still demands an exact count, since one pixel of 96 is more than one
        // percent: 24 pixels give 25, while 25 pixels give 26.
        EXPECT_EQ(on * 100 / (8 * 12), c.percent) << int(c.byte);
    }
    std::vector<uint8_t> mask;
    // Bytes outside the block range must be refused. 0xE0 comes directly after the last case
    // above, 0xDF, so it checks the upper limit.
    EXPECT_FALSE(DrawCp437Block('A', 8, 12, mask));
    EXPECT_FALSE(DrawCp437Block(0xE0, 8, 12, mask));
}

TEST(Cp437Blocks, LineCharactersTouchTheEdgesOfTheirArms) {
    // How many strokes meet each edge of the cell: up, down, left, right.
    struct Case {
        uint8_t byte;
        int up, down, left, right;
    };
    const Case cases[] = {
        {0xC4, 0, 0, 1, 1}, {0xB3, 1, 1, 0, 0}, {0xCD, 0, 0, 2, 2}, {0xBA, 2, 2, 0, 0}, {0xC5, 1, 1, 1, 1},
        {0xCE, 2, 2, 2, 2}, {0xC9, 0, 2, 0, 2}, {0xBC, 2, 0, 2, 0}, {0xD8, 1, 1, 2, 2}, {0xD7, 2, 2, 1, 1},
        {0xB5, 1, 1, 2, 0}, {0xD6, 0, 2, 0, 1}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        for (int height : {12, 15}) {
            std::vector<uint8_t> m;
            ASSERT_TRUE(DrawCp437Block(c.byte, 8, height, m));
            // Walks n pixels from (x0, y0) in steps of (dx, dy) and counts those that are set; the
            // 8 is the row length of the mask. The count equals the number of strokes only while
            // strokes are one pixel thick and do not run along the edge.
            auto edge = [&](int x0, int y0, int dx, int dy, int n) {
                int on = 0;
                for (int i = 0; i < n; ++i) on += m[static_cast<size_t>(y0 + dy * i) * 8 + x0 + dx * i] != 0;
                return on;
            };
            EXPECT_EQ(edge(0, 0, 1, 0, 8), c.up) << int(c.byte);
            EXPECT_EQ(edge(0, height - 1, 1, 0, 8), c.down) << int(c.byte);
            EXPECT_EQ(edge(0, 0, 0, 1, height), c.left) << int(c.byte);
            EXPECT_EQ(edge(7, 0, 0, 1, height), c.right) << int(c.byte);
        }
    }
}

TEST_F(GdiText, DrawTextCalcRectMeasuresWithoutDrawing) {
    struct Case {
        const char* text;
        UINT format;
        const char* same_width_as;  // GetTextExtent of this
        int lines;
    };
    // With line breaks active, CR LF counts as one break and a final break adds no line, so
    // "one\r\n" is one line high. Under DT_SINGLELINE the CR and LF are measured as glyphs, which
    // is why the last case expects the width of the whole string.
    const Case cases[] = {
        {"&Search", DT_SINGLELINE, "Search", 1},
        {"A&&B", DT_SINGLELINE, "A&B", 1},
        {"&Search", DT_SINGLELINE | DT_NOPREFIX, "&Search", 1},
        {"one\r\ntwo\r\nthree", 0, "three", 3},
        {"one\ntwo", 0, "one", 2},
        {"one\r\n", 0, "one", 1},
        {"one\r\ntwo", DT_SINGLELINE, "one\r\ntwo", 1},
    };
    for (const Case& c : cases) {
        // The left and top are not zero, so a result that forgot to add them to the measured size
        // would show.
        RECT r{10, 20, 190, 40};
        const int height = DrawText(dc, c.text, -1, &r, c.format | DT_CALCRECT);
        EXPECT_EQ(height, 16 * c.lines) << c.text;
        EXPECT_EQ(r.left, 10);
        EXPECT_EQ(r.right - r.left, width_of(c.same_width_as)) << c.text;
        EXPECT_EQ(r.bottom - r.top, height) << c.text;
    }
    EXPECT_EQ(ink(0, 0, 200, 60), 0);
}

TEST_F(GdiText, WordBreakKeepsLinesWithinTheWidth) {
    const char* text = "Seems like you wanna exit?!";
    const int full = width_of(text);
    // Half the full width plus 10 is too narrow for the whole text, so at least one break at a
    // space is forced.
    RECT r{0, 0, full / 2 + 10, 60};
    const int height = DrawText(dc, text, -1, &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(height, 32);
    // DT_CALCRECT has replaced r.right with the widest line. The space at a break belongs to
    // neither line and adds no width.
    EXPECT_LE(r.right, full / 2 + 10);
    // A single word longer than the width stays whole on its line.
    RECT narrow{0, 0, 5, 60};
    // LayOut breaks only at a space it has already passed; this word has none, so the result is
    // one line of 16.
    EXPECT_EQ(DrawText(dc, "Interrupt", -1, &narrow, DT_WORDBREAK | DT_CALCRECT), 16);

    // A fresh rectangle is needed because the measuring call shrank r to the text.
    RECT draw{0, 0, full / 2 + 10, 60};
    DrawText(dc, text, -1, &draw, DT_WORDBREAK);
    EXPECT_EQ(ink(full / 2 + 10, 0, 200, 60), 0) << "nothing drawn past the right edge";
    EXPECT_GT(ink(0, 16, 200, 32), 0) << "the second line is drawn";
}

TEST_F(GdiText, TheMnemonicIsUnderlined) {
    RECT plain{0, 0, 100, 16};
    DrawText(dc, "Exit", -1, &plain, DT_SINGLELINE);
    RECT marked{100, 0, 200, 16};
    DrawText(dc, "E&xit", -1, &marked, DT_SINGLELINE);
    const int x_at = width_of("E");
    const int x_end = x_at + width_of("x");
    // The underline row lies just below the baseline, under the x only.
    const int row = 14;
    // DrawCells puts the underline at min(ascent + 1, height - 1). The unmarked text must have no
    // ink in that row under the x, or the last sum of this test would not come out as exactly one
    // underline more.
    EXPECT_EQ(ink(x_at, row, x_end, row + 1), 0);
    EXPECT_EQ(ink(100 + x_at, row, 100 + x_end, row + 1), x_end - x_at);
    EXPECT_EQ(ink(100, row, 100 + x_at, row + 1), 0);
    EXPECT_EQ(ink(0, 0, 100, 16) + (x_end - x_at), ink(100, 0, 200, 16));
}

TEST_F(GdiText, DrawTextAlignsAndClips) {
    RECT r{20, 10, 180, 50};
    DrawText(dc, "OK", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const RECT box = ink_box();
    // The rectangle's centre is (100, 30): the 16-pixel line starts at 10 + (40 - 16) / 2 = 22 and
    // ends at 38. The tolerances allow for glyphs that do not fill their cells evenly.
    const int centre_x = (box.left + box.right) / 2, centre_y = (box.top + box.bottom) / 2;
    EXPECT_NEAR(centre_x, 100, 2);
    EXPECT_NEAR(centre_y, 30, 3);

    std::fill(surface.pixels.begin(), surface.pixels.end(), kPaper);
    RECT right{20, 10, 180, 50};
    DrawText(dc, "OK", -1, &right, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    const RECT rbox = ink_box();
    EXPECT_LE(rbox.right, 180);
    EXPECT_GE(rbox.right, 176);
    EXPECT_LE(rbox.bottom, 50);
    // DT_BOTTOM starts the line at 50 - 16 = 34, so no ink can lie above that.
    EXPECT_GE(rbox.top, 34);

    // Text that does not fit is cut at the rectangle unless DT_NOCLIP.
    std::fill(surface.pixels.begin(), surface.pixels.end(), kPaper);
    RECT tight{0, 0, 20, 8};
    DrawText(dc, "WWWWWW", -1, &tight, DT_SINGLELINE);
    EXPECT_GT(ink(0, 0, 20, 8), 0);
    EXPECT_EQ(ink(20, 0, 200, 60) + ink(0, 8, 20, 60), 0);
    // The surface is not cleared first: the clipped draw left nothing from column 20 on, so ink
    // found there comes from this call.
    DrawText(dc, "WWWWWW", -1, &tight, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(ink(20, 0, 200, 16), 0);
}

TEST_F(GdiText, TabsExpandToStopsOfEightAverageWidths) {
    SelectObject(dc, GetStockObject(OEM_FIXED_FONT));
    RECT r{0, 0, 200, 12};
    DrawText(dc, "a\tb", -1, &r, DT_EXPANDTABS | DT_CALCRECT | DT_SINGLELINE);
    // The 'a' ends at 8, the tab moves on to (8 / 64 + 1) * 64 = 64, and the 'b' adds 8.
    EXPECT_EQ(r.right, 64 + 8);
    RECT stop{0, 0, 200, 12};
    // Bits 8 to 15 carry 4 characters per stop, so the stop lies at 4 * 8 = 32.
    DrawText(dc, "a\tb", -1, &stop, DT_EXPANDTABS | DT_TABSTOP | (4 << 8) | DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(stop.right, 32 + 8);

    RECT draw{0, 0, 200, 12};
    DrawText(dc, "\tb", -1, &draw, DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX);
    // The tab must leave its 64 columns blank; it is skipped over, not drawn as a glyph.
    EXPECT_EQ(ink(0, 0, 64, 12), 0);
    EXPECT_GT(ink(64, 0, 72, 12), 0);
}

TEST_F(GdiText, BadArgumentsDrawNothing) {
    RECT r{0, 0, 50, 50};
    EXPECT_EQ(DrawText(dc, nullptr, -1, &r, 0), 0);
    EXPECT_EQ(DrawText(dc, "x", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawText(0x7777, "x", -1, &r, 0), 0);
    EXPECT_FALSE(TextOut(dc, 0, 0, nullptr, 3));
    EXPECT_FALSE(GetTextMetrics(dc, nullptr));
    // A lone '&' is dropped, but the empty text still lays out as one line, so the height is 16
    // with no ink.
    EXPECT_EQ(DrawText(dc, "&", -1, &r, DT_SINGLELINE), 16);
    EXPECT_EQ(ink(0, 0, 200, 60), 0);
}

TEST(GdiTextRobustness, AnyTextAnyFlagsStaysInsideTheClip) {
    // Random bytes (with many '&', line ends and tabs), random rectangles and
    // flags: nothing is drawn outside the DC's clip, nothing crashes.
    Surface surface;
    surface.resize(120, 80);
    std::fill(surface.pixels.begin(), surface.pixels.end(), kPaper);
    const RECT clip{20, 10, 100, 70};
    // The clip is in surface coordinates and is not moved by the origin (7, -5), so the final
    // check can use it unchanged.
    HDC dc = CreateSurfaceDC(&surface, 7, -5, clip);
    // OPAQUE makes the background fills subject to the clip check as well as the glyphs.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(1, 2, 3));
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        // The fixed seed and the wrapping unsigned arithmetic give the same sequence on each run,
        // so a failure can be repeated. The low 8 bits are dropped because they repeat with short
        // periods in this kind of generator.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const int fonts[] = {SYSTEM_FONT, OEM_FIXED_FONT, SYSTEM_FIXED_FONT, ANSI_VAR_FONT};
    for (int round = 0; round < 400; ++round) {
        // Lengths run from 0 to 39, so empty text is covered too.
        std::string text(next(40), ' ');
        for (char& c : text) {
            const uint32_t pick = next(10);
            c = pick == 0 ? '&' : pick == 1 ? '\n' : pick == 2 ? '\r' : pick == 3 ? '\t' : static_cast<char>(next(256));
        }
        SelectObject(dc, GetStockObject(fonts[next(4)]));
        RECT r{static_cast<int>(next(200)) - 60, static_cast<int>(next(160)) - 40, 0, 0};
        // The width runs from -40 to 159 and the height below from -20 to 99, so empty and
        // inverted rectangles occur.
        r.right = r.left + static_cast<int>(next(200)) - 40;
        r.bottom = r.top + static_cast<int>(next(120)) - 20;
        // With DT_TABSTOP set, DrawText would also read bits 8 to 15 as the tab size, so that flag
        // is masked out.
        const UINT format = next(0x1000) & ~DT_TABSTOP;
        // The length is passed explicitly because the text may contain zero bytes, where -1 would
        // cut it short.
        DrawText(dc, text.data(), static_cast<int>(text.size()), &r, format);
        TextOut(dc, static_cast<int>(next(200)) - 60, static_cast<int>(next(120)) - 40, text.data(),
                static_cast<int>(text.size()));
    }
    // One check after all rounds is enough: the surface is never repainted, so a stray pixel from
    // an early round remains unless later drawing happens to restore the paper colour.
    for (int y = 0; y < surface.height; ++y)
        for (int x = 0; x < surface.width; ++x)
            if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) {
                ASSERT_EQ(surface.pixels[static_cast<size_t>(y) * surface.width + x], kPaper) << x << "," << y;
            }
    ReleaseSurfaceDC(dc);
}

}  // namespace
}  // namespace win
