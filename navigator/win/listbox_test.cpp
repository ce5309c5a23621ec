// The list box: the LB_ messages and the states they leave, selection by the
// mouse and the keys with LBN_SELCHANGE only for changes the user made, the
// scroll bar, the string space, and WM_SETREDRAW holding the drawing.
#include <algorithm>
#include <string>

#include "test_desktop.h"

namespace {

using namespace win;
using namespace win::test;

// The log is a function-local static because ParentProc is a plain callback with no fixture to
// write to. It outlives a test, so SetUp empties it, and tests that count per case or per style
// clear it again.
std::vector<Seen>& parent_seen() {
    static std::vector<Seen> s;
    return s;
}

// Logs the two messages the tests ask about before passing them on, so the default handling still
// runs. WM_COMMAND carries the list box's notifications, and WM_CTLCOLOR shows that a control is
// about to paint.
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND || message == WM_CTLCOLOR) parent_seen().push_back({message, wParam, lParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The fixture gives a test a shown parent window whose procedure keeps the log, plus helpers that
// drive a list box purely by messages. The helpers are public because the step tables hold lambdas
// that call them through a ListBox pointer, and a derived test class may not reach protected
// members that way.
class ListBox : public LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        parent_seen().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "Parent";
        RegisterClass(&wc);
        parent_ = CreateWindow("Parent", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 400, 400, 0, 0, 1, nullptr);
        ShowWindow(parent_, SW_SHOWNORMAL);
        // Row height follows the system font, and the box sizes and mouse positions below are
        // multiples of it. The tests therefore count in rows and hold for another font height.
        row_ = FontHeight(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    }

public:
    // A list box showing rows whole rows (plus its border).
    HWND make(DWORD style, int rows = 5, int id = 50) {
        // The 2 is one pixel of border above and one below, so the client area is exactly rows *
        // row_ high. With a row of 16, five rows make a window of 82 and a client of 80. The width
        // of 120 leaves a client of 118 in the same way.
        return CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, 120, rows * row_ + 2,
                            parent_, static_cast<HMENU>(id), 1, nullptr);
    }
    void fill(HWND lb, int n) {
        // The temporary string lives until SendMessage returns, so the list box must have taken
        // its text by then. The numbers are not padded, so in a sorted box "item 10" would come
        // before "item 2"; the boxes filled here are unsorted and keep index and number equal.
        for (int i = 0; i < n; ++i) SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("item " + std::to_string(i)).c_str()));
    }
    LRESULT add(HWND lb, const char* text) { return SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    // Reads the items through the inspection call instead of LB_GETTEXT, so the order is checked
    // without relying on the messages under test. The selection and top index it also returns are
    // dropped.
    std::vector<std::string> texts(HWND lb) {
        std::vector<ListItemInfo> items;
        int sel, top;
        ListBoxItems(lb, items, sel, top);
        std::vector<std::string> out;
        for (auto& i : items) out.push_back(i.text);
        return out;
    }
    // Counts since the log was last cleared, so a caller that wants the count for one action must
    // clear first. The notification code sits in the high word of the low 32 bits of lParam, hence
    // the cast to DWORD before HIWORD.
    int notifications(WORD code) {
        int n = 0;
        for (const Seen& s : parent_seen()) {
            if (s.message == WM_COMMAND && HIWORD(static_cast<DWORD>(s.lParam)) == code) ++n;
        }
        return n;
    }
    // Coordinates are relative to the client area and travel as two 16-bit halves of lParam. The
    // message goes straight to the list box, so a point outside its client area, such as one on
    // the scroll bar, still arrives there.
    void press(HWND lb, UINT message, int x, int y) {
        SendMessage(lb, message, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
    }
    // The row is counted from the top of the view, not from the first item: after scrolling to
    // item 7, row 4 is item 11. Aiming at half the row height keeps the point off the edge between
    // two rows.
    void click_row(HWND lb, int row) {
        press(lb, WM_LBUTTONDOWN, 5, row * row_ + row_ / 2);
        press(lb, WM_LBUTTONUP, 5, row * row_ + row_ / 2);
    }
    int cursel(HWND lb) { return static_cast<int>(SendMessage(lb, LB_GETCURSEL, 0, 0)); }
    int top(HWND lb) { return static_cast<int>(SendMessage(lb, LB_GETTOPINDEX, 0, 0)); }

    HWND parent_ = 0;
    int row_ = 16;
};

TEST_F(ListBox, SortedInsertionIgnoresCase) {
    HWND lb = make(LBS_SORT);
    // The insertions build on each other, so the order of the cases matters. An equal string goes
    // behind those already there: "alpha" lands at 1 after "Alpha", and "BETA" at 3 after "beta"
    // once two alphas stand in front. The empty string sorts before everything else.
    struct Case {
        const char* text;
        LRESULT index;
    } cases[] = {{"beta", 0}, {"Alpha", 0}, {"gamma", 2}, {"alpha", 1}, {"BETA", 3}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(add(lb, c.text), c.index) << c.text;
    EXPECT_EQ(texts(lb), (std::vector<std::string>{"", "Alpha", "alpha", "beta", "BETA", "gamma"}));
    HWND plain = make(0, 5, 51);
    for (const char* t : {"b", "a", "c"}) add(plain, t);
    EXPECT_EQ(texts(plain), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(ListBox, ThousandsOfItemsStayInOrderThroughInsertsAndDeletes) {
    HWND lb = make(LBS_SORT);
    for (int i = 0; i < 3000; ++i) {
        // 7919 shares no factor with 3000, so the products modulo 3000 hit each number from 0 to
        // 2999 once, in a scattered order: 0, 1919, 838 and so on. Adding 10000 and cutting the
        // first digit pads to four digits ("0838"), which makes text order the same as number
        // order.
        std::string t = std::to_string(10000 + (i * 7919) % 3000).substr(1);
        LRESULT at = add(lb, t.c_str());
        ASSERT_GE(at, 0);
        // The item data is the number in the text, set at the index the insertion returned. When
        // the list is complete, index and data must agree, which shows that data moves along with
        // its item when later insertions push it down.
        SendMessage(lb, LB_SETITEMDATA, static_cast<WPARAM>(at), std::stoi(t));
    }
    std::vector<std::string> all = texts(lb);
    ASSERT_EQ(all.size(), 3000u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    for (int i : {0, 255, 256, 257, 1500, 2999}) {
        EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, static_cast<WPARAM>(i), 0), i) << i;
    }
    EXPECT_EQ(SendMessage(lb, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("2999")), 2999);
    // The result is the count left, not the index. Item 1001 moves up to index 1000, and the
    // insertion below pushes it back to 1001.
    EXPECT_EQ(SendMessage(lb, LB_DELETESTRING, 1000, 0), 2999);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, 1000, 0), 1001);
    // LB_INSERTSTRING puts the text at the given index even in a sorted box; by its order "x"
    // would have gone to the end.
    EXPECT_EQ(SendMessage(lb, LB_INSERTSTRING, 1000, reinterpret_cast<LPARAM>("x")), 1000);
    EXPECT_EQ(SendMessage(lb, LB_GETTEXTLEN, 1000, 0), 1);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, 1001, 0), 1001);
}

