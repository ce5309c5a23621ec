/*
 * Checks GDI's drawing and its handles by drawing into a small surface in memory and reading the
 * pixels back. The fixture fills the surface with one background colour and opens a DC on it with
 * an offset origin. Tests draw in logical coordinates but look at surface coordinates, so the
 * offset is added to each expected position. Counting the pixels that differ from the background
 * shows that nothing was painted elsewhere, which looking at single pixels cannot show.
 */
#include <gtest/gtest.h>

#include "surface.h"
#include "windows.h"

namespace win {
namespace {

// Must differ from the colours the tests draw, since changed() cannot see a pixel painted in this
// one.
constexpr uint32_t kBackground = 0x00123456;

// A 40 x 30 surface with a DC whose origin is at (5, 3).
class GdiDraw : public ::testing::Test {
protected:
    void SetUp() override {
        surface.resize(40, 30);
        std::fill(surface.pixels.begin(), surface.pixels.end(), kBackground);
        // The clip is the whole surface and is given in surface coordinates, so the origin does
        // not move it.
        dc = CreateSurfaceDC(&surface, 5, 3, RECT{0, 0, 40, 30});
        ASSERT_NE(dc, 0);
    }
    // A test that has released the DC itself sets dc to 0, which is no live handle, and this call
    // then does nothing.
    void TearDown() override { ReleaseSurfaceDC(dc); }
    // Takes surface coordinates: logical (0, 0) of the fixture's DC is at(5, 3).
    uint32_t at(int x, int y) const { return surface.pixels[static_cast<size_t>(y) * surface.width + x]; }
    // Pixels of the surface that differ from the background.
    int changed() const {
        int n = 0;
        for (uint32_t p : surface.pixels) n += p != kBackground;
        return n;
    }

