/*
 * Checks the in-memory desktop and the JSON string helpers without a real display. The desktop
 * tests play both sides: they call what the program would call and, through the idle hook, queue
 * what a driver would queue. Time is read from the virtual clock, so no test really waits.
 */
#include "headless_desktop.h"

#include <gtest/gtest.h>

#include "json.h"

namespace front {
namespace {

using Kind = win::DesktopEvent::Kind;

TEST(HeadlessDesktop, KeepsWindowsAndWhatWasPresented) {
    HeadlessDesktop d(800, 600);
    EXPECT_EQ(d.screen_width(), 800);
    EXPECT_EQ(d.screen_height(), 600);
    const uint32_t a = d.create_window("ZEPKO V1.00", {0, 0, 2, 1});
    const uint32_t b = d.create_window("About ZEPKO", {10, 20, 30, 40});
    EXPECT_NE(a, b);
    d.show_window(a, true, true);
    const uint32_t pixels[2] = {0x112233, 0x445566};
    d.present(a, pixels, 2, 1);
    ASSERT_NE(d.window(a), nullptr);
    EXPECT_TRUE(d.window(a)->minimized);
    EXPECT_EQ(d.window(a)->pixels, (std::vector<uint32_t>{0x112233, 0x445566}));
    d.move_window(b, {1, 2, 3, 4});
    EXPECT_EQ(d.window(b)->rect.height, 4);
    d.set_title(b, "x");
    EXPECT_EQ(d.window(b)->title, "x");
    d.destroy_window(b);
    EXPECT_EQ(d.window(b), nullptr);
    // This must neither crash nor bring the record back: present looks the id up first and returns
    // when it is missing.
    d.present(b, pixels, 2, 1);  // a window that is gone takes nothing
    d.beep();
    d.beep();
    EXPECT_EQ(d.beeps(), 2);
    d.set_cursor(win::CursorShape::wait);
    EXPECT_EQ(d.cursor(), win::CursorShape::wait);
}

TEST(HeadlessDesktop, AsksTheDriverOnlyWhenTheProgramWouldBlock) {
    HeadlessDesktop d(640, 480);
    const uint32_t w = d.create_window("w", {0, 0, 10, 10});
    int asked = 0;
    d.set_idle_hook([&] {
        ++asked;
        win::DesktopEvent e;
        e.kind = Kind::key_down;
        e.window = w;
        // The key carries the number of the hook call, so a received event shows which round
        // queued it: both events of the first round carry 1.
        e.virtual_key = asked;
        d.queue(e);
        d.queue(e);
    });
    win::DesktopEvent e;
    EXPECT_FALSE(d.wait_event(e, 0)) << "a poll does not ask";
    EXPECT_EQ(asked, 0);
    ASSERT_TRUE(d.wait_event(e, -1));
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(d.wait_event(e, 0)) << "queued events come before asking again";
    EXPECT_EQ(e.virtual_key, 1);
    // The first round's two events are used up, so this wait asks a second time, takes one event
    // and leaves one queued for destroy_window to drop below.
    ASSERT_TRUE(d.wait_event(e, 50));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(d.waits(), 2);

    // Events for a destroyed window are dropped with it.
    d.destroy_window(w);
    EXPECT_FALSE(d.has_events());
}

TEST(HeadlessDesktop, TheVirtualClockMovesOnlyWithTheProgram) {
    HeadlessDesktop d(640, 480);
    win::DesktopEvent e;
    const uint64_t start = d.now_ms();
    // With no hook set nothing can arrive, so the wait ends at once and adds its whole 250 ms; the
    // poll after it adds nothing.
    EXPECT_FALSE(d.wait_event(e, 250));
    EXPECT_EQ(d.now_ms() - start, 250u);
    EXPECT_FALSE(d.wait_event(e, 0));
    EXPECT_EQ(d.now_ms() - start, 250u);
}

TEST(Json, EscapesAndShowsCp437AsUtf8) {
    EXPECT_EQ(JsonText("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
    EXPECT_EQ(JsonText(std::string("\x01", 1)), "\"\\u0001\"");
    // 0xC9 and 0xCD are double-line box characters in CP437, while the tab must come out as an
    // escape and not as a picture symbol.
    EXPECT_EQ(JsonCp437("\xC9\xCD INT 21\t"), "\"\u2554\u2550 INT 21\\t\"");
    EXPECT_EQ(JsonCp437("\x81"), "\"\u00FC\"");
}

}  // namespace
}  // namespace front