TEST_F(ListBox, FindStringIsACaselessPrefixSearchAfterTheIndexWithWrap) {
    HWND lb = make(0);
    for (const char* t : {"apple", "Banana", "band", "cherry", "apricot"}) add(lb, t);
    // The search begins one past the start index, so -1 begins at item 0. From 2, "ba" passes
    // "cherry" and "apricot", wraps and finds "Banana" at 1. A start beyond the list, such as 99,
    // begins at the top. An empty prefix matches the first item looked at, and an item shorter
    // than the prefix does not match.
    struct Case {
        int start;
        const char* prefix;
        LRESULT found;
    } cases[] = {
        {-1, "ba", 1}, {1, "BA", 2}, {2, "ba", 1}, {-1, "x", LB_ERR}, {-1, "", 0},
        {4, "ap", 0},  {0, "ap", 4}, {-1, "cherry", 3}, {-1, "cherryx", LB_ERR}, {99, "apple", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessage(lb, LB_FINDSTRING, static_cast<WPARAM>(c.start), reinterpret_cast<LPARAM>(c.prefix)), c.found)
            << c.start << " " << c.prefix;
    }
    EXPECT_EQ(cursel(lb), LB_ERR);  // finding selects nothing
}

TEST_F(ListBox, SetCurSelScrollsOnlyAsFarAsNeeded) {
    HWND lb = make(0, 5);
    fill(lb, 20);
    // The cases run on one box and each starts from the top index the previous one left. Item 7 in
    // five rows needs top 7 - 4 = 3; items 5 and 3 are then already in view and move nothing; item
    // 1 lies above and becomes the top itself. Both -1 and 20, one past the end, give LB_ERR with
    // nothing selected and leave the scroll position alone.
    struct Case {
        int index;
        LRESULT result;
        int selected, top;
    } cases[] = {
        {7, 7, 7, 3}, {5, 5, 5, 3}, {3, 3, 3, 3}, {1, 1, 1, 1}, {19, 19, 19, 15},
        {-1, LB_ERR, LB_ERR, 15}, {20, LB_ERR, LB_ERR, 15}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessage(lb, LB_SETCURSEL, static_cast<WPARAM>(c.index), 0), c.result) << c.index;
        EXPECT_EQ(cursel(lb), c.selected) << c.index;
        EXPECT_EQ(top(lb), c.top) << c.index;
    }
    EXPECT_EQ(notifications(LBN_SELCHANGE), 0);
}

