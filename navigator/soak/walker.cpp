/*
 * Plays the user of the navigator: when the program waits for input, idle() holds the windows up
 * against the model and then queues one random action as desktop events. The effect of an action
 * can be judged only at the next wait, so the action leaves its kind in last_ and details such as
 * scroll_top_, location_ or typed_ for that check. The entry whose text should be on view is
 * carried in shown_ from wait to wait. A wrong state ends the run by throwing TaskExit; once the
 * steps are used up, finish() closes windows until the program ends.
 */
#include "walker.h"

#include <strings.h>

#include <algorithm>

#include "control_ids.h"
#include "drive_commands.h"
#include "inspect.h"
#include "kernel.h"

namespace soak {

namespace {

// The number of closing rounds finish() allows; its thirteenth call records a failure and stops
// the run.
constexpr int kEndRounds = 12;
constexpr uint64_t kPauseMs = 1000;  // between two actions: never a double click

// Dialogs are told apart by caption alone: one with neither of these two captions is taken to be
// the navigator.
const char kSearchCaption[] = "Full Text Search";
const char kAboutCaption[] = "About ZEPKO";

struct Box {
    std::vector<ListItem> items;
    int selected = -1, top = 0;
};

// A missing list box gives an empty box with selected -1 and top 0, so a check sees it as a list
// without items.
Box box_of(HWND top, int id) {
    Box b;
    std::vector<win::ListItemInfo> items;
    HWND list = GetDlgItem(top, id);
    if (!list || !win::ListBoxItems(list, items, b.selected, b.top)) return b;
    for (const win::ListItemInfo& i : items) b.items.push_back({i.text, i.data});
    return b;
}

std::string describe(const std::vector<ListItem>& items) {
    std::string s = std::to_string(items.size()) + " items";
    for (size_t i = 0; i < items.size() && i < 3; ++i) s += " [" + items[i].text + "|" + std::to_string(items[i].data) + "]";
    return s;
}

// The first difference of two lists, for a failure message.
std::string difference(const std::vector<ListItem>& got, const std::vector<ListItem>& want) {
    for (size_t i = 0; i < got.size() && i < want.size(); ++i) {
        if (!(got[i] == want[i]))
            return "item " + std::to_string(i) + " is [" + got[i].text + "|" + std::to_string(got[i].data) +
                   "], the model says [" + want[i].text + "|" + std::to_string(want[i].data) + "]";
    }
    // No item differs within the shorter list, so one list is the start of the other and the
    // counts tell them apart.
    return "shows " + describe(got) + ", the model says " + describe(want);
}

bool checked(HWND dialog, int id) {
    for (const win::ControlInfo& c : win::ChildControls(dialog))
        if (c.id == id) return c.checked;
    return false;
}

}  // namespace

Walker::Walker(front::HeadlessDesktop& desktop, const ListModel& model, uint64_t seed, WalkOptions options)
    : desktop_(desktop), model_(model), rng_(static_cast<std::mt19937::result_type>(seed)), options_(std::move(options)) {}

// Keeps the first 20 messages and drops later ones; one check can record several before idle()
// ends the walk.
void Walker::fail(const std::string& what) {
    if (failures_.size() < 20) failures_.push_back("step " + std::to_string(step_) + ": " + what);
}

// The order matters: the check judges the previous action while last_ still names it, then last_
// is cleared, and only then is a new action chosen.
void Walker::idle() {
    HWND active = win::ActiveWindow();
    HWND navigator = 0, search = 0;
    for (const win::WindowInfo& w : win::TopLevelWindows()) {
        if (w.class_name != "dialog") continue;
        if (w.caption == kSearchCaption) search = w.hwnd;
        else if (w.caption != kAboutCaption) navigator = w.hwnd;
    }
    // close() sets this when it sends a close to an enabled navigator, and an enabled message box
    // must then be up at the next wait. It stands outside the check option, so it also applies
    // while finish() is closing windows.
    if (question_due_) {
        question_due_ = false;
        bool asked = false;
        for (const win::WindowInfo& w : win::TopLevelWindows())
            if (w.class_name == "messagebox" && w.enabled) asked = true;
        if (asked) ++exit_questions_;
        else if (navigator) fail("the navigator was closed and did not ask before ending");
    }
    if (options_.check) {
        if (win::WaitCursorShown()) fail("the hourglass is still up while the program waits for input");
        // The Locations are checked first, because check_search() may set last_ to Last::location,
        // and check_navigator() then expects the entry of the first location on view.
        if (search && last_ == Last::search_start) check_search(search);
        if (navigator) check_navigator(navigator);
        if (navigator) ++tally_.checks;
        if (!failures_.empty()) throw win::TaskExit{99};  // the walk ends at the first wrong state
    }
    last_ = Last::none;
    // step_ counts the actions chosen so far and is raised further down, so it stops at
    // options_.steps and is reported with that value again in the closing rounds.
    if (options_.after_step) options_.after_step(step_);
    desktop_.advance_clock(kPauseMs);

    uint32_t id = 0;
    // Events are addressed by desktop id while controls are read by HWND, so the active window is
    // needed in both forms; id stays 0 when it is not in the list.
    for (const win::WindowInfo& w : win::TopLevelWindows())
        if (w.hwnd == active) id = w.desktop_id;
    if (step_ >= options_.steps) return finish(active, id);
    ++step_;
    // A chance out of 1000: with 5, the draws 0 to 4 close a window. With 0 the draw is skipped.
    if (options_.close_per_mille && below(1000) < options_.close_per_mille) return close_something();
    if (!active || !id) return close_something();
    act(active);
}

// Follows the chain of dependence: the selected category decides the INT list, the selected
// interrupt the Function list, and shown_ the entry text. Each stage uses the selection read in
// the one before it.
void Walker::check_navigator(HWND navigator) {
    const Box categories = box_of(navigator, kCategoryList);
    std::vector<ListItem> got = categories.items, want = model_.categories();
    // The model keeps the settings file's order, so both copies are sorted alike before they are
    // compared, with data deciding between equal texts. The order on screen is checked separately
    // below, without regard to case.
    auto by_text = [](const ListItem& a, const ListItem& b) { return a.text != b.text ? a.text < b.text : a.data < b.data; };
    std::sort(got.begin(), got.end(), by_text);
    std::sort(want.begin(), want.end(), by_text);
    if (got != want) fail("Category list " + difference(got, want));
    for (size_t i = 1; i < categories.items.size(); ++i)
        if (::strcasecmp(categories.items[i - 1].text.c_str(), categories.items[i].text.c_str()) > 0)
            fail("Category list out of order at item " + std::to_string(i));

    // '~' stands for no selected category, here and in check_search(); further down, an interrupt
    // of -1 stands for no selection.
    const char category = categories.selected < 0 ? '~' : static_cast<char>(categories.items[categories.selected].data);
    const Box ints = box_of(navigator, kIntList);
    const std::vector<ListItem> want_ints = model_.ints(category);
    if (ints.items != want_ints) fail(std::string("INT list for category ") + category + " " + difference(ints.items, want_ints));
    if (!ints.items.empty() && ints.selected < 0) fail("INT list has no selection");
    const int value = ints.selected < 0 ? -1 : static_cast<int>(ints.items[ints.selected].data);

    const Box functions = box_of(navigator, kFunctionList);
    const std::vector<ListItem> want_functions = model_.functions(category, value);
    if (functions.items != want_functions)
        fail(std::string("Function list for ") + category + " " + std::to_string(value) + " " +
             difference(functions.items, want_functions));

    // A key such as Up on the first item leaves the selection where it was. The action then counts
    // as Last::other so that shown_ is kept: it may have come from a location and differ from what
    // the Function list has selected.
    if (keyed_list_) {
        if (box_of(navigator, keyed_list_).selected == keyed_selection_) last_ = Last::other;
        keyed_list_ = 0;
    }
    // shown_ is taken from the Function list at the first check and after an action on one of the
    // three upper lists. Scrolls, selected text lines and dialogs leave the entry alone, so the
    // old position must stand. -1 means no entry and an empty text.
    if (!shown_known_ || last_ == Last::category || last_ == Last::interrupt || last_ == Last::function) {
        shown_ = functions.selected < 0 ? -1 : static_cast<long>(functions.items[functions.selected].data);
        shown_known_ = true;
    }
    // A location shows the entry that holds it, whichever function is selected, so the position
    // comes from the model and not from the Function list.
    if (last_ == Last::location) {
        const int entry = model_.entry_at(location_);
        if (entry >= 0) shown_ = model_.entries()[entry].position;
    }
    const Box text = box_of(navigator, kEntryText);
    const std::vector<ListItem> want_text = shown_ < 0 ? std::vector<ListItem>{} : model_.text(static_cast<uint32_t>(shown_));
    tally_.lines_compared += static_cast<int>(want_text.size() + want_functions.size() + want_ints.size());
    if (text.items != want_text) fail("entry text of " + std::to_string(shown_) + " " + difference(text.items, want_text));

    if (last_ == Last::location) {
        int line = -1;
        for (size_t i = 0; i < text.items.size(); ++i)
            if (text.items[i].data < location_) line = static_cast<int>(i);
        if (text.selected != line)
            fail("location " + std::to_string(location_) + " selects line " + std::to_string(text.selected) +
                 ", not " + std::to_string(line));
    }
    if (last_ == Last::scroll) {
        const bool beeped = win::BeepCount() > scroll_beeps_;
        bool ok;
        if (scroll_down_) ok = text.top >= scroll_top_ && text.top <= scroll_top_ + scroll_lines_;
        else ok = text.top == std::max(0, scroll_top_ - scroll_lines_);
        if (!ok || beeped != (text.top == scroll_top_))
            fail("scrolling " + std::string(scroll_down_ ? "down " : "up ") + std::to_string(scroll_lines_) +
                 " from line " + std::to_string(scroll_top_) + " gave line " + std::to_string(text.top) +
                 (beeped ? " with" : " without") + " a beep");
    }
}

// Repeats the search in the model with the typed pattern, the boxes as they now stand in the
// dialog and the category selected in the navigator. The boxes are read back because the walker
// keeps no record of its clicks on them.
void Walker::check_search(HWND search) {
    char category = '~';
    for (const win::WindowInfo& w : win::TopLevelWindows()) {
        if (w.class_name != "dialog" || w.caption == kSearchCaption || w.caption == kAboutCaption) continue;
        const Box categories = box_of(w.hwnd, kCategoryList);
        if (categories.selected >= 0) category = static_cast<char>(categories.items[categories.selected].data);
    }
    const Box locations = box_of(search, kLocationsList);
    const ListModel::Search want = model_.search(typed_, checked(search, kWildcardsBox), checked(search, kIgnoreCaseBox), category);
    if (locations.items != want.locations) fail("Locations of '" + typed_ + "' " + difference(locations.items, want.locations));
    // The first location is shown in the navigator at once.
    if (!locations.items.empty()) {
        // Hands the first location to check_navigator(), which idle() calls next.
        last_ = Last::location;
        location_ = locations.items[0].data;
    }
}

// Chooses by class and caption of the active window. An answer to a message box leaves last_ at
// Last::none, so the next check keeps shown_ as it is.
void Walker::act(HWND active) {
    std::string class_name, caption;
    uint32_t id = 0;
    for (const win::WindowInfo& w : win::TopLevelWindows()) {
        if (w.hwnd != active) continue;
        class_name = w.class_name;
        caption = w.caption;
        id = w.desktop_id;
    }
    if (class_name == "messagebox") {
        // The exit question (or a notice): yes or no.
        return key(id, below(2) ? VK_RETURN : VK_ESCAPE);
    }
    if (class_name == "dialog" && caption == kSearchCaption) return act_search(active, id);
    if (class_name == "dialog" && caption == kAboutCaption) {
        last_ = Last::other;
        switch (below(3)) {
            case 0: click(active, id, IDOK); return;
            case 1: key(id, VK_ESCAPE); return;
            default: close(id); return;
        }
    }
    if (class_name == "dialog") return act_navigator(active, id);
    close_something();
}

// The ranges of r are weights in percent: 16 category, 22 interrupt, 22 function, 6 text line, 8
// key, 22 scrolling, 3 search, 1 About box. A choice that cannot be made falls through to the
// following ones: with r = 10 and a single category already selected, an interrupt is tried next,
// and scrolling takes what is left.
void Walker::act_navigator(HWND navigator, uint32_t id) {
    const int r = below(100);
    auto select_other = [&](int control, Last kind) {
        const Box b = box_of(navigator, control);
        const int n = static_cast<int>(b.items.size());
        // A sole item that is already selected leaves nothing to change; turning it away here also
        // keeps below(n - 1) from being called with 0.
        if (n == 0 || (n == 1 && b.selected == 0)) return false;
        int index = below(n);
        // Moves on by 1 to n - 1 places, which cannot come back to the selected item: with n = 4,
        // item 2 and a draw of 2, (2 + 1 + 2) % 4 gives 1.
        if (index == b.selected) index = (index + 1 + below(n - 1)) % n;
        if (!select(navigator, id, control, index)) return false;
        last_ = kind;
        ++tally_.selections;
        return true;
    };
    if (r < 16 && select_other(kCategoryList, Last::category)) return;
    if (r < 38 && select_other(kIntList, Last::interrupt)) return;
    if (r < 60 && select_other(kFunctionList, Last::function)) return;
    if (r < 66 && select_other(kEntryText, Last::text_line)) return;
    if (r < 74) {
        // A key to the focused list, as the list box's own keys move it.
        static const int keys[] = {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT};
        int focused = 0;
        for (const win::ControlInfo& c : win::ChildControls(navigator))
            if (c.focus) focused = c.id;
        const Last kinds[] = {Last::category, Last::interrupt, Last::function, Last::text_line};
        // kinds[] is indexed by control id, so the ids from kCategoryList to kEntryText must be
        // consecutive, in the order category, interrupt, function, text. With the focus elsewhere
        // the step goes on to a scroll button.
        if (focused >= kCategoryList && focused <= kEntryText) {
            keyed_list_ = focused;
            // Noted before the key is queued, so that check_navigator() can tell whether the key
            // moved the selection.
            keyed_selection_ = box_of(navigator, focused).selected;
            key(id, keys[below(6)]);
            last_ = kinds[focused - kCategoryList];
            ++tally_.keys;
            return;
        }
    }
    if (r < 96 || r >= 100) {
        // The four button ids must be consecutive, in the order up 1 line, down 1, up 21, down 21.
        const int button = kLineUpButton + below(4);
        scroll_top_ = box_of(navigator, kEntryText).top;
        scroll_lines_ = button == kLineUpButton || button == kLineUpButton + 1 ? 1 : 21;
        scroll_down_ = button == kLineUpButton + 1 || button == kLineUpButton + 3;
        scroll_beeps_ = win::BeepCount();
        if (click(navigator, id, button)) last_ = Last::scroll;
        ++tally_.scrolls;
        return;
    }
    if (r < 99) {
        // A new search starts with nothing typed or started, even when the previous dialog was
        // closed halfway.
        typed_.clear();
        search_typed_ = search_started_ = false;
        click(navigator, id, kSearchButton);
    } else {
        click(navigator, id, kAboutButton);
    }
    ++tally_.dialogs;
    last_ = Last::other;
}

// Leads the dialog through stages, one action a step: a box is switched in 3 of 10 draws until a
// pattern is typed, the next step presses the start button, and later steps choose locations or
// leave.
void Walker::act_search(HWND search, uint32_t id) {
    last_ = Last::other;
    if (!search_typed_) {
        if (below(10) < 3) {
            click(search, id, below(2) ? kWildcardsBox : kIgnoreCaseBox);
            return;
        }
        typed_ = pick_pattern();
        // The click puts the focus in the edit field, which the keys queued after it need.
        click(search, id, kPatternEdit);
        type(id, typed_);
        search_typed_ = true;
        return;
    }
    if (!search_started_) {
        click(search, id, kStartButton);
        search_started_ = true;
        ++searches_;
        ++tally_.searches;
        // Makes the next idle() compare the Locations with the model.
        last_ = Last::search_start;
        return;
    }
    const int r = below(100);
    const Box locations = box_of(search, kLocationsList);
    // With fewer than two locations there is no other to choose, and these draws go to the exit
    // button, raising its share from 20 to 80 in 100.
    if (r < 60 && locations.items.size() > 1) {
        int index = below(static_cast<int>(locations.items.size()));
        if (index == locations.selected) index = (index + 1) % static_cast<int>(locations.items.size());
        if (select(search, id, kLocationsList, index)) {
            last_ = Last::location;
            location_ = locations.items[index].data;
            ++tally_.locations;
            return;
        }
    }
    if (r < 80) click(search, id, kSearchExitButton);
    else if (r < 90) key(id, VK_ESCAPE);
    else close(id);
}

// Picks at random among the windows with a desktop id, active or not. When there is none, the step
// passes without an event.
void Walker::close_something() {
    std::vector<uint32_t> ids;
    for (const win::WindowInfo& w : win::TopLevelWindows())
        if (w.desktop_id) ids.push_back(w.desktop_id);
    last_ = Last::other;
    if (ids.empty()) return;
    ++closes_;
    close(ids[below(static_cast<int>(ids.size()))]);
}

// Entered at each wait once the steps are used up, closing one window or answering one question a
// round, until the program ends by itself.
void Walker::finish(HWND active, uint32_t id) {
    if (++end_rounds_ > kEndRounds) {
        fail("the navigator did not end after " + std::to_string(kEndRounds) + " rounds of closing");
        throw win::TaskExit{98};
    }
    options_.check = false;  // closing passes through states the model does not follow
    bool message_box = false;
    for (const win::WindowInfo& w : win::TopLevelWindows())
        if (w.hwnd == active) message_box = w.class_name == "messagebox";
    if (!active || !id) return close_something();
    if (message_box) key(id, VK_RETURN);
    else close(id);
}

// Queues a click on a list item. False means that nothing was queued, so the caller can still
// choose another action.
bool Walker::select(HWND top, uint32_t id, int control, int index) {
    POINT at{};
    HWND list = GetDlgItem(top, control);
    if (!list || !win::ListBoxItemPoint(list, index, at)) return false;
    using Kind = win::DesktopEvent::Kind;
    win::DesktopEvent e;
    e.window = id;
    e.x = at.x;
    e.y = at.y;
    e.kind = Kind::mouse_move;
    desktop_.queue(e);
    e.button = 1;
    e.kind = Kind::mouse_down;
    desktop_.queue(e);
    e.kind = Kind::mouse_up;
    desktop_.queue(e);
    return true;
}

bool Walker::click(HWND top, uint32_t id, int control) {
    HWND c = GetDlgItem(top, control);
    if (!c) return false;
    // The rectangle is relative to the top-level window, as the event coordinates are; the click
    // goes to its centre, so 10 to 60 gives 35.
    const RECT r = win::ControlRectInTopLevel(c);
    using Kind = win::DesktopEvent::Kind;
    win::DesktopEvent e;
    e.window = id;
    e.x = (r.left + r.right) / 2;
    e.y = (r.top + r.bottom) / 2;
    e.kind = Kind::mouse_move;
    desktop_.queue(e);
    e.button = 1;
    e.kind = Kind::mouse_down;
    desktop_.queue(e);
    e.kind = Kind::mouse_up;
    desktop_.queue(e);
    return true;
}

void Walker::type(uint32_t id, const std::string& text) {
    std::vector<front::KeyStroke> strokes;
    std::string why;
    if (!front::StrokesForText(text, strokes, why)) return fail("cannot type '" + text + "': " + why);
    using Kind = win::DesktopEvent::Kind;
    for (const front::KeyStroke& k : strokes) {
        win::DesktopEvent e;
        e.window = id;
        e.virtual_key = k.virtual_key;
        e.shift = k.shift;
        // A stroke without a virtual key sends its text alone; one with a key wraps the text
        // between key down and key up, as a keyboard does.
        if (k.virtual_key) {
            e.kind = Kind::key_down;
            desktop_.queue(e);
        }
        // Control characters, below 0x20, are left to the key events and send no text.
        if (k.character >= 0x20) {
            win::DesktopEvent t = e;
            t.kind = Kind::text;
            t.character = k.character;
            desktop_.queue(t);
        }
        if (k.virtual_key) {
            e.kind = Kind::key_up;
            desktop_.queue(e);
        }
    }
}

void Walker::key(uint32_t id, int virtual_key) {
    win::DesktopEvent e;
    e.window = id;
    e.virtual_key = virtual_key;
    e.kind = win::DesktopEvent::Kind::key_down;
    desktop_.queue(e);
    e.kind = win::DesktopEvent::Kind::key_up;
    desktop_.queue(e);
}

void Walker::close(uint32_t id) {
    for (const win::WindowInfo& w : win::TopLevelWindows()) {
        const bool navigator = w.class_name == "dialog" && w.caption != kSearchCaption && w.caption != kAboutCaption;
        // A disabled navigator is not expected to ask, so the question becomes due for an enabled
        // one only.
        if (w.desktop_id == id && navigator && w.enabled) question_due_ = true;
    }
    win::DesktopEvent e;
    e.kind = win::DesktopEvent::Kind::close;
    e.window = id;
    desktop_.queue(e);
}

// A piece of a random entry's text (so that it is found), sometimes with a
// wildcard or other case, sometimes a common word (many places) or letters
// that are nowhere.
std::string Walker::pick_pattern() {
    static const char* const common[] = {"the", "INT", "buffer", "a", "--------", "AX", "error  code"};
    const int r = below(100);
    if (r < 10) return common[below(sizeof common / sizeof common[0])];
    if (r < 15) {
        std::string s;
        for (int n = 1 + below(6); n > 0; --n) s += static_cast<char>('q' + below(4));
        return s;
    }
    const std::vector<Entry>& entries = model_.entries();
    if (entries.empty()) return "x";
    const std::vector<ListItem> lines = model_.text(entries[below(static_cast<int>(entries.size()))].position);
    const std::string& line = lines[below(static_cast<int>(lines.size()))].text;
    if (line.empty()) return "int";
    // Takes 1 to 12 characters from a random place; substr stops at the end of the line, so the
    // piece may be shorter.
    const int start = below(static_cast<int>(line.size()));
    std::string s = line.substr(start, 1 + below(12));
    // Runs of blanks become one (two blanks in a row never match; the model
    // knows, but such patterns only test nothing).
    std::string p;
    for (char c : s)
        if (!(c == ' ' && !p.empty() && p.back() == ' ')) p += c;
    if (p.empty() || p == " ") return "int";
    // The '?' goes in whether or not the wildcards box is checked; check_search() passes the state
    // of the box to the model along with the pattern.
    if (below(4) == 0) p[below(static_cast<int>(p.size()))] = '?';
    if (below(4) == 0)
        for (char& c : p) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    return p;
}

}  // namespace soak
