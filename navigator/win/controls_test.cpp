// Buttons, check boxes and edit controls: what a click or a key does to
// their state, and what the parent is told.
#include <cstring>
#include <string>

#include "test_desktop.h"

namespace {

using namespace win;
using namespace win::test;

// Drives real controls inside a parent window by sending them messages, then compares their text,
// check, selection and notifications with tables of expected values. ParentProc is a plain
// function without access to the fixture, so it records each WM_COMMAND in the static list
// returned here. The fixture empties the list before a test, and told turns it into pairs of
// control id and notification code. In several tables the cases build on one another, so their
// order is part of the test.
std::vector<Seen>& parent_seen() {
    static std::vector<Seen> s;
    return s;
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) parent_seen().push_back({message, wParam, lParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Controls : public LayerTest {
public:
    // The base SetUp comes first, since registering a class and creating windows need the layer
    // running. The list is cleared because it outlives the fixture.
    void SetUp() override {
        LayerTest::SetUp();
        parent_seen().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "Parent";
        RegisterClass(&wc);
        parent_ = CreateWindow("Parent", "parent", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, 0, 0, 1, nullptr);
        ShowWindow(parent_, SW_SHOWNORMAL);
    }
    // For a child window the menu argument carries the control id. The fixed size of 100 x 24 is
    // what makes (5, 5) a point inside and x = 500 a point outside in the click cases.
    HWND make(const char* cls, DWORD style, const char* text, int id) {
        return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 100, 24, parent_, static_cast<HMENU>(id), 1,
                            nullptr);
    }
    // Casting to WORD keeps a negative coordinate out of the other half of lParam: -3 travels as
    // 0xFFFD.
    void mouse(HWND w, UINT message, int x, int y) { SendMessage(w, message, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y))); }
    // For a control's WM_COMMAND, wParam is the id and the high word of lParam is the code.
    std::vector<std::pair<int, WORD>> told() {
        std::vector<std::pair<int, WORD>> out;
        for (const Seen& s : parent_seen()) out.push_back({static_cast<int>(s.wParam), HIWORD(static_cast<DWORD>(s.lParam))});
        return out;
    }
    std::string text(HWND w) {
        char buf[256];
        GetWindowText(w, buf, sizeof buf);
        return buf;
    }
    HWND parent_ = 0;
};