TEST_F(ListBox, SetTopIndexClampsToTheLastFullPage) {
    HWND lb = make(0, 5);
    fill(lb, 20);
    // Twenty items in five rows give a highest top of 20 - 5 = 15. Larger indices, even ones past
    // the last item, are cut to that and still answer LB_OKAY. A negative index is an error and
    // keeps the old top.
    struct Case {
        int index;
        LRESULT result;
        int top;
    } cases[] = {{3, LB_OKAY, 3}, {18, LB_OKAY, 15}, {19, LB_OKAY, 15}, {20, LB_OKAY, 15}, {0, LB_OKAY, 0}, {300, LB_OKAY, 15}, {-1, LB_ERR, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(SendMessage(lb, LB_SETTOPINDEX, static_cast<WPARAM>(c.index), 0), c.result) << c.index;
        EXPECT_EQ(top(lb), c.top) << c.index;
    }
    // Three items fit in five rows, so the highest top is 0 and not 3 - 5. The request still
    // succeeds.
    HWND short_list = make(0, 5, 51);
    fill(short_list, 3);
    EXPECT_EQ(SendMessage(short_list, LB_SETTOPINDEX, 2, 0), LB_OKAY);
    EXPECT_EQ(top(short_list), 0);
}

TEST_F(ListBox, ItemDataTextAndReset) {
    HWND lb = make(0);
    fill(lb, 3);
    // With the 32 bits all set, this value has the same bits as LB_ERR, so a caller cannot tell it
    // from a failure by the result of LB_GETITEMDATA alone. It must still be stored and come back
    // whole, and the comparison is made as DWORD to ignore the sign.
    EXPECT_EQ(SendMessage(lb, LB_SETITEMDATA, 1, static_cast<LPARAM>(0xFFFFFFFFu)), LB_OKAY);
    EXPECT_EQ(static_cast<DWORD>(SendMessage(lb, LB_GETITEMDATA, 1, 0)), 0xFFFFFFFFu);
    EXPECT_EQ(SendMessage(lb, LB_SETITEMDATA, 2, 0x12345678), LB_OKAY);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, 2, 0), 0x12345678);
    EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, 0, 0), 0);
    // Below the first item, one past the last of three, and far beyond the list. A failed
    // LB_SETITEMDATA must not be taken for a stored value, so reading back is checked as well.
    for (int bad : {-1, 3, 0x7FFF}) {
        EXPECT_EQ(SendMessage(lb, LB_SETITEMDATA, static_cast<WPARAM>(bad), 1), LB_ERR);
        EXPECT_EQ(SendMessage(lb, LB_GETITEMDATA, static_cast<WPARAM>(bad), 0), LB_ERR);
        EXPECT_EQ(SendMessage(lb, LB_GETTEXTLEN, static_cast<WPARAM>(bad), 0), LB_ERR);
    }
    // LB_GETTEXT is given no buffer size, so the caller must have room for the text and its NUL.
    // "item 2" needs 7 bytes, while the returned length of 6 leaves the NUL out.
    char text[16];
    EXPECT_EQ(SendMessage(lb, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 6);
    EXPECT_STREQ(text, "item 2");
    EXPECT_EQ(SendMessage(lb, LB_GETTEXTLEN, 2, 0), 6);
    EXPECT_EQ(SendMessage(lb, LB_GETCOUNT, 0, 0), 3);
    // Selecting an item first gives the reset something to clear; without it the LB_ERR below
    // would hold for an untouched list too.
    SendMessage(lb, LB_SETCURSEL, 2, 0);
    EXPECT_EQ(SendMessage(lb, LB_RESETCONTENT, 0, 0), LB_OKAY);
    EXPECT_EQ(SendMessage(lb, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(cursel(lb), LB_ERR);
    EXPECT_EQ(top(lb), 0);
    EXPECT_EQ(add(lb, nullptr), 0);  // a null string is an empty item, not a crash
}

TEST_F(ListBox, TheStringSpaceRunsOutWithErrSpace) {
    HWND lb = make(LBS_NOTIFY);
    std::string big(999, 'x');  // 1000 bytes with its NUL
    int added = 0;
    LRESULT r = 0;
    // The bound of 300 ends the loop even if the space never ran out. 262 strings take 262,000
    // bytes and the next would need 263,000, so the limit lies between the two. Then r holds the
    // error and added the number that got in.
    for (int i = 0; i < 300; ++i) {
        r = add(lb, big.c_str());
        if (r < 0) break;
        ++added;
    }
    EXPECT_EQ(r, LB_ERRSPACE);
    EXPECT_EQ(added, 262);
    EXPECT_EQ(SendMessage(lb, LB_GETCOUNT, 0, 0), 262);
    // Unlike LBN_SELCHANGE, this notification follows a message sent by the program, not a user
    // action. It comes once, for the single string that was refused.
    EXPECT_EQ(notifications(LBN_ERRSPACE), 1);
    EXPECT_GE(add(lb, "small"), 0);  // what still fits is taken
    // Resetting must give the string space back, or the big string would be refused again.
    SendMessage(lb, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(add(lb, big.c_str()), 0);
}

TEST_F(ListBox, UserSelectionsNotifyAndProgramSelectionsDoNot) {
    // The steps form one long session: each begins with the selection, caret and top index left by
    // the one before, and the notification count is a running total. Adding or removing a step
    // changes the numbers after it.
    struct Step {
        const char* what;
        std::function<void(ListBox*, HWND)> act;
        int selected, top, notified;  // the state after the step, notifications so far
    };
    // A page is five rows, so PgDn and PgUp move by four: 3 to 7, and 11 back to 7. The letter "c"
    // finds "cherry" at 2 and "cress" at 9, then wraps to 2. Clearing the selection keeps the
    // caret on 10, which is why the next Down selects 10 and not 11.
    std::vector<Step> steps = {
        {"press on row 2 selects it but does not notify yet",
         [](ListBox* t, HWND lb) { t->press(lb, WM_LBUTTONDOWN, 5, 2 * t->row_ + 3); }, 2, 0, 0},
        {"release notifies", [](ListBox* t, HWND lb) { t->press(lb, WM_LBUTTONUP, 5, 2 * t->row_ + 3); }, 2, 0, 1},
        {"clicking the selected row again notifies again (as Windows does)", [](ListBox* t, HWND lb) { t->click_row(lb, 2); }, 2, 0, 2},
        {"Down", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_DOWN, 0); }, 3, 0, 3},
        {"PgDn moves a page less one", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_NEXT, 0); }, 7, 3, 4},
        {"End", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_END, 0); }, 11, 7, 5},
        {"End again changes nothing", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_END, 0); }, 11, 7, 5},
        {"PgUp", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_PRIOR, 0); }, 7, 7, 6},
        {"Home", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_HOME, 0); }, 0, 0, 7},
        {"Up at the top changes nothing", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_UP, 0); }, 0, 0, 7},
        {"a letter goes to the next item with it", [](ListBox*, HWND lb) { SendMessage(lb, WM_CHAR, 'c', 0); }, 2, 0, 8},
        {"the same letter again goes on", [](ListBox*, HWND lb) { SendMessage(lb, WM_CHAR, 'C', 0); }, 9, 5, 9},
        {"and wraps", [](ListBox*, HWND lb) { SendMessage(lb, WM_CHAR, 'c', 0); }, 2, 2, 10},
        {"a letter no item begins with", [](ListBox*, HWND lb) { SendMessage(lb, WM_CHAR, 'q', 0); }, 2, 2, 10},
        {"LB_SETCURSEL is silent", [](ListBox*, HWND lb) { SendMessage(lb, LB_SETCURSEL, 10, 0); }, 10, 6, 10},
        {"LB_SETCURSEL -1 clears silently", [](ListBox*, HWND lb) { SendMessage(lb, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); }, -1, 6, 10},
        {"Down with nothing selected selects the caret item", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_DOWN, 0); }, 10, 6, 11},
        {"a press on a row after scrolling selects its item",
         [](ListBox* t, HWND lb) {
             // The top moves from 6 to 7 first. At top 6 the same row would hold item 10, which is
             // already selected, and the step could not show that the scroll position counts in
             // finding the item.
             SendMessage(lb, LB_SETTOPINDEX, 7, 0);
             t->press(lb, WM_LBUTTONDOWN, 5, 4 * t->row_ + 3);  // row 4 is item 11
             t->press(lb, WM_LBUTTONUP, 5, 4 * t->row_ + 3);
         },
         11, 7, 12},
    };
    // The same session runs with and without LBS_NOTIFY. Selection and scrolling must come out the
    // same, and without the style the parent must hear no LBN_SELCHANGE. The steps hold no state
    // of their own, so they can run twice; the log is cleared for the second count.
    for (DWORD style : {DWORD{LBS_NOTIFY}, DWORD{0}}) {
        parent_seen().clear();
        HWND lb = make(style, 5, 60 + static_cast<int>(style));
        for (const char* t : {"apple", "banana", "cherry", "date", "elder", "fig", "grape", "honeydew", "ice",
                              "cress", "kiwi", "lime"}) {
            add(lb, t);
        }
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            s.act(this, lb);
            int sel = cursel(lb);
            // LB_ERR is mapped to -1 so that the tables can write "nothing selected" as a plain
            // number.
            EXPECT_EQ(sel == LB_ERR ? -1 : sel, s.selected);
            EXPECT_EQ(top(lb), s.top);
            EXPECT_EQ(notifications(LBN_SELCHANGE), style ? s.notified : 0);
        }
        DestroyWindow(lb);
    }
}

