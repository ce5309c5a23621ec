// The dialog manager: reading templates (also damaged ones), dialog units to
// pixels, modal loops over a disabled owner, the dialog keyboard (Tab order,
// groups, Enter and Esc, mnemonics), mouse presses on the dialog itself, and
// WM_CTLCOLOR around painting.
#include <algorithm>
#include <string>

#include "test_desktop.h"

namespace {

using namespace win;
using namespace win::test;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogStyle = 0x00C80081;  // caption, system menu, modal frame, DS_ABSALIGN

// A dialog with the control kinds the keyboard has to get right:
//   100 edit (tab stop, group)    101 "&Alpha" check box (tab stop, group)
//   102 "&Beta" check box         103 "&Zeta" check box, disabled
//   -1  "&Delta" label (group)    104 list box (tab stop)
//   105 "&Go" default button (tab stop, group)
//   106 "&Hidden" button, not visible (tab stop)   2 "Cancel" (tab stop)
TemplateBuilder keyboard_dialog() {
    // The order of the items is the tab order the tests count on. WS_GROUP splits them into {100},
    // {101, 102, 103}, {-1, 104} and {105, 106, 2}; the label's id is stored as 0xFFFF.
    TemplateBuilder t(kDialogStyle, 10, 10, 200, 120, "Keys");
    t.item(5, 5, 80, 12, 100, kChild | WS_BORDER | WS_TABSTOP | WS_GROUP, DLGCLASS_EDIT, "")
        .item(5, 20, 80, 12, 101, kChild | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, DLGCLASS_BUTTON, "&Alpha")
        .item(5, 32, 80, 12, 102, kChild | BS_AUTOCHECKBOX, DLGCLASS_BUTTON, "&Beta")
        .item(5, 44, 80, 12, 103, kChild | WS_DISABLED | BS_AUTOCHECKBOX, DLGCLASS_BUTTON, "&Zeta")
        .item(100, 5, 60, 8, 0xFFFF, kChild | WS_GROUP | SS_LEFT, DLGCLASS_STATIC, "&Delta")
        .item(100, 15, 60, 40, 104, kChild | WS_BORDER | WS_TABSTOP | LBS_NOTIFY, DLGCLASS_LISTBOX, "")
        .item(5, 80, 40, 14, 105, kChild | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, DLGCLASS_BUTTON, "&Go")
        .item(50, 80, 40, 14, 106, WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, DLGCLASS_BUTTON, "&Hidden")
        .item(100, 80, 40, 14, IDCANCEL, kChild | WS_TABSTOP | BS_PUSHBUTTON, DLGCLASS_BUTTON, "Cancel");
    return t;
}

// Shared set-up for the dialog tests. Input is queued on the desktop before a dialog starts, the
// modal loop plays it, and on_idle runs once the queue is empty, which is where the results are
// sampled and the dialog ended.
class DialogManager : public LayerTest {
protected:
    // Runs a dialog over a plain owner window, playing the script, and when
    // the script has run dry calls check and ends the dialog.
    int run(const TemplateBuilder& t, std::function<void(HWND)> check = nullptr) {
        HGLOBAL block = t.block();
        desktop.on_idle = [this, check]() {
            // The idle callback may come again before the modal loop has noticed the end, and the
            // check must run just once for each dialog.
            if (ended_) return;
            ended_ = true;
            if (check) check(ActiveWindow());
            // 77 is returned when the dialog lasted until the script was done; a refused template
            // or a dialog destroyed early gives -1 instead.
            finish(77);
        };
        // Reset for each run, since table tests start several dialogs from one fixture and the
        // flag is still set from the last one.
        ended_ = false;
        int r = DialogBoxIndirect(1, block, owner(), Recorder);
        GlobalFree(block);
        return r;
    }
    HWND owner() {
        // Made on first use and then kept, so that all dialogs of one test share the same owner
        // and the class is registered once.
        if (!owner_) {
            WNDCLASS wc{};
            wc.lpfnWndProc = DefWindowProc;
            wc.lpszClassName = "Owner";
            RegisterClass(&wc);
            owner_ = CreateWindow("Owner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 1, nullptr);
            ShowWindow(owner_, SW_SHOWNORMAL);
        }
        return owner_;
    }
    bool ended_ = false;
    HWND owner_ = 0;
};

TEST_F(DialogManager, KeyboardMovesFocusAndSendsCommandsAsWindows3Does) {
    struct Step {
        int vk;          // a key, or 0 for text
        bool shift, alt;
        const char* text;
    };
    // Each case starts a new dialog with the focus on 100. The expected commands hold clicks and
    // ids sent by keys; the focus notifications of the edit and list controls do not appear in
    // them.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int focus;                   // control id with the focus at the end
        std::vector<int> commands;   // WM_COMMAND ids the dialog saw
    } cases[] = {
        {"WM_INITDIALOG returning 1 focuses the first tab stop", {}, 100, {}},
        {"Tab goes to the next tab stop", {{VK_TAB, false, false, nullptr}}, 101, {}},
        {"Tab skips non-tab, disabled and label controls", {{VK_TAB, false, false, nullptr}, {VK_TAB, false, false, nullptr}}, 104, {}},
        {"Tab skips a hidden tab stop",
         {{VK_TAB, false, false, nullptr}, {VK_TAB, false, false, nullptr}, {VK_TAB, false, false, nullptr},
          {VK_TAB, false, false, nullptr}},
         IDCANCEL,
         {}},
        {"Tab wraps to the first",
         {{VK_TAB, false, false, nullptr}, {VK_TAB, false, false, nullptr}, {VK_TAB, false, false, nullptr},
          {VK_TAB, false, false, nullptr}, {VK_TAB, false, false, nullptr}},
         100,
         {}},
        {"Shift+Tab wraps backwards", {{VK_TAB, true, false, nullptr}}, IDCANCEL, {}},
        {"Down moves within the group", {{VK_TAB, false, false, nullptr}, {VK_DOWN, false, false, nullptr}}, 102, {}},
        {"Down wraps in the group past a disabled member",
         {{VK_TAB, false, false, nullptr}, {VK_DOWN, false, false, nullptr}, {VK_DOWN, false, false, nullptr}},
         101,
         {}},
        {"Up wraps backwards in the group", {{VK_TAB, false, false, nullptr}, {VK_UP, false, false, nullptr}}, 102, {}},
        {"Enter in an edit control presses the default button", {{VK_RETURN, false, false, nullptr}}, 100, {105}},
        {"Enter on a push button presses that button", {{VK_TAB, true, false, nullptr}, {VK_RETURN, false, false, nullptr}}, IDCANCEL, {IDCANCEL}},
        {"Esc sends IDCANCEL", {{VK_ESCAPE, false, false, nullptr}}, 100, {IDCANCEL}},
        {"Alt+letter of a label focuses the control after it", {{'D', false, true, nullptr}}, 104, {}},
        {"Alt+letter of a check box focuses and clicks it", {{'B', false, true, nullptr}}, 102, {102}},
        {"Alt+letter of a disabled control does nothing", {{'Z', false, true, nullptr}}, 100, {}},
        {"Alt+letter of a push button presses it", {{'G', false, true, nullptr}}, 105, {105}},
        {"Alt+letter with Shift is the same letter", {{'A', true, true, nullptr}}, 101, {101}},
        {"A letter typed on a button is a mnemonic", {{VK_TAB, false, false, nullptr}, {0, false, false, "g"}}, 105, {101, 105}},
        {"A letter typed in an edit control is text", {{0, false, false, "g"}}, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of messages outlives a dialog, so the commands of the previous case would
        // otherwise be counted again.
        seen().clear();
        for (const Step& s : c.steps) {
            // The keys are only queued here; no dialog exists until run() below.
            if (s.text) desktop.type(s.text);
            else desktop.key(s.vk, s.shift, s.alt);
        }
        // In the "focused push button" case the Tab lands on Cancel; a check
        // box clicked by the letter case is clicked with Space first.
        if (std::string(c.name) == "A letter typed on a button is a mnemonic") {
            // Drops what the table's steps have queued. The new script tabs to check box 101,
            // clicks it with Space and types g, which the check box does not want as text, so it
            // presses 105. That gives the commands 101 and 105.
            desktop.script.clear();
            desktop.key(VK_TAB);
            desktop.key(VK_SPACE);
            desktop.type("g");
        }
        int focus = 0;
        // The focus has to be read inside the callback, while the dialog still exists.
        EXPECT_EQ(run(keyboard_dialog(), [&](HWND) { focus = focused_id(); }), 77);
        EXPECT_EQ(focus, c.focus);
        EXPECT_EQ(commands(), c.commands);
    }
}

TEST_F(DialogManager, AnyCharacterAfterTheAmpersandIsAMnemonic) {
    // The navigator's four scroll buttons: the first character of each
    // caption is its mnemonic, typed with Alt (and Shift where the layout
    // needs it).
    TemplateBuilder t(kDialogStyle, 10, 10, 200, 80, "Scroll");
    // The focus stays in this edit control, and the buttons have no WS_TABSTOP. They are still
    // found, because the mnemonic search asks only whether a button is visible and enabled.
    t.item(5, 5, 80, 12, 100, kChild | WS_BORDER | WS_TABSTOP | WS_GROUP, DLGCLASS_EDIT, "")
        .item(5, 20, 17, 15, 1007, kChild | BS_PUSHBUTTON, DLGCLASS_BUTTON, "&<    <    <")
        .item(25, 20, 17, 15, 1008, kChild | BS_PUSHBUTTON, DLGCLASS_BUTTON, "&>    >    >")
        .item(45, 20, 17, 15, 1009, kChild | BS_PUSHBUTTON, DLGCLASS_BUTTON, "&-    <<    -")
        .item(65, 20, 17, 15, 1010, kChild | BS_PUSHBUTTON, DLGCLASS_BUTTON, "&+    >>    +")
        .item(85, 20, 17, 15, 1011, kChild | BS_PUSHBUTTON, DLGCLASS_BUTTON, "&&Not");
    // The cases give keys, not characters, so the same key can mean two things: 0xBC is '<' with
    // Shift and presses 1007, but a comma without it and presses nothing.
    struct Case {
        const char* name;
        int vk;
        bool shift;
        std::vector<int> commands;
    } cases[] = {
        {"Alt+< (Shift and the comma key)", 0xBC, true, {1007}},
        {"Alt+> (Shift and the period key)", 0xBE, true, {1008}},
        {"Alt+- on the main keys", 0xBD, false, {1009}},
        {"Alt+- on the keypad", VK_SUBTRACT, false, {1009}},
        {"Alt++ (Shift and the equals key)", 0xBB, true, {1010}},
        {"Alt++ on the keypad", VK_ADD, false, {1010}},
        {"Alt+, names nothing", 0xBC, false, {}},
        {"Alt+& of a doubled ampersand names nothing", '7', true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen().clear();
        // The last argument holds Alt down. The letter then arrives as WM_SYSCHAR, for which the
        // dialog does not ask the focused control, so the edit control can't claim it as text.
        desktop.key(c.vk, c.shift, true);
        EXPECT_EQ(run(t), 77);
        EXPECT_EQ(commands(), c.commands);
    }
}

TEST_F(DialogManager, TheFocusedPushButtonShowsAsTheDefault) {
    auto styles = [](HWND dialog) {
        std::vector<DWORD> out;
        // The low four bits of a button's style are its type, and the test compares just those.
        for (int id : {105, IDCANCEL}) out.push_back(GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE) & 0x0F);
        return out;
    };
    std::vector<std::vector<DWORD>> seen_styles;
    int idle = 0;
    // Each idle call means that the previous key has been worked off. The styles are recorded
    // first and the next key is queued after that, so every snapshot belongs to one settled focus
    // position.
    desktop.on_idle = [&]() {
        HWND dialog = ActiveWindow();
        seen_styles.push_back(styles(dialog));
        switch (++idle) {
            case 1: desktop.key(VK_TAB, true); break;  // to Cancel
            case 2: desktop.key(VK_TAB, true); break;  // to the list box
            default: finish(0); break;
        }
    };
    HGLOBAL block = keyboard_dialog().block();
    DialogBoxIndirect(1, block, owner(), Recorder);
    GlobalFree(block);
    // In the first snapshot the edit control has the focus, so the dialog's own default 105 shows
    // as such. Then Cancel has it and takes over the look. One more step back passes the hidden
    // 106 and reaches 105, which is the default again.
    std::vector<std::vector<DWORD>> expected = {
        {BS_DEFPUSHBUTTON, BS_PUSHBUTTON}, {BS_PUSHBUTTON, BS_DEFPUSHBUTTON}, {BS_DEFPUSHBUTTON, BS_PUSHBUTTON}};
    EXPECT_EQ(seen_styles, expected);
}

TEST_F(DialogManager, FocusAndClickNotificationsComeInOrder) {
    // Tab from the edit control to the check box, Space on it, Tab on to the
    // list box, a letter there, Esc.
    desktop.key(VK_TAB);
    desktop.key(VK_SPACE);
    desktop.key(VK_TAB);
    desktop.type("x");
    desktop.key(VK_ESCAPE);
    run(keyboard_dialog());
    std::vector<std::pair<int, WORD>> got;
    // The id is narrowed to a signed 16-bit value, so that a label's 0xFFFF would read as -1. The
    // notification code is in the high word of lParam.
    for (const Seen& s : seen_of(WM_COMMAND)) got.push_back({static_cast<int16_t>(s.wParam), HIWORD(static_cast<DWORD>(s.lParam))});
    // The check box reports its click but no focus changes, and the letter typed in the empty list
    // box selects nothing, so neither adds an entry. Esc only sends IDCANCEL here; the dialog is
    // ended by the idle callback, after which the list box loses the focus.
    std::vector<std::pair<int, WORD>> expected = {
        {100, EN_SETFOCUS},  {100, EN_KILLFOCUS}, {101, BN_CLICKED},
        {104, LBN_SETFOCUS}, {IDCANCEL, BN_CLICKED}, {104, LBN_KILLFOCUS},  // the last as the dialog goes
    };
    EXPECT_EQ(got, expected);
}

TEST_F(DialogManager, EnterFallsBackToIdokAndADisabledDefaultButtonDoesNothing) {
    // There is neither a default button nor a control with id IDOK, so the command is sent with a
    // zero control handle.
    TemplateBuilder plain(kDialogStyle, 0, 0, 100, 60, "Plain");
    plain.item(5, 5, 80, 12, 300, kChild | WS_BORDER | WS_TABSTOP, DLGCLASS_EDIT, "");
    desktop.key(VK_RETURN);
    run(plain);
    EXPECT_EQ(commands(), std::vector<int>{IDOK});

    seen().clear();
    // The disabled button is still recorded as the default when the controls are created. Enter
    // therefore finds 301, sees that it is disabled and stops, without falling back to IDOK.
    TemplateBuilder disabled(kDialogStyle, 0, 0, 100, 60, "Disabled default");
    disabled.item(5, 5, 80, 12, 300, kChild | WS_BORDER | WS_TABSTOP, DLGCLASS_EDIT, "")
        .item(5, 20, 40, 14, 301, kChild | WS_DISABLED | BS_DEFPUSHBUTTON, DLGCLASS_BUTTON, "OK");
    desktop.key(VK_RETURN);
    run(disabled);
    EXPECT_TRUE(commands().empty());

    // A multi-line edit control does not keep Enter from the dialog.
    seen().clear();
    TemplateBuilder multi(kDialogStyle, 0, 0, 100, 60, "Multi");
    multi.item(5, 5, 80, 12, 300, kChild | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL, DLGCLASS_EDIT, "")
        .item(5, 20, 40, 14, 301, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, DLGCLASS_BUTTON, "&Start");
    // The text check below shows both halves: the letters reached the edit control and the Enter
    // after them added no line break.
    desktop.type("ab");
    desktop.key(VK_RETURN);
    char text[16] = {};
    // The text is copied out while the dialog is still there, since its controls are gone once
    // run() returns.
    run(multi, [&](HWND dialog) { GetDlgItemText(dialog, 300, text, sizeof text); });
    EXPECT_EQ(commands(), std::vector<int>{301});
    EXPECT_STREQ(text, "ab");
}

TEST_F(DialogManager, CloseSendsIdcancelAndTheResultIsWhatEndDialogGot) {
    // The handler supplies the answers of the dialog procedure, while Recorder goes on noting the
    // messages. The value 1234 can come only from the EndDialog call here.
    handler() = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_INITDIALOG) return 1;
        if (message == WM_COMMAND && wParam == IDCANCEL) {
            EndDialog(dialog, 1234);
            return 1;
        }
        return 0;
    };
    desktop.close();
    HGLOBAL block = keyboard_dialog().block();
    // With no idle callback nothing else ends the dialog, so the test depends on the close request
    // becoming IDCANCEL and reaching the handler.
    desktop.on_idle = nullptr;
    EXPECT_EQ(DialogBoxIndirect(1, block, owner(), Recorder), 1234);
    EXPECT_EQ(commands(), std::vector<int>{IDCANCEL});
    GlobalFree(block);
}