TEST_F(Controls, AButtonClicksOnAReleaseInsideIt) {
    using Clicks = std::vector<std::pair<int, WORD>>;
    // The told lists are exact, so an extra click fails a case as surely as a missing one.
    struct Case {
        const char* what;
        std::function<void(Controls*, HWND)> act;
        Clicks told;
    } cases[] = {
        {"press and release inside", [](Controls* t, HWND b) { t->mouse(b, WM_LBUTTONDOWN, 5, 5); t->mouse(b, WM_LBUTTONUP, 5, 5); }, {{300, BN_CLICKED}}},
        {"release outside", [](Controls* t, HWND b) { t->mouse(b, WM_LBUTTONDOWN, 5, 5); t->mouse(b, WM_MOUSEMOVE, 500, 5); t->mouse(b, WM_LBUTTONUP, 500, 5); }, {}},
        {"out and back in", [](Controls* t, HWND b) { t->mouse(b, WM_LBUTTONDOWN, 5, 5); t->mouse(b, WM_MOUSEMOVE, -3, 5); t->mouse(b, WM_LBUTTONUP, 6, 6); }, {{300, BN_CLICKED}}},
        {"a release without a press", [](Controls* t, HWND b) { t->mouse(b, WM_LBUTTONUP, 5, 5); }, {}},
        {"the space bar", [](Controls*, HWND b) { SendMessage(b, WM_KEYDOWN, VK_SPACE, 0); SendMessage(b, WM_KEYUP, VK_SPACE, 0); }, {{300, BN_CLICKED}}},
        {"space let go after the focus moved", [](Controls*, HWND b) { SendMessage(b, WM_KEYDOWN, VK_SPACE, 0); SetFocus(0); SendMessage(b, WM_KEYUP, VK_SPACE, 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parent_seen().clear();
        HWND b = make("button", BS_PUSHBUTTON | WS_TABSTOP, "&Push", 300);
        // The button needs the focus first: in the last case SetFocus(0) must take it away, which
        // makes the button forget the held space bar.
        SetFocus(b);
        c.act(this, b);
        EXPECT_EQ(told(), c.told);
        // However the press ended, the mouse must be free again, or later input would keep going
        // to this button.
        EXPECT_EQ(MouseCapture(), 0);
        DestroyWindow(b);
    }
}

TEST_F(Controls, CheckBoxesKeepTheirState) {
    HWND autobox = make("button", BS_AUTOCHECKBOX, "  Allow &Wildcards", 2001);
    HWND plain = make("button", BS_CHECKBOX, "Plain", 2002);
    HWND push = make("button", BS_PUSHBUTTON, "Push", 2003);
    // The boxes are shared by the whole table, and notified is the running total: two clicks on
    // the automatic box give 2, BM_SETCHECK leaves it there, and the click on the plain box makes
    // it 3.
    struct Case {
        const char* what;
        HWND box;
        std::function<void()> act;
        LRESULT check;
        size_t notified;
    } cases[] = {
        {"starts unchecked", autobox, [] {}, 0, 0},
        {"a click checks an auto check box", autobox, [&] { ClickButton(autobox); }, 1, 1},
        {"a second click unchecks it", autobox, [&] { ClickButton(autobox); }, 0, 2},
        {"BM_SETCHECK sets it without a notification", autobox, [&] { SendMessage(autobox, BM_SETCHECK, 1, 0); }, 1, 2},
        {"BM_SETCHECK 0 clears it", autobox, [&] { SendMessage(autobox, BM_SETCHECK, 0, 0); }, 0, 2},
        {"a plain check box is told, not toggled", plain, [&] { ClickButton(plain); }, 0, 3},
        {"but takes BM_SETCHECK", plain, [&] { SendMessage(plain, BM_SETCHECK, 1, 0); }, 1, 3},
        {"a push button has no check", push, [&] { SendMessage(push, BM_SETCHECK, 1, 0); }, 0, 3},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(SendMessage(c.box, BM_GETCHECK, 0, 0), c.check) << c.what;
        EXPECT_EQ(parent_seen().size(), c.notified) << c.what;
    }
    // The drivers read the same state.
    bool found = false;
    // Box 2002 was left checked by the BM_SETCHECK step above, and ChildControls must report that
    // too.
    for (const ControlInfo& ci : ChildControls(parent_)) {
        if (ci.id == 2002) {
            found = true;
            EXPECT_TRUE(ci.checked);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(Controls, EditingKeysChangeTextAndCaret) {
    // A step either types its string as WM_CHAR messages or, when typed is null, sends vk as one
    // WM_KEYDOWN. Text and selection are checked after the step, starting from what the step
    // before left.
    struct Step {
        int vk;           // a key, or 0
        const char* typed;
        const char* text;
        // Equal halves mean a bare caret: after "hello" both are 5.
        DWORD selection;  // MAKELONG(start, end) after the step
    };
    // In the multi-line case "a\rb" is stored as four bytes, a CR LF b. Left moves the caret from
    // 4 to 3, the start of the second line; Backspace there removes CR and LF together and leaves
    // the caret at 1. Keys pressed at either end of the text must change nothing.
    struct Case {
        const char* what;
        DWORD style;
        std::vector<Step> steps;
    } cases[] = {
        {"typing and deleting",
         0,
         {{0, "hello", "hello", MAKELONG(5, 5)},
          {0, "\b", "hell", MAKELONG(4, 4)},
          {VK_HOME, nullptr, "hell", MAKELONG(0, 0)},
          {VK_DELETE, nullptr, "ell", MAKELONG(0, 0)},
          {VK_END, nullptr, "ell", MAKELONG(3, 3)},
          {VK_LEFT, nullptr, "ell", MAKELONG(2, 2)},
          {0, "X", "elXl", MAKELONG(3, 3)},
          {VK_RIGHT, nullptr, "elXl", MAKELONG(4, 4)},
          {VK_RIGHT, nullptr, "elXl", MAKELONG(4, 4)},
          {VK_DELETE, nullptr, "elXl", MAKELONG(4, 4)},
          {VK_HOME, nullptr, "elXl", MAKELONG(0, 0)},
          {0, "\b", "elXl", MAKELONG(0, 0)}}},
        {"control characters are not text", 0, {{0, "a\x01\x1b\rb", "ab", MAKELONG(2, 2)}}},
        {"upper case style", ES_UPPERCASE, {{0, "abC1", "ABC1", MAKELONG(4, 4)}}},
        {"multi-line: Enter breaks the line with CR LF, Backspace takes both",
         ES_MULTILINE,
         {{0, "a\rb", "a\r\nb", MAKELONG(4, 4)},
          {VK_LEFT, nullptr, "a\r\nb", MAKELONG(3, 3)},
          {0, "\b", "ab", MAKELONG(1, 1)},
          {0, "\r", "a\r\nb", MAKELONG(3, 3)},
          {VK_UP, nullptr, "a\r\nb", MAKELONG(0, 0)},
          {VK_DOWN, nullptr, "a\r\nb", MAKELONG(3, 3)},
          {VK_END, nullptr, "a\r\nb", MAKELONG(4, 4)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND e = make("edit", WS_BORDER | c.style, "", 400);
        SetFocus(e);
        for (const Step& s : c.steps) {
            if (s.typed) {
                // Going through unsigned char keeps a byte from 0x80 up from being sign-extended
                // in wParam.
                for (const char* p = s.typed; *p; ++p) SendMessage(e, WM_CHAR, static_cast<unsigned char>(*p), 0);
            } else {
                SendMessage(e, WM_KEYDOWN, static_cast<WPARAM>(s.vk), 0);
            }
            EXPECT_EQ(text(e), s.text);
            EXPECT_EQ(static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0)), s.selection) << text(e);
        }
        DestroyWindow(e);
    }
}

TEST_F(Controls, SelectionLimitAndNotifications) {
    HWND e = make("edit", WS_BORDER, "", 400);
    SetFocus(e);
    SetWindowText(e, "pattern");
    EXPECT_EQ(SendMessage(e, EM_GETSEL, 0, 0), MAKELONG(0, 0));
    // An end of 0xFFFF reaches past the text and is cut to its length, 7.
    SendMessage(e, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    EXPECT_EQ(SendMessage(e, EM_GETSEL, 0, 0), MAKELONG(0, 7));
    SendMessage(e, WM_CHAR, 'z', 0);  // typing replaces the selection
    EXPECT_EQ(text(e), "z");
    // The limit covers the whole text, not what is typed from now on: "z" is already there, so a
    // and b fit and c is refused.
    SendMessage(e, EM_LIMITTEXT, 3, 0);
    for (char c : std::string("abcd")) SendMessage(e, WM_CHAR, static_cast<WPARAM>(c), 0);
    EXPECT_EQ(text(e), "zab");
    int changes = 0;
    // Other codes in the list add 0. The total of 3 also means that SetWindowText above sent no
    // EN_CHANGE.
    for (auto& [id, code] : told()) changes += code == EN_CHANGE;
    EXPECT_EQ(changes, 3);  // z, a, b: the refused c and d changed nothing
}

// A click at x = 3 serves as a probe: the caret it sets tells which character stands at the left
// edge. Thirty letters do not fit in 60 pixels, so after typing that index must be above 20, and
// after Home it must be 0.
TEST_F(Controls, AMultiLineEditWithoutWrappingScrollsSidewaysToTheCaret) {
    HWND e = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL, 10, 10, 60, 24,
                          parent_, static_cast<HMENU>(600), 1, nullptr);
    SetFocus(e);
    for (int i = 0; i < 30; ++i) SendMessage(e, WM_CHAR, 'a' + i % 26, 0);
    UpdateWindow(parent_);
    mouse(e, WM_LBUTTONDOWN, 3, 5);
    mouse(e, WM_LBUTTONUP, 3, 5);
    // The left edge now shows the end of the text, not its start.
    EXPECT_GT(LOWORD(static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0))), 20);
    SendMessage(e, WM_KEYDOWN, VK_HOME, 0);
    UpdateWindow(parent_);
    mouse(e, WM_LBUTTONDOWN, 3, 5);
    mouse(e, WM_LBUTTONUP, 3, 5);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0))), 0);
}

TEST_F(Controls, GetDlgItemTextKeepsToItsRoom) {
    HWND e = make("edit", WS_BORDER, "abcdef", 500);
    (void)e;
    // The room includes the terminating zero: 7 holds all of "abcdef", 6 cuts it to "abcde" and
    // returns 5, and 1 leaves just the terminator.
    struct Case {
        int room;
        const char* text;
        int result;
    } cases[] = {{33, "abcdef", 6}, {7, "abcdef", 6}, {6, "abcde", 5}, {4, "abc", 3}, {1, "", 0}};
    for (const Case& c : cases) {
        char buf[40];
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(GetDlgItemText(parent_, 500, buf, c.room), c.result) << c.room;
        EXPECT_STREQ(buf, c.text) << c.room;
        // The largest room, 33, still indexes inside the 40 bytes, so this reads a filler byte
        // that the call had no right to touch.
        EXPECT_EQ(buf[c.room], '#') << "wrote past the room of " << c.room;
    }
    char untouched[4] = "xyz";
    // With no room even the terminator may not be written, so the buffer keeps its contents.
    EXPECT_EQ(GetDlgItemText(parent_, 500, untouched, 0), 0);
    EXPECT_STREQ(untouched, "xyz");
    char none[8] = "xyz";
    // A control that does not exist returns 0 too, but here there is room and the buffer is
    // emptied, so a caller does not read stale text.
    EXPECT_EQ(GetDlgItemText(parent_, 999, none, sizeof none), 0);
    EXPECT_STREQ(none, "");
}

TEST_F(Controls, LabelsAndIconsPaintWithoutAProgramIcon) {
    // No icon of this name is supplied, so painting has to cope with a failed lookup.
    HWND icon = make("static", SS_ICON, "NOSUCHICON", 0xFFFF);
    HWND frame = make("static", SS_BLACKFRAME, "", 0xFFFF);
    HWND label = make("static", SS_LEFT, "&Category", 0xFFFF);
    UpdateWindow(parent_);
    EXPECT_TRUE(IsWindow(icon) && IsWindow(frame) && IsWindow(label));
    EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(MnemonicOf("&Category"), 'c');
    // A doubled ampersand stands for the character itself and gives no mnemonic. The others come
    // back in lower case, 'c' for "&Category".
    EXPECT_EQ(MnemonicOf("a&&b"), 0);
    EXPECT_EQ(MnemonicOf("E&xit"), 'x');
    int under;
    EXPECT_EQ(StripMnemonic("E&xit", under), "Exit");
    // The position counts in the stripped text: in "Exit" the x is at index 1.
    EXPECT_EQ(under, 1);
}

}  // namespace