// The cases share one box of three items in five rows, so rows 3 and 4 are blank. LBN_SETFOCUS
// appears in the first case alone because the box keeps the focus from then on.
TEST_F(ListBox, ClicksNotifyOnEveryReleaseOnAnItem) {
    // The messages the parent sees for each action (LBS_NOTIFY), as Windows
    // 3.1 sends them: a click on an item notifies at its release, the
    // selected item too; a press beside the items selects nothing and
    // notifies nothing; a key that leaves the selection where it is sends
    // nothing.
    struct Case {
        const char* what;
        std::function<void(ListBox*, HWND)> act;
        int selected;
        std::vector<WORD> codes;  // notifications, in order
    } cases[] = {
        {"click item 1", [](ListBox* t, HWND lb) { t->click_row(lb, 1); }, 1, {LBN_SETFOCUS, LBN_SELCHANGE}},
        {"click item 1 again", [](ListBox* t, HWND lb) { t->click_row(lb, 1); }, 1, {LBN_SELCHANGE}},
        {"double click on it", [](ListBox* t, HWND lb) {
             // Both clicks are sent as plain button messages, so the list box itself has to
             // recognise the second press as a double click by its timing. The clock is not moved
             // between them. The codes come from the first release, the second press and the
             // second release, in that order.
             t->click_row(lb, 1);
             t->click_row(lb, 1);
         }, 1, {LBN_SELCHANGE, LBN_DBLCLK, LBN_SELCHANGE}},
        {"click below the items", [](ListBox* t, HWND lb) { t->click_row(lb, 4); }, 1, {}},
        {"press below, drag onto item 0, release", [](ListBox* t, HWND lb) {
             // The press lands on a blank row and selects nothing; the move then brings the
             // pointer onto item 0, which becomes selected. One notification at the release covers
             // the whole drag.
             t->press(lb, WM_LBUTTONDOWN, 5, 4 * t->row_ + 3);
             t->press(lb, WM_MOUSEMOVE, 5, 3);
             t->press(lb, WM_LBUTTONUP, 5, 3);
         }, 0, {LBN_SELCHANGE}},
        {"Up on the first item", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_UP, 0); }, 0, {}},
        {"Home on the first item", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_HOME, 0); }, 0, {}},
        {"End", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_END, 0); }, 2, {LBN_SELCHANGE}},
        {"Down on the last item", [](ListBox*, HWND lb) { SendMessage(lb, WM_KEYDOWN, VK_DOWN, 0); }, 2, {}},
    };
    HWND lb = make(LBS_NOTIFY, 5);
    fill(lb, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent_seen().clear();
        c.act(this, lb);
        std::vector<WORD> codes;
        // Collects the codes in the order they arrived; notifications() would give a count and
        // lose the order.
        for (const Seen& s : parent_seen())
            if (s.message == WM_COMMAND) codes.push_back(HIWORD(static_cast<DWORD>(s.lParam)));
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(cursel(lb) == LB_ERR ? -1 : cursel(lb), c.selected);
        desktop.clock_ms += 1000;  // no double click across two cases
    }
}