TEST_F(DialogManager, TheOwnerIsDisabledWhileTheDialogRunsAndActiveAfter) {
    bool owner_enabled = true, dialog_active = false;
    run(keyboard_dialog(), [&](HWND dialog) {
        // Both values are sampled while the modal loop runs, because the owner is enabled and
        // active again by the time run() returns.
        owner_enabled = IsWindowEnabled(owner());
        dialog_active = ActiveWindow() == dialog;
    });
    EXPECT_FALSE(owner_enabled);
    EXPECT_TRUE(dialog_active);
    EXPECT_TRUE(IsWindowEnabled(owner()));
    EXPECT_EQ(ActiveWindow(), owner());
    // The one window left is the owner, which shows that the dialog was destroyed and not merely
    // hidden.
    EXPECT_EQ(TopLevelWindows().size(), 1u);
}

// What the owner and the dialog saw, in order, as the owner's enable state
// changed around a modal dialog.
std::vector<std::string>& enable_log() {
    static std::vector<std::string> log;
    return log;
}

LRESULT EnableLogOwner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) enable_log().push_back(wParam ? "owner enabled" : "owner disabled");
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The expected order follows the modal code: the owner is disabled before WM_INITDIALOG is sent,
// and enabled before DestroyWindow. A dialog ended in WM_INITDIALOG takes the same path, just
// without fetching a message.
TEST_F(DialogManager, TheOwnerIsDisabledOnceBeforeInitDialogAndEnabledOnceBeforeTheDialogGoes) {
    struct Case {
        const char* name;
        bool owner_disabled_before;  // the owner was disabled already
        bool end_in_init;            // EndDialog from WM_INITDIALOG
        std::vector<std::string> log;
    } cases[] = {
        {"a dialog that runs", false, false,
         {"owner disabled", "WM_INITDIALOG", "owner enabled", "WM_DESTROY"}},
        {"a dialog ended in WM_INITDIALOG", false, true,
         {"owner disabled", "WM_INITDIALOG", "owner enabled", "WM_DESTROY"}},
        {"an owner disabled already stays so", true, false, {"WM_INITDIALOG", "WM_DESTROY"}},
    };
    WNDCLASS wc{};
    wc.lpfnWndProc = EnableLogOwner;
    wc.lpszClassName = "EnableLogOwner";
    RegisterClass(&wc);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new owner for each case, so that the enabled state left by one case does not reach the
        // next.
        HWND owner = CreateWindow("EnableLogOwner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 1, nullptr);
        ShowWindow(owner, SW_SHOWNORMAL);
        if (c.owner_disabled_before) EnableWindow(owner, FALSE);
        // Cleared after the owner was shown and perhaps disabled by the test itself, so the log
        // holds only what the dialog caused.
        enable_log().clear();
        const bool end_in_init = c.end_in_init;
        handler() = [end_in_init](HWND dialog, UINT message, WPARAM, LPARAM) -> LRESULT {
            if (message == WM_INITDIALOG) {
                enable_log().push_back("WM_INITDIALOG");
                if (end_in_init) EndDialog(dialog, 5);
                return 1;
            }
            if (message == WM_DESTROY) enable_log().push_back("WM_DESTROY");
            return 0;
        };
        // The same value as the handler passes to EndDialog, so both ways of ending are checked
        // against one expected result.
        desktop.on_idle = []() { finish(5); };
        HGLOBAL block = keyboard_dialog().block();
        EXPECT_EQ(DialogBoxIndirect(1, block, owner, Recorder), 5);
        GlobalFree(block);
        desktop.on_idle = nullptr;
        EXPECT_EQ(enable_log(), c.log);
        // The dialog has to leave the owner as it found it: enabled if it was enabled, and still
        // disabled if the test had disabled it.
        EXPECT_EQ(IsWindowEnabled(owner) != 0, !c.owner_disabled_before);
        DestroyWindow(owner);
    }
}

