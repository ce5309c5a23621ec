// The machine as a program sees it: the BIOS data area at power-on, the
// video and keyboard services, DOS console output and the program's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bios.h"
#include "bios_data_area.h"
#include "dos.h"
#include "keyboard.h"
#include "machine.h"
#include "memory.h"
#include "scripted_console.h"

namespace {

using pc::Registers;

struct Powered : ::testing::Test {
    pc::ScriptedConsole console;
    explicit Powered(pc::ScreenSize size = {}) : console(size) {}
    void SetUp() override { pc::power_on(console, {}); }
    void TearDown() override { pc::power_off(); }
    Registers call10(uint8_t ah, uint8_t bh = 0, uint8_t dh = 0, uint8_t dl = 0) {
        Registers r;
        r.ah = ah;
        r.bh = bh;
        r.dh = dh;
        r.dl = dl;
        pc::int10h(r);
        return r;
    }
    Registers call16(uint8_t ah) {
        Registers r;
        r.ah = ah;
        pc::int16h(r);
        return r;
    }
};

TEST(PowerOn, FillsTheBiosDataAreaFromTheConsole) {
    struct Case {
        pc::ScreenSize size;
        uint8_t mode;
        uint16_t columns;
        uint8_t rows_less_one;
        uint16_t segment;
    } cases[] = {
        {{25, 80, true}, 3, 80, 24, 0xB800},
        {{50, 80, true}, 3, 80, 49, 0xB800},
        {{25, 80, false}, 7, 80, 24, 0xB000},
        {{43, 132, true}, 3, 132, 42, 0xB800},
        {{5, 40, true}, 3, 40, 4, 0xB800},
        // Larger than an adapter holds: kept to 32 KiB of cells.
        {{300, 200, true}, 3, 200, 81 - 1, 0xB800},
    };
    for (const auto& c : cases) {
        pc::ScriptedConsole console(c.size);
        pc::power_on(console, {});
        EXPECT_EQ(pc::peek_byte(0x40, 0x49), c.mode);
        EXPECT_EQ(pc::peek_word(0x40, 0x4A), c.columns);
        EXPECT_EQ(pc::peek_byte(0x40, 0x84), c.rows_less_one);
        EXPECT_EQ(pc::peek_word(0x40, 0x50), 0);  // cursor at row 0, column 0
        EXPECT_EQ(pc::displayed_segment(), c.segment);
        EXPECT_EQ(console.row(0), std::string(c.columns, ' '));
        EXPECT_EQ(console.attribute(0, 0), 0x07);
        pc::power_off();
    }
}

TEST(Memory, SegmentOffsetAddressingAndWordsWrapAtOneMebibyte) {
    pc::ScriptedConsole console;
    pc::power_on(console, {});
    pc::poke_word(0xB800, 0x0002, 0x1F41);
    EXPECT_EQ(pc::memory()[0xB8002], 0x41);
    EXPECT_EQ(pc::memory()[0xB8003], 0x1F);
    EXPECT_EQ(pc::peek_word(0xB000, 0x8002), 0x1F41);  // the same byte by another segment
    pc::poke_word(0xFFFF, 0x000F, 0xABCD);             // the last byte and, wrapped, the first
    EXPECT_EQ(pc::memory()[0xFFFFF], 0xCD);
    EXPECT_EQ(pc::memory()[0x00000], 0xAB);
    EXPECT_EQ(pc::peek_word(0xFFFF, 0x000F), 0xABCD);
    pc::power_off();
}

TEST(Memory, PowerOnZeroesWhatTheLastRunStored) {
    pc::ScriptedConsole console;
    pc::power_on(console, {});
    for (uint32_t a : {0x00000u, 0x00FFFu, 0x01000u, 0x7FFFFu, 0xFFFFFu}) pc::memory()[a] = 0x5A;
    pc::power_off();
    pc::power_on(console, {});
    for (uint32_t a : {0x00000u, 0x00FFFu, 0x01000u, 0x7FFFFu, 0xFFFFFu}) EXPECT_EQ(pc::memory()[a], 0) << a;
    pc::power_off();
}

using Video = Powered;

TEST_F(Video, ModeAndColumnsComeFromTheDataArea) {
    Registers r = call10(0x0F);
    EXPECT_EQ(r.al, 3);
    EXPECT_EQ(r.ah, 80);
    EXPECT_EQ(r.bh, 0);
}

TEST_F(Video, ReadsTheCellUnderTheCursorOfTheActiveAdapter) {
    pc::poke_word(0xB800, (2 * 80 + 5) * 2, 0x1E41);  // 'A' on row 2, column 5
    pc::poke_word(0xB000, (2 * 80 + 5) * 2, 0x7042);  // the other adapter: not the BIOS's
    call10(0x02, 0, 2, 5);
    EXPECT_EQ(pc::peek_word(0x40, 0x50), 0x0205);
    Registers r = call10(0x08);
    EXPECT_EQ(r.al, 'A');
    EXPECT_EQ(r.ah, 0x1E);
    r = call10(0x03);
    EXPECT_EQ(r.dh, 2);
    EXPECT_EQ(r.dl, 5);
}

TEST_F(Video, CursorOffTheScreenReadsABlankInTheNormalAttribute) {
    call10(0x02, 0, 100, 200);  // where the viewer hides it
    EXPECT_EQ(pc::peek_word(0x40, 0x50), 100 << 8 | 200);
    Registers r = call10(0x08);
    EXPECT_EQ(r.al, ' ');
    EXPECT_EQ(r.ah, 0x07);
}

struct Mono : Powered {
    Mono() : Powered({25, 80, false}) {}
};

TEST_F(Mono, ModeSevenShowsAndReadsTheMonochromeAdapter) {
    EXPECT_EQ(call10(0x0F).al, 7);
    pc::poke_word(0xB000, 0, 0x0F5A);
    Registers r = call10(0x08);
    EXPECT_EQ(r.al, 'Z');
    EXPECT_EQ(r.ah, 0x0F);
    EXPECT_EQ(console.row(0)[0], 'Z');
}

// Both adapters are there, as on a PC with two displays; the one shown is
// the one the program wrote since the last present (the active one, that of
// the video mode, when it wrote both).
TEST(TwoAdapters, TheAdapterShownIsTheOneTheProgramWrites) {
    struct Step {
        uint16_t write;  // the segment written before the present, 0 for none
        uint16_t shown;  // what is shown after it
    };
    struct Case {
        bool colour;
        std::vector<Step> steps;
    } cases[] = {
        // A colour screen: the viewer set to the monochrome segment is seen.
        {true, {{0, 0xB800}, {0xB000, 0xB000}, {0, 0xB000}, {0xB800, 0xB800}, {0, 0xB800}, {0xB000, 0xB000}}},
        // A screen without colours: the colour segment is seen.
        {false, {{0, 0xB000}, {0xB800, 0xB800}, {0, 0xB800}, {0xB000, 0xB000}}},
        // Both written: the active adapter wins.
        {true, {{0xB000, 0xB000}, {1, 0xB800}}},
        {false, {{0xB800, 0xB800}, {1, 0xB000}}},
    };
    for (const auto& c : cases) {
        pc::ScriptedConsole console({25, 80, c.colour});
        pc::power_on(console, {});
        uint16_t value = 0x1F41;
        for (const auto& step : c.steps) {
            ++value;
            if (step.write == 1) {  // both
                pc::poke_word(0xB800, 160, value);
                pc::poke_word(0xB000, 160, value);
            } else if (step.write) {
                pc::poke_word(step.write, 160, value);
            }
            pc::present();
            EXPECT_EQ(pc::displayed_segment(), step.shown) << c.colour << " " << step.write;
            EXPECT_EQ(console.presented_adapter(),
                      step.shown == 0xB000 ? pc::Adapter::monochrome : pc::Adapter::colour);
            if (step.write) {
                EXPECT_EQ(console.character(1, 0), static_cast<uint8_t>(value));
            }
        }
        pc::power_off();
    }
}

TEST(TwoAdapters, OnlyAChangedScreenIsPresentedAgain) {
    pc::ScriptedConsole console;
    pc::power_on(console, {});
    pc::present();  // the first present always comes
    EXPECT_EQ(console.presents(), 1u);
    pc::present();
    EXPECT_EQ(console.presents(), 1u);
    pc::poke_word(0xB800, 0, 0x0758);
    pc::present();
    EXPECT_EQ(console.presents(), 2u);
    // Memory past the screen (80 x 25 cells) does not count.
    pc::poke_word(0xB000, 80 * 25 * 2, 0x0758);
    pc::present();
    EXPECT_EQ(console.presents(), 2u);
    EXPECT_EQ(pc::displayed_segment(), 0xB800);
    pc::power_off();
}

TEST(TwoAdapters, DosOutputGoesToTheActiveAdapterAndIsShown) {
    // The program drew on the monochrome adapter of a colour PC; its last
    // words (a fatal message, the farewell) go where DOS writes them.
    pc::ScriptedConsole console;
    pc::power_on(console, {});
    pc::poke_word(0xB000, 0, 0x0758);
    pc::present();
    ASSERT_EQ(pc::displayed_segment(), 0xB000);
    dos::printf("Thank you\n");
    EXPECT_EQ(pc::displayed_segment(), 0xB800);
    EXPECT_EQ(console.row(0).substr(0, 10), "Thank you ");
    EXPECT_EQ(pc::peek_byte(0xB000, 0), 'X');
    pc::power_off();
}

using Teletype = Powered;

TEST_F(Teletype, WritesAtTheCursorAndMovesIt) {
    call10(0x02, 0, 3, 2);
    pc::teletype("ab\tc\r\nd", 7);
    EXPECT_EQ(console.row(3).substr(0, 10), "  ab    c ");
    EXPECT_EQ(console.row(4).substr(0, 2), "d ");
    EXPECT_EQ(console.cursor_row(), 4);
    EXPECT_EQ(console.cursor_col(), 1);
}

TEST_F(Teletype, ScrollsAtTheBottomAndWrapsLongLines) {
    pc::poke_word(0xB800, 0, 0x0758);  // 'X' on row 0 goes away with the scroll
    call10(0x02, 0, 24, 0);
    std::string text(85, 'y');
    pc::teletype(text.data(), text.size());
    EXPECT_NE(console.row(0)[0], 'X');
    EXPECT_EQ(console.row(23), std::string(80, 'y'));
    EXPECT_EQ(console.row(24).substr(0, 6), "yyyyy ");
    EXPECT_EQ(console.cursor_row(), 24);
    EXPECT_EQ(console.cursor_col(), 5);
}

TEST_F(Teletype, AHiddenCursorGoesOnAtTheStartOfTheBottomLine) {
    call10(0x02, 0, 100, 200);
    pc::teletype("\nOut of memory\n", 15);
    EXPECT_EQ(console.row(23).substr(0, 14), "Out of memory ");
    EXPECT_EQ(console.cursor_row(), 24);
    EXPECT_EQ(console.cursor_col(), 0);
}

TEST_F(Teletype, StandardOutputGoesToTheScreenAndToTheConsole) {
    dos::printf("Ref file contains %lu lines\n", 42ul);
    dos::puts_stdout("ab");
    EXPECT_EQ(console.stdout_text(), "Ref file contains 42 lines\nab");
    EXPECT_EQ(console.row(0).substr(0, 27), "Ref file contains 42 lines ");
    EXPECT_EQ(console.row(1).substr(0, 3), "ab ");
    EXPECT_GT(console.presents(), 0u);
}

using Keyboard = Powered;

TEST_F(Keyboard, PollingLeavesTheKeyAndWaitingTakesIt) {
    console.key(0x1F53);
    console.key(0x011B);
    Registers r = call16(0x01);
    EXPECT_FALSE(r.zero_flag);
    EXPECT_EQ(r.ax, 0x1F53);
    EXPECT_EQ(call16(0x01).ax, 0x1F53);  // still there
    EXPECT_EQ(call16(0x00).ax, 0x1F53);
    EXPECT_EQ(call16(0x00).ax, 0x011B);
}

// A scripted console that records how long the machine lets each wait take.
struct RecordingConsole : pc::ScriptedConsole {
    std::vector<int> timeouts;
    bool wait_input(int timeout_ms) override {
        timeouts.push_back(timeout_ms);
        return ScriptedConsole::wait_input(timeout_ms);
    }
};

struct Polling : ::testing::Test {
    RecordingConsole console;
    void SetUp() override { pc::power_on(console, {}); }
    void TearDown() override { pc::power_off(); }
    Registers poll() {
        Registers r;
        r.ah = 0x01;
        pc::int16h(r);
        return r;
    }
};

TEST_F(Polling, AnEmptyBufferWaitsOneDisplayFrameAtATime) {
    console.wait(300);
    int polls = 0;
    Registers r;
    do {
        r = poll();
        ++polls;
    } while (r.zero_flag && !console.script_empty());
    EXPECT_TRUE(r.zero_flag);
    EXPECT_EQ(console.clock_ms(), 300u);
    EXPECT_EQ(dos::clock(), 300);
    // 18 whole frames and the 12 ms left of the pause.
    EXPECT_EQ(polls, (300 + pc::key_poll_wait_ms - 1) / pc::key_poll_wait_ms);
    for (int t : console.timeouts) EXPECT_EQ(t, pc::key_poll_wait_ms);
    EXPECT_LE(pc::key_poll_wait_ms, 17);  // a frame of a 60 Hz display, no more
}

TEST_F(Polling, AWaitingKeyIsAnsweredWithoutWaiting) {
    pc::keyboard_push(0x1F73);
    Registers r = poll();
    EXPECT_FALSE(r.zero_flag);
    EXPECT_EQ(r.ax, 0x1F73);
    EXPECT_TRUE(console.timeouts.empty());
}

TEST_F(Polling, AKeyThatComesDuringTheWaitEndsItAtOnce) {
    console.wait(40);
    console.key(0x1C0D);
    Registers r = poll();  // 16 ms
    EXPECT_TRUE(r.zero_flag);
    r = poll();  // 32 ms
    EXPECT_TRUE(r.zero_flag);
    r = poll();  // the key comes at 40 ms, not at the end of the frame
    EXPECT_FALSE(r.zero_flag);
    EXPECT_EQ(r.ax, 0x1C0D);
    EXPECT_EQ(console.clock_ms(), 40u);
}

TEST_F(Polling, AMarkBlinkingEvery300MsKeepsItsHalfPeriodWithinAFrame) {
    // The prompt's loop: toggle once the clock is past the deadline
    // (strictly), then set the next deadline 300 ms on.
    console.wait(5000);
    std::vector<long> toggles;
    long deadline = dos::clock() + 300;
    while (!console.script_empty()) {
        if (!poll().zero_flag) break;
        if (dos::clock() > deadline) {
            toggles.push_back(dos::clock());
            deadline = dos::clock() + 300;
        }
    }
    ASSERT_GE(toggles.size(), 15u);
    long last = 0;
    for (long t : toggles) {
        EXPECT_GT(t - last, 300);
        EXPECT_LE(t - last, 300 + pc::key_poll_wait_ms) << "toggle at " << t;
        last = t;
    }
}

// The prompt's loop as above, drawing its mark: the PC learns the beat of
// the screen's changes and lets the program sleep until a frame before the
// next one is due. Runs until the script is used up or a key comes.
struct BlinkingMark : Polling {
    std::vector<long> toggles;
    Registers last;
    void run() {
        long deadline = dos::clock() + 300;
        uint8_t mark = '_';
        while (!console.script_empty()) {
            last = poll();
            if (!last.zero_flag) break;
            if (dos::clock() > deadline) {
                toggles.push_back(dos::clock());
                deadline = dos::clock() + 300;
                mark = mark == '_' ? ' ' : '_';
                pc::poke_byte(pc::colour_text_segment, 2 * 80 + 30, mark);
            }
        }
    }
};

TEST_F(BlinkingMark, SleepsBetweenChangesAndStillShowsEachWithinAFrame) {
    console.wait(6000);
    run();
    ASSERT_GE(toggles.size(), 18u);
    long previous = 0;
    for (long t : toggles) {
        EXPECT_GT(t - previous, 300);
        EXPECT_LE(t - previous, 300 + pc::key_poll_wait_ms) << "toggle at " << t;
        previous = t;
    }
    // A frame at a time would be 375 waits. The beat is known after the
    // first three changes (a frame at a time until then); from there on, at
    // most three waits a half-period, none longer than it.
    const size_t frames_per_half = 300 / pc::key_poll_wait_ms + 1;
    EXPECT_LE(console.timeouts.size(), 3 * frames_per_half + 3 * toggles.size());
    for (int t : console.timeouts) EXPECT_LE(t, 300);
}

TEST_F(BlinkingMark, AKeyEndsALongWaitAtOnce) {
    console.wait(2000);
    console.key(0x1C0D);  // at 2000 ms, in the middle of a sleep between blinks
    console.wait(1000);
    run();
    EXPECT_FALSE(last.zero_flag);
    EXPECT_EQ(last.ax, 0x1C0D);
    EXPECT_EQ(console.clock_ms(), 2000u);
}

TEST_F(Polling, ChangesWithoutASteadyBeatWaitOneFrameAtATime) {
    // Changes ever further apart: never two intervals alike.
    console.wait(3000);
    long step = 100, next = dos::clock() + step;
    uint8_t c = 'a';
    while (!console.script_empty()) {
        if (!poll().zero_flag) break;
        if (dos::clock() >= next) {
            pc::poke_byte(pc::colour_text_segment, 0, c++);
            step += step / 2;
            next = dos::clock() + step;
        }
    }
    ASSERT_GT(c, 'c');
    for (int t : console.timeouts) EXPECT_EQ(t, pc::key_poll_wait_ms);
}

TEST_F(Keyboard, WaitingForAKeyPresentsTheScreenAndPassesPausesAtOnce) {
    console.wait(5000);
    console.key(0x1C0D);
    uint64_t before = console.presents();
    EXPECT_EQ(call16(0x00).ax, 0x1C0D);
    EXPECT_GT(console.presents(), before);
    EXPECT_EQ(console.clock_ms(), 5000u);
}

TEST_F(Keyboard, AnEndedScriptStopsAProgramThatWaits) {
    int status = pc::run_guarded([&] {
        call16(0x00);
        return 0;
    });
    EXPECT_EQ(status, pc::input_ended_status);
}

TEST_F(Keyboard, TheRingHoldsFifteenKeysAndKeepsTheirOrder) {
    for (uint16_t i = 1; i <= 15; ++i) EXPECT_TRUE(pc::keyboard_push(i)) << i;
    EXPECT_FALSE(pc::keyboard_push(16));
    EXPECT_TRUE(pc::keyboard_full());
    for (uint16_t i = 1; i <= 15; ++i) EXPECT_EQ(pc::keyboard_pop(), i);
    EXPECT_TRUE(pc::keyboard_empty());
    // Round the ring once more, across its end.
    for (uint16_t i = 100; i < 110; ++i) pc::keyboard_push(i);
    for (uint16_t i = 100; i < 110; ++i) EXPECT_EQ(pc::keyboard_pop(), i);
}

TEST_F(Keyboard, KeysBeyondAFullBufferWaitInTheScript) {
    std::string text(40, 'x');
    console.type(text);
    int taken = 0;
    while (!console.script_empty() || !pc::keyboard_empty()) {
        EXPECT_EQ(call16(0x00).ax, 0x2D78);
        ++taken;
    }
    EXPECT_EQ(taken, 40);
}

TEST_F(Keyboard, ABadRingPointerCannotSendKeysElsewhere) {
    pc::poke_word(0x40, 0x1C, 0x4000);  // tail pointing far outside the ring
    EXPECT_TRUE(pc::keyboard_push(0x1234));
    EXPECT_EQ(pc::peek_word(0x40, 0x4000), 0);
    EXPECT_EQ(pc::keyboard_pop(), 0x1234);
}

using Program = Powered;

TEST_F(Program, ExitEndsTheBodyWithItsStatusAndUnwinds) {
    bool unwound = false;
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    };
    int status = pc::run_guarded([&] {
        Guard g{&unwound};
        dos::exit(8);
        return 0;
    });
    EXPECT_EQ(status, 8);
    EXPECT_TRUE(unwound);
    EXPECT_EQ(pc::run_guarded([] { return 3; }), 3);
}

TEST(ProgramOptions, VersionClockAndHeapLimit) {
    pc::ScriptedConsole console;
    console.advance_clock(1000);
    pc::MachineOptions options;
    options.dos_version = 0x0214;
    options.heap_limit = 100000;
    pc::power_on(console, options);
    EXPECT_EQ(dos::version(), 0x0214);
    EXPECT_EQ(dos::clock(), 0);  // counted from the start
    console.advance_clock(250);
    EXPECT_EQ(dos::clock(), 250);

    void* a = dos::malloc(60000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(dos::malloc(60000), nullptr);  // over the limit
    void* b = dos::malloc(40000);
    ASSERT_NE(b, nullptr);
    dos::free(a);
    void* c = dos::malloc(60000);  // room again
    EXPECT_NE(c, nullptr);
    dos::free(b);
    dos::free(c);
    dos::free(nullptr);
    pc::power_off();
}

}  // namespace