TEST_F(ListBox, TheScrollBarWorksWithTheMouse) {
    HWND lb = make(WS_VSCROLL, 5);
    fill(lb, 30);
    RECT client{};
    GetClientRect(lb, &client);
    // The client area ends where the scroll bar begins, so an x a little past client.right falls
    // on the bar. The height h is that of the client and places the points near the lower end of
    // the bar.
    int bar_x = client.right + 4;
    int h = client.bottom;
    // The cases run in order on one box. With five rows, a click in the track moves by four: from
    // 1 to 5 below the thumb, and from 5 back to 1 above it.
    struct Case {
        const char* what;
        int y;
        int top;
    } cases[] = {
        {"down arrow", h - 3, 1}, {"down arrow again", h - 3, 2}, {"up arrow", 3, 1},
        {"track below the thumb: a page less one", h - 20, 5}, {"track above the thumb", 18, 1},
    };
    for (const Case& c : cases) {
        press(lb, WM_LBUTTONDOWN, bar_x, c.y);
        press(lb, WM_LBUTTONUP, bar_x, c.y);
        EXPECT_EQ(top(lb), c.top) << c.what;
    }
    // Dragging the thumb to the bottom shows the last page.
    SendMessage(lb, LB_SETTOPINDEX, 0, 0);
    // With the top index back at 0 the thumb sits directly under the up arrow, so this y takes
    // hold of it. At top 5 nearly the same point was track above the thumb. The drag goes well
    // past the end of the bar and must stop at 30 - 5 = 25.
    press(lb, WM_LBUTTONDOWN, bar_x, 16 + 2);
    press(lb, WM_MOUSEMOVE, bar_x, h + 50);
    press(lb, WM_LBUTTONUP, bar_x, h + 50);
    EXPECT_EQ(top(lb), 25);
    EXPECT_EQ(cursel(lb), LB_ERR);  // scrolling selects nothing
    EXPECT_EQ(notifications(LBN_SELCHANGE), 0);
}

