// The desktop closes the navigator's windows at any moment: the navigator
// dialog, the main window's icon, the search dialog, the About box, a message
// box. A seeded walker uses the navigator and now and then closes a random
// top-level window; then it keeps closing what is active. Whatever the
// moment, the program asks its exit question when the navigator itself is
// closed, ends with status 0 once the question is answered, and never
// crashes or hangs.
#include "fault_fixture.h"
#include "walk_run.h"

namespace {

using namespace faults;

class DesktopClose : public FaultTest {};

TEST_F(DesktopClose, AtAnyMomentTheProgramAsksOrEndsCleanly) {
    const std::string list = small_list();
    write("INTERRUP.LST", list);
    soak::ListModel model;
    std::string why;
    ASSERT_TRUE(model.load(list, kSettings, why)) << why;
    int closes = 0, asked = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        soak::WalkOptions options;
        options.steps = 5 + static_cast<int>(seed % 40);
        options.check = false;
        options.close_per_mille = 250;
        front::HeadlessDesktop desktop(800, 600);
        soak::Walker walker(desktop, model, seed, options);
        const int code = soak::RunNavigator(dir_, dir_ + "/INTERRUP.LST", desktop, walker);
        for (const std::string& f : walker.failures()) ADD_FAILURE() << f;
        EXPECT_EQ(code, 0);
        closes += walker.closes();
        asked += walker.exit_questions();
    }
    std::printf("%d windows closed by the desktop, %d exit questions asked\n", closes, asked);
    EXPECT_GT(asked, 0);
}

}  // namespace