TEST_F(DialogManager, AClickOnTheDisabledOwnerBringsTheDialogUp) {
    uint32_t owner_id = 0, dialog_id = 0;
    int idle = 0;
    bool active_before = false, dialog_active = false;
    std::vector<uint32_t> raised_by_click;
    desktop.on_idle = [&]() {
        for (auto& w : TopLevelWindows()) {
            if (w.hwnd == owner()) owner_id = w.desktop_id;
            // The window list shows the kind given to CreateDialogWindow, \"dialog\", and not the
            // registered class name #32770.
            if (w.class_name == "dialog") dialog_id = w.desktop_id;
        }
        // The first idle call sets up the click and the second looks at what it did, so the click
        // has passed through the modal loop in between.
        if (++idle == 1) {
            ActivateWindow(owner());  // as if the desktop had raised the owner
            active_before = ActiveWindow() == owner();
            // The activation above may itself have been recorded as a raise, and only the raises
            // caused by the click are of interest.
            desktop.raised.clear();
            desktop.click(10, 10, 1, owner_id);
        } else {
            raised_by_click = desktop.raised;
            dialog_active = ActiveWindow() != owner();
            // Emptied again so that the last check sees only raises made while the dialog closes.
            desktop.raised.clear();
            finish(0);
        }
    };
    HGLOBAL block = keyboard_dialog().block();
    DialogBoxIndirect(1, block, owner(), Recorder);
    GlobalFree(block);
    EXPECT_TRUE(active_before);
    EXPECT_TRUE(dialog_active);
    // Exactly one raise is expected, and it is the dialog's.
    EXPECT_EQ(raised_by_click, std::vector<uint32_t>{dialog_id});
    // The press serves to bring the dialog up and must not also arrive there as a mouse click.
    EXPECT_TRUE(seen_of(WM_LBUTTONDOWN).empty());
    // When the dialog has ended, the owner is active again and has the keyboard.
    EXPECT_EQ(ActiveWindow(), owner());
    ASSERT_FALSE(desktop.raised.empty());
    EXPECT_EQ(desktop.raised.back(), owner_id);
}