TEST_F(ListBox, TheScrollBarShowsOnlyWhileTheItemsDoNotFit) {
    const int sb = GetSystemMetrics(SM_CXVSCROLL);
    HWND lb = make(WS_VSCROLL, 5);
    HWND keeps = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_DISABLENOSCROLL, 200,
                              10, 120, 5 * row_ + 2, parent_, static_cast<HMENU>(51), 1, nullptr);
    // The pixel in the middle of where the bar shows, on the screen.
    auto bar_pixel = [&](HWND which) {
        // Painting and presenting must both happen before the pixel is read, or the desktop would
        // still hold the previous picture. The position comes from the window rectangle and not
        // the client, because the client's right edge moves with the bar. The list stays at its
        // top, so the thumb is away from the middle and the pixel shows the track.
        UpdateWindow(parent_);
        PresentPending();
        RECT r{};
        GetWindowRect(which, &r);
        auto& shown = desktop.windows.begin()->second;
        int x = r.right - 1 - sb / 2, y = (r.top + r.bottom) / 2;
        return shown.pixels.at(static_cast<size_t>(y) * shown.w + x) & 0xFFFFFF;
    };
    // The cases build on one another: five items, six, five again, then 45. Each checks the style
    // bit, the client width and the screen, since these three must change together.
    struct Case {
        const char* what;
        std::function<void()> act;
        bool shown;
    } cases[] = {
        {"empty", [] {}, false},
        {"five items fit in five rows", [&] { fill(lb, 5); }, false},
        {"a sixth does not", [&] { add(lb, "six"); }, true},
        {"deleting it makes them fit again", [&] { SendMessage(lb, LB_DELETESTRING, 5, 0); }, false},
        {"many items", [&] { fill(lb, 40); }, true},
        {"reset", [&] { SendMessage(lb, LB_RESETCONTENT, 0, 0); }, false},
        {"held while the drawing is held",
         [&] {
             // While drawing is held the forty items are stored, but the bar, its style bit and
             // the client width stay as they were. The next case turns drawing on and sees them
             // catch up without another item being added.
             SendMessage(lb, WM_SETREDRAW, FALSE, 0);
             fill(lb, 40);
         },
         false},
        {"and shown when it goes on", [&] { SendMessage(lb, WM_SETREDRAW, TRUE, 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        RECT client{};
        GetClientRect(lb, &client);
        EXPECT_EQ((GetWindowLong(lb, GWL_STYLE) & WS_VSCROLL) != 0, c.shown);
        EXPECT_EQ(client.right, 118 - (c.shown ? sb : 0)) << "the items take the bar's room";
        EXPECT_EQ(bar_pixel(lb), c.shown ? kScrollBar : kWindowColour);
    }
    // LBS_DISABLENOSCROLL keeps the bar, empty or not.
    RECT client{};
    GetClientRect(keeps, &client);
    EXPECT_EQ(client.right, 118 - sb);
    EXPECT_EQ(bar_pixel(keeps), kScrollBar);
}

TEST_F(ListBox, CtrlCCopiesTheSelectedLineAndCtrlShiftCEveryLine) {
    HWND oem = make(0, 5);
    // The font decides how the bytes are read when copied. In the OEM font byte 84h is a-umlaut
    // and C9h, CDh, BBh are box-drawing characters; the second box keeps its default font, where
    // E9h is e-acute.
    SendMessage(oem, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(OEM_FIXED_FONT)), 0);
    for (const char* t : {"INT 21 - DOS", "\x84nderung\tAH = 4Ch", "\xC9\xCD\xBB"}) add(oem, t);
    HWND ansi = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 200, 10, 120, 5 * row_ + 2, parent_,
                             static_cast<HMENU>(52), 1, nullptr);
    add(ansi, "caf\xE9");
    // One copied line gets no line end, while the copy of the whole list ends each line, the last
    // included. The selection plays no part in the latter: item 0 is selected and three lines
    // arrive.
    struct Case {
        const char* what;
        HWND* list;
        int selected;  // -1: none
        int vk;
        bool shift, control;
        const char* clipboard;  // after the key, UTF-8
    } cases[] = {
        {"Ctrl+C: the selected line, from CP437, the tab kept", &oem, 1, 'C', false, true, "\u00e4nderung\tAH = 4Ch"},
        {"Ctrl+Insert: the same", &oem, 2, VK_INSERT, false, true, "\u2554\u2550\u2557"},
        {"Ctrl+Shift+C: every line, each ended", &oem, 0, 'C', true, true,
         "INT 21 - DOS\n\u00e4nderung\tAH = 4Ch\n\u2554\u2550\u2557\n"},
        {"C alone copies nothing", &oem, 0, 'C', false, false, "before"},
        {"nothing selected: the clipboard keeps its text", &oem, -1, 'C', false, true, "before"},
        {"a list box in an ANSI font copies ANSI text", &ansi, 0, 'C', false, true, "caf\u00e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A known text is put back before each case, so a key that copies nothing can be told from
        // one that empties the clipboard.
        desktop.clipboard = "before";
        SendMessage(*c.list, LB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
        SetFocus(*c.list);
        // The key goes through the desktop and the message queue, not directly by SendMessage,
        // because WM_KEYDOWN carries no Shift or Ctrl state. It reaches the window with the focus,
        // which is why SetFocus comes first.
        desktop.key(c.vk, c.shift, false, c.control);
        pump();
        EXPECT_EQ(desktop.clipboard, c.clipboard);
    }
}

TEST_F(ListBox, TheWheelScrollsTheListBoxUnderThePointerThreeLinesANotch) {
    HWND lb = make(WS_VSCROLL, 5);
    fill(lb, 30);
    HWND other = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 200, 10, 120, 5 * row_ + 2, parent_,
                              static_cast<HMENU>(52), 1, nullptr);
    fill(other, 30);
    SetFocus(other);  // the wheel goes by the pointer, not by the focus
    // The positions carry over: 3, then 3 + 6 = 9, then 6, then 3. Five notches up from 3 would
    // pass the top and stop at 0, and twenty down stop at 30 - 5 = 25. The boxes span x 10 to 130
    // and 200 to 320, so 150 falls in the gap. The second box scrolls although it has no scroll
    // bar.
    struct Case {
        const char* what;
        int x, y, notches;
        int top, other_top;
    } cases[] = {
        {"a notch toward the user: three lines down", 50, 30, -1, 3, 0},
        {"two notches", 50, 30, -2, 9, 0},
        {"away from the user: up", 50, 30, 1, 6, 0},
        {"over the scroll bar too", 10 + 120 - 4, 30, 1, 3, 0},
        {"past the top it stops there", 50, 30, 5, 0, 0},
        {"past the end it stops at the last page", 50, 30, -20, 25, 0},
        {"over the other list box", 250, 30, -1, 25, 3},
        {"beside the list boxes nothing scrolls", 150, 30, -1, 25, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.wheel(c.x, c.y, c.notches);
        pump();
        EXPECT_EQ(top(lb), c.top);
        EXPECT_EQ(top(other), c.other_top);
    }
    EXPECT_EQ(cursel(lb), LB_ERR) << "scrolling selects nothing";
    EXPECT_EQ(notifications(LBN_SELCHANGE), 0);
}

TEST_F(ListBox, TheScrollArrowsAreRaisedButtonsWithAStemmedArrow) {
    HWND lb = make(WS_VSCROLL, 5);
    fill(lb, 30);
    UpdateWindow(parent_);
    PresentPending();
    auto& shown = desktop.windows.begin()->second;
    RECT window{}, client{};
    GetWindowRect(lb, &window);
    GetClientRect(lb, &client);
    // An arrow button is as high as the bar is wide, but at most half the client height, so both
    // fit in a low list box.
    const int sb = GetSystemMetrics(SM_CXVSCROLL), arrow = std::min(sb, client.bottom / 2);
    // The bar's left edge and the client's top on the screen (one pixel of border).
    const int bx = window.left + 1 + client.right, by = window.top + 1;
    auto pixel = [&](int x, int y) { return shown.pixels.at(static_cast<size_t>(y) * shown.w + x) & 0xFFFFFF; };
    // Each arrow as rows of "#" (black) and "." (face), from its point.
    const char* const up_rows[] = {"...#...", "..###..", ".#####.", "#######", "..###..", "..###..", "..###.."};
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        const int top = up ? by : by + client.bottom - arrow;
        // Centres the seven by seven picture in the button. With a button of 16 the picture starts
        // at 8 - 3 = 5, in both directions.
        const int cx = bx + sb / 2, y0 = top + arrow / 2 - 3;
        for (int i = 0; i < 7; ++i) {
            // The down arrow is the up arrow with its rows in reverse order, so one table serves
            // for both.
            const char* row = up_rows[up ? i : 6 - i];
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(pixel(cx - 3 + k, y0 + i), row[k] == '#' ? 0u : kButtonFace) << i << "," << k;
        }
        EXPECT_EQ(pixel(bx, top), 0u) << "the black frame";
        // The highlight and shadow lie one pixel inside the black frame, at opposite corners: at 1
        // and, for a button of 16, at 14.
        EXPECT_EQ(pixel(bx + 1, top + 1), kButtonHighlight);
        EXPECT_EQ(pixel(bx + sb - 2, top + arrow - 2), kButtonShadow);
    }
}

TEST_F(ListBox, ItShrinksToWholeRows) {
    // The height asks for five and a half rows plus the border. The half row must go: with rows of
    // 16, a request for a client of 88 becomes 80.
    HWND lb = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 100, 5 * row_ + row_ / 2 + 2, parent_,
                           static_cast<HMENU>(7), 1, nullptr);
    RECT c{};
    GetClientRect(lb, &c);
    EXPECT_EQ(c.bottom, 5 * row_);
}