    Surface surface;
    HDC dc = 0;
};

TEST_F(GdiDraw, FillRectWithEachStockBrush) {
    struct Case {
        int brush;
        uint32_t pixel;
    };
    const Case cases[] = {{WHITE_BRUSH, 0xFFFFFF}, {LTGRAY_BRUSH, 0xC0C0C0}, {GRAY_BRUSH, 0x808080},
                          {DKGRAY_BRUSH, 0x404040}, {BLACK_BRUSH, 0x000000}};
    for (const Case& c : cases) {
        RECT r{1, 2, 4, 6};  // logical: surface x 6..8, y 5..8
        EXPECT_EQ(FillRect(dc, &r, GetStockObject(c.brush)), 1);
        EXPECT_EQ(at(6, 5), c.pixel) << c.brush;
        EXPECT_EQ(at(8, 8), c.pixel) << c.brush;
        EXPECT_EQ(at(9, 8), kBackground) << "right edge is exclusive";
        EXPECT_EQ(at(8, 9), kBackground) << "bottom edge is exclusive";
        // 3 columns by 4 rows. Each brush paints over the same rectangle, so the count stays 12
        // through the loop.
        EXPECT_EQ(changed(), 12);
    }
    RECT r{0, 0, 10, 10};
    // The null brush is accepted, hence the 1, but paints nothing, and the count stays as the loop
    // left it.
    EXPECT_EQ(FillRect(dc, &r, GetStockObject(NULL_BRUSH)), 1);
    EXPECT_EQ(changed(), 12);
}

TEST_F(GdiDraw, DrawFocusRectInvertsEveryOtherEdgePixelAndTwiceRemovesIt) {
    // A picture under it, so that XOR is told apart from painting.
    for (size_t i = 0; i < surface.pixels.size(); ++i) surface.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    const std::vector<uint32_t> before = surface.pixels;
    struct Case {
        const char* what;
        RECT r;  // logical; the DC's origin is (5, 3)
    } cases[] = {
        {"a box", {1, 2, 9, 7}},           {"odd corners", {2, 2, 7, 8}},
        {"one pixel tall", {0, 0, 10, 1}}, {"one pixel wide", {0, 0, 1, 10}},
        {"one pixel", {3, 3, 4, 4}},        {"two by two", {3, 3, 5, 5}},
        {"cut by the surface", {-10, -8, 20, 40}}, {"empty", {4, 4, 4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawFocusRect(dc, &c.r);
        // The expected edges are worked out in surface coordinates without clipping. For "cut by
        // the surface" they are l = -5, t = -5, r = 25 and b = 43, so only the right edge, column
        // 24, is visible.
        const int l = c.r.left + 5, t = c.r.top + 3, r = c.r.right + 5, b = c.r.bottom + 3;
        for (int y = 0; y < surface.height; ++y) {
            for (int x = 0; x < surface.width; ++x) {
                // States the rule pixel by pixel, apart from the way the drawing code walks the
                // edges, so a corner flipped twice or missed shows up here. For the empty
                // rectangle no x satisfies both bounds.
                const bool edge = x >= l && x < r && y >= t && y < b && (x == l || x == r - 1 || y == t || y == b - 1);
                const bool dot = edge && (x + y) % 2 == 0;
                const uint32_t was = before[static_cast<size_t>(y) * surface.width + x];
                ASSERT_EQ(at(x, y), dot ? (was ^ 0xFFFFFFu) : was) << x << "," << y;
            }
        }
        DrawFocusRect(dc, &c.r);
        EXPECT_EQ(surface.pixels, before) << "drawn twice, it is gone";
    }
}

TEST_F(GdiDraw, ColoursAreTakenAsRedGreenBlue) {
    // A COLORREF has red in its low byte, so this value is 0x00CCBBAA, while the surface keeps red
    // in the high one.
    HBRUSH b = CreateSolidBrush(RGB(0xAA, 0xBB, 0xCC));
    RECT r{0, 0, 1, 1};
    FillRect(dc, &r, b);
    EXPECT_EQ(at(5, 3), 0x00AABBCCu);
    EXPECT_EQ(SetPixel(dc, 2, 2, RGB(1, 2, 3)), RGB(1, 2, 3));
    // Logical (2, 2) plus the origin (5, 3).
    EXPECT_EQ(at(7, 5), 0x00010203u);
    DeleteObject(b);
}

TEST_F(GdiDraw, DrawingStaysInsideTheClipAndTheSurface) {
    // A second DC on the same surface, with origin 0 and a clip of 10 x 10, which gives the 100
    // changed pixels below.
    HDC clipped = CreateSurfaceDC(&surface, 0, 0, RECT{10, 10, 20, 20});
    RECT huge{-1000, -1000, 1000, 1000};
    FillRect(clipped, &huge, GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(changed(), 100);
    EXPECT_EQ(at(10, 10), 0u);
    EXPECT_EQ(at(19, 19), 0u);
    // (5, 5) is on the surface but outside the clip, and that is enough for the failure value.
    EXPECT_EQ(SetPixel(clipped, 5, 5, 0), static_cast<COLORREF>(-1));
    MoveTo(clipped, -50, 15);
    LineTo(clipped, 500, 15);
    InvertRect(clipped, &huge);
    EXPECT_EQ(at(10, 10), 0xFFFFFFu);
    // The black line ran over pixels that were already black, and the inversion made them white. A
    // count still at 100 means neither left the clip.
    EXPECT_EQ(changed(), 100);
    ReleaseSurfaceDC(clipped);

    // A clip larger than the surface is cut to it.
    HDC wide = CreateSurfaceDC(&surface, -10, -10, RECT{-100, -100, 100, 100});
    FillRect(wide, &huge, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(changed(), 40 * 30);
    ReleaseSurfaceDC(wide);
}

TEST_F(GdiDraw, FrameRectAndRectangle) {
    RECT r{0, 0, 5, 4};  // surface 5..9 x 3..6
    FrameRect(dc, &r, GetStockObject(BLACK_BRUSH));
    // Two full rows of 5, and two columns of the 2 rows between them: 14 pixels, the corners
    // counted once.
    EXPECT_EQ(changed(), 2 * 5 + 2 * 2);
    EXPECT_EQ(at(5, 3), 0u);
    EXPECT_EQ(at(9, 6), 0u);
    EXPECT_EQ(at(7, 4), kBackground);

    // Rectangle: black pen outline inside the box, white stock brush inside.
    Rectangle(dc, 10, 10, 15, 14);  // surface 15..19 x 13..16
    EXPECT_EQ(at(15, 13), 0u);
    EXPECT_EQ(at(19, 16), 0u);
    EXPECT_EQ(at(17, 14), 0xFFFFFFu);
    EXPECT_EQ(at(20, 16), kBackground);

    SelectObject(dc, GetStockObject(NULL_BRUSH));
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(dc, red);
    Rectangle(dc, 20, 20, 24, 24);
    // The box starts at surface (25, 23), so this is its corner and (26, 24) is the first pixel
    // inside the outline.
    EXPECT_EQ(at(25, 23), 0xFF0000u);
    EXPECT_EQ(at(26, 24), kBackground) << "NULL_BRUSH leaves the inside alone";
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(red);
}

TEST_F(GdiDraw, LinesLeaveOutTheirEndPoint) {
    // A new DC has its position at (0, 0), and MoveTo returns the position it replaces.
    EXPECT_EQ(MoveTo(dc, 1, 1), static_cast<DWORD>(MAKELONG(0, 0)));
    LineTo(dc, 6, 1);
    // Logical x 1 to 5, which is surface x 6 to 10.
    EXPECT_EQ(changed(), 5);
    EXPECT_EQ(at(10, 4), 0u);
    EXPECT_EQ(at(11, 4), kBackground);
    LineTo(dc, 6, 5);  // continues from the current position
    // The pixel the first line left out is drawn as the start of the second.
    EXPECT_EQ(at(11, 4), 0u);
    EXPECT_EQ(at(11, 7), 0u);
    EXPECT_EQ(at(11, 8), kBackground);
    // The position is the end point of the last line, although that pixel was not drawn.
    EXPECT_EQ(MoveTo(dc, 0, 0), static_cast<DWORD>(MAKELONG(6, 5)));

    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    SelectObject(dc, dotted);
    MoveTo(dc, 0, 20);
    LineTo(dc, 10, 20);
    int dots = 0;
    for (int x = 5; x < 15; ++x) dots += at(x, 23) == 0;
    // Of the ten steps, the dotted pen draws 0, 2, 4, 6 and 8.
    EXPECT_EQ(dots, 5);
    SelectObject(dc, GetStockObject(NULL_PEN));
    // Runs from logical x 10 to 30, so it would cross surface (25, 23) if the null pen drew.
    LineTo(dc, 30, 20);
    EXPECT_EQ(at(25, 23), kBackground);
    DeleteObject(dotted);
}

TEST_F(GdiDraw, DeletedObjectsAreGoneStockObjectsStay) {
    HBRUSH b = CreateSolidBrush(RGB(1, 1, 1));
    HBRUSH other = CreateSolidBrush(RGB(2, 2, 2));
    ASSERT_NE(b, 0);
    EXPECT_NE(b, other);
    EXPECT_EQ(DeleteObject(b), TRUE);
    EXPECT_EQ(DeleteObject(b), FALSE) << "a deleted handle is invalid";
    RECT r{0, 0, 2, 2};
    // A dead brush makes the call fail with 0, unlike the null brush, which succeeds without
    // painting.
    EXPECT_EQ(FillRect(dc, &r, b), 0);
    EXPECT_EQ(changed(), 0);
    HBRUSH next = CreateSolidBrush(RGB(3, 3, 3));
    EXPECT_NE(next, b) << "a deleted handle is not handed out again at once";

    // Deleting a stock object reports success but leaves it in place, as the fill that follows
    // shows.
    EXPECT_EQ(DeleteObject(GetStockObject(GRAY_BRUSH)), TRUE);
    EXPECT_EQ(FillRect(dc, &r, GetStockObject(GRAY_BRUSH)), 1);
    EXPECT_EQ(at(5, 3), 0x808080u);
    EXPECT_EQ(DeleteObject(0), FALSE);
    // Index 9 lies within the stock range but has no object; -1 and 100 lie outside it.
    EXPECT_EQ(GetStockObject(9), 0);
    EXPECT_EQ(GetStockObject(-1), 0);
    EXPECT_EQ(GetStockObject(100), 0);

    // A brush deleted while selected: the DC draws with the stock white brush.
    SelectObject(dc, next);
    DeleteObject(next);
    Rectangle(dc, 10, 10, 14, 14);
    // Logical (11, 11), inside the outline, so it shows the brush.
    EXPECT_EQ(at(16, 14), 0xFFFFFFu);
    DeleteObject(other);
}

TEST_F(GdiDraw, SelectObjectReturnsThePreviousOfItsKind) {
    HBRUSH b = CreateSolidBrush(RGB(9, 9, 9));
    EXPECT_EQ(SelectObject(dc, b), GetStockObject(WHITE_BRUSH));
    // Each kind has a slot of its own, so selecting a font returns the earlier font and not the
    // brush selected just before.
    EXPECT_EQ(SelectObject(dc, GetStockObject(OEM_FIXED_FONT)), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), b);
    // Relies on so few handles being made in the process that 0x7777 has not been given out.
    EXPECT_EQ(SelectObject(dc, 0x7777), 0);
    EXPECT_EQ(SelectObject(0x7777, b), 0);
    EXPECT_EQ(SelectObject(dc, dc), 0) << "a DC is no object";
    DeleteObject(b);
}

TEST_F(GdiDraw, DCStateAndItsDefaults) {
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkColor(dc, RGB(4, 5, 6)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    // An unknown mode returns 0 and leaves the mode as it was, which the next line confirms.
    EXPECT_EQ(SetBkMode(dc, 7), 0);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
    HDC gone = dc;
    ReleaseSurfaceDC(dc);
    // Keeps TearDown from releasing the handle again, while gone still holds the old number for
    // the checks below.
    dc = 0;
    RECT r{0, 0, 5, 5};
    EXPECT_EQ(FillRect(gone, &r, GetStockObject(BLACK_BRUSH)), 0);
    EXPECT_EQ(SetBkMode(gone, OPAQUE), 0);
    EXPECT_EQ(changed(), 0);
}

TEST_F(GdiDraw, DrawPixelsHonoursTheMaskAndTheClip) {
    const uint32_t pixels[6] = {1, 2, 3, 4, 5, 6};
    const uint8_t mask[6] = {1, 0, 1, 0, 1, 1};
    DrawPixels(dc, 0, 0, 3, 2, pixels, mask);
    EXPECT_EQ(at(5, 3), 1u);
    EXPECT_EQ(at(6, 3), kBackground);
    EXPECT_EQ(at(7, 3), 3u);
    // Index 4 of the 3 x 2 image is column 1 of row 1, so it lands on surface (6, 4).
    EXPECT_EQ(at(6, 4), 5u);
    DrawPixels(dc, 34, 26, 3, 2, pixels, nullptr);  // surface 39..41 x 29..30: one pixel inside
    EXPECT_EQ(at(39, 29), 1u);
    // Four pixels let through by the mask, and the one left of the clipped image.
    EXPECT_EQ(changed(), 5);
}

}  // namespace
}  // namespace win
