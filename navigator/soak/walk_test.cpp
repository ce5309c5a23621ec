// The long walk: 10,000 seeded random actions through the navigator (list
// selections, scroll buttons, searches with their options and locations, the
// About box) over a generated list, each state checked against the model of
// the list, and no growth of memory from the first thousand actions to the
// last. ZEPKO_WALK_STEPS, ZEPKO_WALK_SEED and ZEPKO_WALK_TOPICS change the
// length, the seed and the size of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "tools/command_output.h"
#include "walk_run.h"

namespace {

using namespace soak;

int env_or(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// Highest figure of each kind seen over a stretch of steps. The heap and
// global memory are taken only while the navigator alone is open, since an
// open search dialog holds up to 5000 Locations of its own.
struct Peak {
    size_t heap = 0, global = 0, blocks = 0, gdi = 0, windows = 0;
    void take() {
        const size_t open = win::TopLevelWindows().size();
        windows = std::max(windows, open);
        gdi = std::max(gdi, win::GdiObjectCount());
        blocks = std::max(blocks, win::GlobalBlockCount());
        if (open != 2) return;  // the main window and the navigator
        heap = std::max(heap, HeapBytes());
        global = std::max(global, win::GlobalBytesInUse());
    }
};

TEST(LongWalk, EveryStateAgreesWithTheListAndMemoryStaysFlat) {
    const int steps = env_or("ZEPKO_WALK_STEPS", 10000);
    const int seed = env_or("ZEPKO_WALK_SEED", 1994);
    const int topics = env_or("ZEPKO_WALK_TOPICS", WALK_TOPICS);
    Scratch scratch;
    ASSERT_FALSE(scratch.dir().empty());
    ASSERT_TRUE(tools::run_for_output({MAKE_LIST, scratch.dir(), "--no-parts", "--topics", std::to_string(topics)}).ok);
    std::filesystem::copy_file(ZEPKO_INI, scratch.dir() + "/ZEPKO.INI");
    const std::string list = ReadFile(scratch.dir() + "/INTERRUP.LST");
    ListModel model;
    std::string why;
    ASSERT_TRUE(model.load(list, ReadFile(scratch.dir() + "/ZEPKO.INI"), why)) << why;

    // The first thousand actions settle every cache and pool; the peaks of
    // the next thousand are the measure the last thousand may not pass.
    const int settle = std::min(1000, steps / 4), window = std::min(1000, steps / 4);
    Peak early, late;
    WalkOptions options;
    options.steps = steps;
    options.after_step = [&](int step) {
        if (step >= settle && step < settle + window) early.take();
        if (step >= steps - window) late.take();
    };
    front::HeadlessDesktop desktop(1024, 768);
    Walker walker(desktop, model, static_cast<uint64_t>(seed), options);
    const auto start = std::chrono::steady_clock::now();
    const int code = RunNavigator(scratch.dir(), scratch.dir(), desktop, walker);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const std::string& f : walker.failures()) ADD_FAILURE() << f;
    EXPECT_EQ(code, 0);
    EXPECT_EQ(walker.steps_taken(), steps);
    std::printf("walk: %d actions (%d searches) over %zu bytes, %zu entries, seed %d, in %.1f s\n", walker.steps_taken(),
                walker.searches(), list.size(), model.entries().size(), seed, seconds);
    const Walker::Tally& t = walker.tally();
    std::printf("actions: %d selections, %d list keys, %d scrolls, %d searches, %d locations chosen, %d dialogs opened; %d states "
                "checked, %d list items compared\n",
                t.selections, t.keys, t.scrolls, t.searches, t.locations, t.dialogs, t.checks, t.lines_compared);
    std::printf("peaks, actions %d-%d / last %d: heap %zu / %zu bytes, global memory %zu / %zu bytes in %zu / %zu "
                "blocks, GDI objects %zu / %zu, windows %zu / %zu\n",
                settle, settle + window, window, early.heap, late.heap, early.global, late.global, early.blocks,
                late.blocks, early.gdi, late.gdi, early.windows, late.windows);
    EXPECT_LE(late.global, early.global);
    EXPECT_LE(late.blocks, early.blocks);
    EXPECT_LE(late.gdi, early.gdi);
    EXPECT_LE(late.windows, early.windows);
    // List boxes hold what they show; a stretch of a thousand actions sees
    // the largest lists of the navigator, so the heap may differ by little.
    EXPECT_LE(late.heap, early.heap + 64 * 1024);
}

}  // namespace