TEST_F(DialogManager, DialogUnitsBecomePixelsByTheBaseUnits) {
    EXPECT_EQ(GetDialogBaseUnits(), static_cast<DWORD>(MAKELONG(8, 16)));
    // The About box of the navigator, centred on a 640 x 480 screen, at 60, 63.
    TemplateBuilder about(kDialogStyle, 60, 63, 200, 114, "About");
    // In pixels this is 120, 132 with a size of 160 x 72, so the right edge is at 280 and the
    // bottom at 204.
    about.item(60, 66, 80, 36, IDOK, kChild | WS_GROUP | BS_DEFPUSHBUTTON, DLGCLASS_BUTTON, "&OK");
    WindowInfo info;
    RECT ok{};
    run(about, [&](HWND dialog) {
        // The dialog is expected at the front of the window list, before the owner.
        info = TopLevelWindows().front();
        ok = ChildControls(dialog).at(0).rect;
    });
    EXPECT_EQ(info.class_name, "dialog");
    EXPECT_EQ(info.caption, "About");
    EXPECT_EQ(info.rect.left, 120);
    EXPECT_EQ(info.rect.top, 126);
    EXPECT_EQ(info.rect.right - info.rect.left, 400);
    EXPECT_EQ(info.rect.bottom - info.rect.top, 228);
    // A control's position counts from the dialog and not from the screen: the dialog also starts
    // at 120, so a screen position would have been 240.
    EXPECT_EQ(ok.left, 120);
    EXPECT_EQ(ok.top, 132);
    EXPECT_EQ(ok.right, 280);
    EXPECT_EQ(ok.bottom, 204);
}

