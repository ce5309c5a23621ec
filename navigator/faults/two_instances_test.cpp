// Two navigators started at the same instant for the same program file:
// exactly one runs and shows its windows; the other ends at once with status
// 0, showing nothing and leaving the first alone.
#include <signal.h>

#include "fault_fixture.h"

namespace {

using namespace faults;

class TwoInstances : public FaultTest {};

TEST_F(TwoInstances, ExactlyOneRuns) {
    ::signal(SIGPIPE, SIG_IGN);  // the second one may be gone before it is asked anything
    const std::string path = write("INTERRUP.LST", small_list());
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::unique_ptr<Drive> both[2] = {start({path}), start({path})};
        // Both are asked before either is closed, so that the one that runs
        // is still running whenever the other looks for it.
        int running = 0;
        Drive* runner = nullptr;
        for (auto& d : both) {
            const std::string answer = d->ask("windows");
            if (answer.find("\"MainClass\"") != std::string::npos) {
                ++running;
                runner = d.get();
            } else {
                EXPECT_EQ(d->exit_line, "{\"exit\": 0}") << answer;
            }
        }
        EXPECT_EQ(running, 1);
        if (runner) {
            EXPECT_EQ(runner->caption(), "Interrupt List for the fault tests");
            runner->click(kExitButton);
        }
        for (auto& d : both) EXPECT_EQ(d->finish(), 0);
    }
}

}  // namespace