TEST_F(ListBox, SetRedrawFalseHoldsAllDrawingUntilTrue) {
    HWND lb = make(0);
    // The first paint has to be finished before counting starts, or it would be mixed up with the
    // one expected later.
    UpdateWindow(parent_);
    // A list box asks its parent for colours when it paints, so counting these requests counts the
    // paints without looking at pixels.
    auto paints = [&]() {
        int n = 0;
        for (const Seen& s : parent_seen()) {
            if (s.message == WM_CTLCOLOR && HIWORD(static_cast<DWORD>(s.lParam)) == CTLCOLOR_LISTBOX) ++n;
        }
        return n;
    };
    int before = paints();
    SendMessage(lb, WM_SETREDRAW, FALSE, 0);
    SendMessage(lb, LB_RESETCONTENT, 0, 0);
    fill(lb, 50);
    SendMessage(lb, LB_SETCURSEL, 40, 0);
    // Even an explicit request to repaint must produce nothing while drawing is held.
    InvalidateRect(lb, nullptr, TRUE);
    UpdateWindow(parent_);
    EXPECT_EQ(paints(), before);
    SendMessage(lb, WM_SETREDRAW, TRUE, 0);
    UpdateWindow(parent_);
    // One paint covers the reset, the fifty additions and the selection together.
    EXPECT_EQ(paints(), before + 1);
    // Holding the drawing does not hold the state: selecting item 40 scrolled the list to 40 - 4 =
    // 36 in the meantime.
    EXPECT_EQ(top(lb), 36);
}

}  // namespace
