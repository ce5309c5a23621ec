// A seeded random user of the navigator on the headless desktop. Each time
// the program waits for input the walker first checks what the windows show
// against the list model (the selections in the three lists, the entry text,
// the Locations of the last search, what a scroll button did), then takes
// the next action as desktop events: a click on a list item or a button,
// typing into the pattern field, a key, or the desktop's own Close. Used by
// the long walk and by the fault tests.
#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "headless_desktop.h"
#include "list_model.h"
#include "windows.h"

namespace soak {

struct WalkOptions {
    int steps = 1000;          // actions before the walker closes the navigator
    bool check = true;         // hold every state up against the model
    // Out of 1000 actions, how many are a Close of a random top-level window
    // (the navigator's, the main window's icon, a dialog's or a message box's).
    int close_per_mille = 0;
    // Called after each check with the step number (memory figures, ...).
    std::function<void(int)> after_step;
};

class Walker {
public:
    Walker(front::HeadlessDesktop& desktop, const ListModel& model, uint64_t seed, WalkOptions options);

    // The desktop's idle hook.
    void idle();

    const std::vector<std::string>& failures() const { return failures_; }
    int steps_taken() const { return step_; }
    int searches() const { return searches_; }
    int closes() const { return closes_; }
    // How often a Close of the enabled navigator was answered by its exit question.
    int exit_questions() const { return exit_questions_; }
    // How many actions of each kind were taken, and how many states checked.
    struct Tally {
        int selections = 0, keys = 0, scrolls = 0, searches = 0, locations = 0, dialogs = 0, checks = 0, lines_compared = 0;
    };
    const Tally& tally() const { return tally_; }

private:
    enum class Last { none, category, interrupt, function, text_line, scroll, search_start, location, other };

    void check_navigator(HWND navigator);
    void check_search(HWND search);
    void fail(const std::string& what);
    void act(HWND active);
    void act_navigator(HWND navigator, uint32_t id);
    void act_search(HWND search, uint32_t id);
    void close_something();
    void finish(HWND active, uint32_t id);

    bool select(HWND top, uint32_t id, int control, int index);
    bool click(HWND top, uint32_t id, int control);
    void type(uint32_t id, const std::string& text);
    void key(uint32_t id, int virtual_key);
    void close(uint32_t id);
    std::string pick_pattern();
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

    front::HeadlessDesktop& desktop_;
    const ListModel& model_;
    std::mt19937 rng_;
    WalkOptions options_;
    int step_ = 0;
    int end_rounds_ = 0;
    int searches_ = 0;
    int closes_ = 0;
    int exit_questions_ = 0;
    bool question_due_ = false;  // the enabled navigator was just closed
    std::vector<std::string> failures_;
    Tally tally_;

    // What the last action was, and what it expects to see.
    Last last_ = Last::none;
    long shown_ = -1;          // header position the entry text must show, -1: none
    bool shown_known_ = false; // false until the navigator's start chain has run
    int scroll_top_ = 0, scroll_lines_ = 0, scroll_beeps_ = 0;
    bool scroll_down_ = false;
    std::string typed_;        // the pattern typed into the open search dialog
    bool search_typed_ = false, search_started_ = false;
    uint32_t location_ = 0;
    // A key to a list: its selection before, so that a key that moved
    // nothing (and so told nobody) is not taken for a new selection.
    int keyed_list_ = 0, keyed_selection_ = -1;
};

}  // namespace soak