TEST_F(DialogManager, WithoutAbsAlignThePositionIsFromTheOwner) {
    MoveWindow(owner(), 30, 40, 300, 200, TRUE);
    // This style is kDialogStyle without its lowest bit, DS_ABSALIGN. The offset of 10 units
    // becomes 20 pixels, added to the owner's corner at 30, 40.
    TemplateBuilder t(0x00C80080, 10, 10, 50, 20, "Relative");
    RECT r{};
    run(t, [&](HWND dialog) { GetWindowRect(dialog, &r); });
    EXPECT_EQ(r.left, 30 + 20);
    EXPECT_EQ(r.top, 40 + 20);
}

TEST_F(DialogManager, DamagedTemplatesAreRefused) {
    std::vector<BYTE> good = keyboard_dialog().bytes();
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    };
    std::vector<Case> cases;
    // The lengths cover an empty block, cuts within the fixed header and the strings, and cuts
    // further on. The last one lacks a single byte, so even the final field must be checked
    // against the size.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{4}, size_t{12}, size_t{15}, size_t{20}, good.size() / 2, good.size() - 1}) {
        cases.push_back({"cut short", std::vector<BYTE>(good.begin(), good.begin() + static_cast<long>(cut))});
    }
    std::vector<BYTE> no_nul(20, 'x');
    // With an item count of 0 the unfinished strings are the one thing left that can make the
    // parser refuse the block.
    no_nul[4] = 0;  // no items; menu, class and caption never end
    cases.push_back({"a string without its NUL", no_nul});
    std::vector<BYTE> bad_class = TemplateBuilder(kDialogStyle, 0, 0, 10, 10, "c").item(0, 0, 5, 5, 1, kChild, 0x86, "x").bytes();
    cases.push_back({"class byte 0x86", bad_class});
    // This template is well formed, so the parser may accept it. The refusal comes later, when
    // CreateWindow fails for the item and the half-built dialog is destroyed.
    std::vector<BYTE> unknown = TemplateBuilder(kDialogStyle, 0, 0, 10, 10, "c").item(0, 0, 5, 5, 1, kChild, 'Q', "x").bytes();
    cases.push_back({"an unknown class name", unknown});
    std::vector<BYTE> many = good;
    many[4] = 200;  // more items than there are
    cases.push_back({"more items than bytes", many});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTemplate t;
        if (c.name != std::string("an unknown class name")) {
            EXPECT_FALSE(ParseDialogTemplate(c.bytes.data(), c.bytes.size(), t));
        }
        // An empty template still asks for one byte, so that the block can be locked like the
        // others; the zero handle for that case is put in below.
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::max<DWORD>(1, static_cast<DWORD>(c.bytes.size())));
        auto* p = static_cast<BYTE*>(GlobalLock(block));
        std::copy(c.bytes.begin(), c.bytes.end(), p);
        GlobalUnlock(block);
        if (c.bytes.empty()) {
            GlobalFree(block);
            // A zero handle stands for the empty template, which also tests the path where there
            // is nothing to lock.
            block = 0;
        }
        EXPECT_EQ(DialogBoxIndirect(1, block, owner(), Recorder), -1);
        if (block) GlobalFree(block);
        EXPECT_EQ(TopLevelWindows().size(), 1u);  // nothing left behind
        // The items are created before the owner is disabled, so a refused template must leave the
        // owner able to take input.
        EXPECT_TRUE(IsWindowEnabled(owner()));
    }
}

TEST_F(DialogManager, AHugeDialogIsKeptToASurfaceThatFits) {
    // These are the extremes of the template's 16-bit fields. Doubled to pixels they still fit an
    // int: 32767 units become 65534 pixels, far beyond the 4096 checked below.
    TemplateBuilder t(kDialogStyle, -32768, 32767, 32767, 32767, "Huge");
    t.item(32767, 32767, 32767, 32767, 1, kChild | WS_BORDER | LBS_NOTIFY, DLGCLASS_LISTBOX, "");
    RECT r{};
    // The 77 shows that the dialog really ran at its reduced size and was not refused.
    EXPECT_EQ(run(t, [&](HWND dialog) { GetWindowRect(dialog, &r); }), 77);
    EXPECT_LE(r.right - r.left, 4096);
    EXPECT_LE(r.bottom - r.top, 4096);
}

TEST_F(DialogManager, ADialogStoredDisabledStillTakesInput) {
    // A modal dialog disables its owner, so one that was disabled itself would leave no window to
    // take the Esc that ends it. DialogBoxIndirect takes WS_DISABLED off for this reason.
    TemplateBuilder t(kDialogStyle | WS_DISABLED, 0, 0, 100, 50, "Disabled");
    t.item(5, 5, 40, 14, IDCANCEL, kChild | WS_TABSTOP | BS_PUSHBUTTON, DLGCLASS_BUTTON, "Cancel");
    handler() = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_COMMAND && wParam == IDCANCEL) EndDialog(dialog, 3);
        return message == WM_INITDIALOG ? 1 : 0;
    };
    desktop.key(VK_ESCAPE);
    HGLOBAL block = t.block();
    // The 3 comes from the handler's answer to IDCANCEL, so it proves that the key got through.
    EXPECT_EQ(DialogBoxIndirect(1, block, owner(), Recorder), 3);
    GlobalFree(block);
}

TEST_F(DialogManager, TemplateFieldsAreReadAsStored) {
    // DS_SETFONT tells the parser that a point size and a face name follow the caption; without
    // the flag those bytes would be read as items.
    TemplateBuilder t(kDialogStyle | DS_SETFONT, 1, 2, 3, 4, "Caption");
    t.font(8, "Helv").item(-5, 6, 7, 8, 0xFFFF, kChild | SS_ICON, DLGCLASS_STATIC, "ZEPKO___");
    std::vector<BYTE> bytes = t.bytes();
    DialogTemplate out;
    ASSERT_TRUE(ParseDialogTemplate(bytes.data(), bytes.size(), out));
    EXPECT_EQ(out.style, kDialogStyle | DS_SETFONT);
    EXPECT_EQ(out.x, 1);
    EXPECT_EQ(out.cy, 4);
    EXPECT_EQ(out.caption, "Caption");
    EXPECT_EQ(out.point_size, 8);
    EXPECT_EQ(out.face, "Helv");
    ASSERT_EQ(out.items.size(), 1u);
    // Positions are signed, while the id below stays the unsigned 0xFFFF and is not turned into
    // -1.
    EXPECT_EQ(out.items[0].x, -5);
    EXPECT_EQ(out.items[0].id, 0xFFFF);
    EXPECT_EQ(out.items[0].class_name, "static");
    EXPECT_EQ(out.items[0].text, "ZEPKO___");
}

TEST_F(DialogManager, MousePressesOnTheDialogItselfReachItsProcedure) {
    // Left at a free spot, middle on a label (labels let the mouse through),
    // right on the list box (which takes it).
    desktop.click(300, 10, 1);
    // The label covers 200 to 320 across and 10 to 26 down in pixels, so this press is on it. The
    // list box covers 200 to 320 and 30 to 110, which takes in the next press at 210, 50.
    desktop.click(205, 12, 2);
    desktop.click(210, 50, 3);
    run(keyboard_dialog());
    auto left = seen_of(WM_LBUTTONDOWN), middle = seen_of(WM_MBUTTONDOWN), right = seen_of(WM_RBUTTONDOWN);
    ASSERT_EQ(left.size(), 1u);
    // The position comes in the dialog's client coordinates, x in the low word and y in the high
    // word.
    EXPECT_EQ(LOWORD(static_cast<DWORD>(left[0].lParam)), 300);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(left[0].lParam)), 10);
    EXPECT_EQ(middle.size(), 1u);
    EXPECT_TRUE(right.empty());
}

TEST_F(DialogManager, NestedDialogsRunOverEachOtherAndTheLowerOneKeepsPainting) {
    TemplateBuilder inner(kDialogStyle, 20, 20, 60, 40, "Inner");
    inner.item(5, 5, 40, 14, IDOK, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, DLGCLASS_BUTTON, "OK");
    HGLOBAL inner_block = inner.block();
    int inner_result = 0, idle = 0;
    bool outer_disabled = false;
    size_t outer_paints_during_inner = 0;
    HWND outer_dialog = 0;
    // One handler serves both dialogs and tells them apart by the command: 105 comes from the
    // outer one, IDOK from the inner one and IDCANCEL from the outer one again. Their results are
    // 5 and 9.
    handler() = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
        if (message == WM_INITDIALOG) return 1;
        if (message == WM_COMMAND && wParam == 105) {
            outer_dialog = dialog;
            // Set just before the inner dialog starts, so the callback runs in the inner modal
            // loop. It refers to locals of the test, which outlive both dialogs.
            desktop.on_idle = [&]() {
                if (++idle == 1) {
                    outer_disabled = !IsWindowEnabled(outer_dialog);
                    InvalidateRect(outer_dialog, nullptr, TRUE);  // the lower dialog must paint again
                } else if (idle == 2) {
                    desktop.key(VK_RETURN);  // OK of the inner dialog
                }
            };
            size_t before = seen_of(WM_CTLCOLOR).size();
            // This call runs a whole second modal loop inside the outer dialog's WM_COMMAND, and
            // the outer loop goes on only after it returns.
            inner_result = DialogBoxIndirect(1, inner_block, dialog, Recorder);
            outer_paints_during_inner = seen_of(WM_CTLCOLOR).size() - before;
            // Posted and not sent, so that the outer loop fetches it after this handler has
            // returned and IsDialogMessage turns it into IDCANCEL.
            PostMessage(dialog, WM_KEYDOWN, VK_ESCAPE, 1);  // then the outer one ends
            return 1;
        }
        if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
            EndDialog(dialog, wParam == IDOK ? 5 : 9);
            return 1;
        }
        return 0;
    };
    desktop.key(VK_RETURN);  // presses "&Go" (105), which opens the inner dialog
    HGLOBAL outer_block = keyboard_dialog().block();
    int outer = DialogBoxIndirect(1, outer_block, owner(), Recorder);
    EXPECT_EQ(inner_result, 5);
    EXPECT_EQ(outer, 9);
    EXPECT_TRUE(outer_disabled);
    EXPECT_GT(outer_paints_during_inner, 0u);
    GlobalFree(inner_block);
    GlobalFree(outer_block);
}

TEST_F(DialogManager, CtlColorIsAskedOfTheParentBeforeEachControlPaints) {
    TemplateBuilder t(kDialogStyle, 0, 0, 150, 80, "Colours");
    t.item(5, 5, 60, 8, 0xFFFF, kChild | SS_LEFT, DLGCLASS_STATIC, "&Label")
        .item(5, 15, 60, 12, 10, kChild | WS_BORDER | WS_TABSTOP, DLGCLASS_EDIT, "text")
        .item(5, 30, 60, 30, 11, kChild | WS_BORDER | WS_TABSTOP, DLGCLASS_LISTBOX, "")
        .item(70, 5, 40, 14, 12, kChild | WS_TABSTOP | BS_PUSHBUTTON, DLGCLASS_BUTTON, "&Push");
    // Three different colours, so that each pixel read below tells which brush was used there.
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    handler() = [=](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_INITDIALOG) return 0;  // no focus: the edit's text is not shown selected
        if (message == WM_CTLCOLOR) {
            SetTextColor(static_cast<HDC>(wParam), RGB(0, 0, 255));
            switch (HIWORD(static_cast<DWORD>(lParam))) {
                case CTLCOLOR_DLG: return red;
                case CTLCOLOR_EDIT: return green;
                case CTLCOLOR_LISTBOX: return grey;
                default: return 0;  // the system's colours
            }
        }
        return 0;
    };
    std::vector<uint32_t> pixels;
    // The pixels are copied at idle time, when painting is done and the dialog's surface still
    // exists.
    run(t, [&](HWND) { pixels = desktop.windows[desktop.active_id()].pixels; });
    std::vector<WORD> types;
    for (const Seen& s : seen_of(WM_CTLCOLOR)) types.push_back(HIWORD(static_cast<DWORD>(s.lParam)));
    // The dialog's background first, then each control in template order.
    std::vector<WORD> expected = {CTLCOLOR_DLG, CTLCOLOR_STATIC, CTLCOLOR_EDIT, CTLCOLOR_LISTBOX, CTLCOLOR_BTN};
    // Further paint rounds may follow the first, so more than five entries are allowed and just
    // the first five are compared. The size is asserted first because the range below would
    // otherwise run past the end.
    ASSERT_GE(types.size(), expected.size());
    EXPECT_EQ(std::vector<WORD>(types.begin(), types.begin() + 5), expected);
    // Each brush was used for its part: the dialog at (290, 150), the edit
    // control's inside at (100, 35), the list box's at (100, 100); the
    // label took the system's white.
    ASSERT_EQ(pixels.size(), 300u * 160u);
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * 300 + x]; };
    // RGB() keeps red in its lowest byte, while the surface has it in the highest of the three, so
    // RGB(255, 0, 0) reads back as 0xFF0000.
    EXPECT_EQ(at(290, 150), 0xFF0000u);
    EXPECT_EQ(at(100, 35), 0x00FF00u);
    EXPECT_EQ(at(100, 100), 0x808080u);
    EXPECT_EQ(at(100, 11), 0xFFFFFFu);
    bool blue_text = false;
    // The edit control covers 10 to 130 across and 30 to 54 down, and the scan stays within it.
    // One pure blue pixel is enough, as the exact shape of the letters does not matter here.
    for (int x = 12; x < 130; ++x) {
        for (int y = 31; y < 54; ++y) blue_text = blue_text || at(x, y) == 0x0000FFu;
    }
    EXPECT_TRUE(blue_text);  // the edit's text in the colour its parent chose
    // The brushes are deleted after run() has returned, since the handler hands them out for as
    // long as the dialog paints.
    DeleteObject(red);
    DeleteObject(green);
    DeleteObject(grey);
}

}  // namespace
