// MessageBox: its buttons and answers for each type, Esc and Close, the
// default button, its place over a disabled owner; MessageBeep and the cursor.
#include "test_desktop.h"

namespace {

using namespace win;
using namespace win::test;

class MessageBoxes : public LayerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since registering a class and creating a window need the
        // layer running.
        LayerTest::SetUp();
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "Owner";
        RegisterClass(&wc);
        owner_ = CreateWindow("Owner", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, 0, 0, 1, nullptr);
        ShowWindow(owner_, SW_SHOWNORMAL);
    }
    HWND owner_ = 0;
};

TEST_F(MessageBoxes, EachTypeAnswersWithTheButtonChosen) {
    enum Act { enter, escape, close, letter_n, alt_y, letter_r, tab_enter, click_second };
    struct Case {
        const char* what;
        UINT type;
        // Acts before the last must leave the box open: MB_YESNO has no cancel answer, so escape
        // and close are swallowed and only letter_n ends it with IDNO.
        std::vector<Act> acts;  // played one at a time while the box is up
        int result;
        // Labels in creation order, with the mnemonic's ampersand kept as it was passed to
        // CreateWindow.
        std::vector<std::string> buttons;
    } cases[] = {
        {"OK: Enter", MB_OK, {enter}, IDOK, {"OK"}},
        {"OK: Esc gives IDOK", MB_OK, {escape}, IDOK, {"OK"}},
        {"OK Cancel: Esc", MB_OKCANCEL | MB_ICONQUESTION, {escape}, IDCANCEL, {"OK", "Cancel"}},
        {"OK Cancel: Close", MB_OKCANCEL, {close}, IDCANCEL, {"OK", "Cancel"}},
        {"OK Cancel: Enter on the first", MB_OKCANCEL, {enter}, IDOK, {"OK", "Cancel"}},
        {"OK Cancel: second default", MB_OKCANCEL | MB_DEFBUTTON2, {enter}, IDCANCEL, {"OK", "Cancel"}},
        {"OK Cancel: Tab then Enter", MB_OKCANCEL, {tab_enter}, IDCANCEL, {"OK", "Cancel"}},
        {"OK Cancel: a click on Cancel", MB_OKCANCEL, {click_second}, IDCANCEL, {"OK", "Cancel"}},
        {"Yes No: Esc does nothing, then N", MB_YESNO, {escape, close, letter_n}, IDNO, {"&Yes", "&No"}},
        {"Yes No: Alt+Y", MB_YESNO | MB_ICONEXCLAMATION, {alt_y}, IDYES, {"&Yes", "&No"}},
        {"Yes No Cancel: Close", MB_YESNOCANCEL, {close}, IDCANCEL, {"&Yes", "&No", "Cancel"}},
        {"Abort Retry Ignore: R", MB_ABORTRETRYIGNORE | MB_ICONHAND, {letter_r}, IDRETRY, {"&Abort", "&Retry", "&Ignore"}},
        {"Retry Cancel: Esc", MB_RETRYCANCEL, {escape}, IDCANCEL, {"&Retry", "Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Number of acts already played; 0 marks the hook's first call in this case.
        size_t next = 0;
        std::vector<std::string> buttons;
        bool owner_disabled = false, still_up = true;
        std::string kind, caption;
        desktop.on_idle = [&]() {
            HWND box = ActiveWindow();
            // The snapshot is taken once, before any input. Taken on each call, it would append
            // the buttons again, and the Yes No case with its three acts would no longer match its
            // two labels.
            if (next == 0) {
                owner_disabled = !IsWindowEnabled(owner_);
                for (auto& w : TopLevelWindows()) {
                    if (w.hwnd == box) {
                        kind = w.class_name;
                        caption = w.caption;
                    }
                }
                for (auto& ci : ChildControls(box)) {
                    if (ci.class_name == "button") buttons.push_back(ci.text);
                }
            } else {
                // Getting here means an earlier act was already fed, so the box must have survived
                // it. Once false, the flag stays false for the rest of the case.
                still_up = still_up && IsWindow(box) && TopLevelWindows().front().class_name == "messagebox";
            }
            // Keeps the index below within acts when the hook runs again after the last one.
            if (next >= c.acts.size()) return;
            switch (c.acts[next++]) {
                case enter: desktop.key(VK_RETURN); break;
                case escape: desktop.key(VK_ESCAPE); break;
                case close: desktop.close(); break;
                case letter_n: desktop.type("n"); break;
                case alt_y: desktop.key('Y', false, true); break;
                case letter_r: desktop.type("r"); break;
                // Focus starts on the default button, OK, so Tab moves it to Cancel and Enter
                // presses that one. Both keys count as a single act.
                case tab_enter:
                    desktop.key(VK_TAB);
                    desktop.key(VK_RETURN);
                    break;
                case click_second: {
                    for (auto& ci : ChildControls(box)) {
                        // The button is found by its id, not its position, so this act suits only
                        // boxes with a Cancel button. Three pixels in from the corner is inside
                        // its rectangle.
                        if (ci.id == IDCANCEL) desktop.click(ci.rect.left + 3, ci.rect.top + 3);
                    }
                    break;
                }
            }
        };
        int r = MessageBox(owner_, "Seems like you wanna exit?!", "ZEPKO V1.00", c.type);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(buttons, c.buttons);
        // It starts as false, so this also fails if the hook never ran.
        EXPECT_TRUE(owner_disabled);
        EXPECT_TRUE(still_up);
        EXPECT_EQ(kind, "messagebox");
        EXPECT_EQ(caption, "ZEPKO V1.00");
        // The box must be gone and the owner enabled and active again, which is also the state the
        // next case starts from.
        EXPECT_TRUE(IsWindowEnabled(owner_));
        EXPECT_EQ(TopLevelWindows().size(), 1u);
        EXPECT_EQ(ActiveWindow(), owner_);
    }
}

TEST_F(MessageBoxes, TheIconsShowAsWindows31ShowedThem) {
    // Each box's icon read back from what the desktop was shown, and told
    // apart by its shape and colours: the stop sign an octagon (a straight
    // top edge) in red with white letters, the others discs.
    struct Case {
        UINT type;
        WORD id;
        bool octagon;
        uint32_t face, sign;  // the colour that fills it, and that of the sign on it
    } cases[] = {
        {MB_ICONHAND, 32513, true, 0xFF0000, 0xFFFFFF},
        {MB_ICONQUESTION, 32514, false, 0x008000, 0xFFFFFF},
        {MB_ICONEXCLAMATION, 32515, false, 0xFFFF00, 0x000000},
        {MB_ICONASTERISK, 32516, false, 0x0000FF, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<uint32_t> icon;
        desktop.on_idle = [&] {
            HWND box = ActiveWindow();
            auto& shown = desktop.windows[desktop.active_id()];
            for (auto& ci : ChildControls(box)) {
                // The text label is a static too; only the icon's has SS_ICON in its style.
                if (ci.class_name != "static" || !(ci.style & SS_ICON)) continue;
                // The control's rectangle is used as an offset into the whole window's pixels,
                // stored row by row. With a width of 200, left 20 and top 40, the pixel x 1, y 2
                // is at 42 * 200 + 21 = 8421. The mask drops the top byte, leaving the colour.
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x)
                        icon.push_back(shown.pixels.at(static_cast<size_t>(ci.rect.top + y) * shown.w + ci.rect.left + x) &
                                       0xFFFFFF);
            }
            desktop.key(VK_RETURN);
        };
        MessageBox(owner_, "Text", "Title", MB_OK | c.type);
        // Stops here unless exactly one icon was read, because the loop below indexes all 1024
        // pixels.
        ASSERT_EQ(icon.size(), 32u * 32u);
        const std::unique_ptr<IconImage> picture = StockIcon(c.id);
        ASSERT_TRUE(picture);
        int face = 0, sign = 0;
        for (int i = 0; i < 32 * 32; ++i) {
            // Only pixels set in the mask belong to the picture; elsewhere the box's background
            // shows through and has no fixed value here.
            if (picture->mask[i]) {
                EXPECT_EQ(icon[i], picture->pixels[i]) << i;
            }
            face += icon[i] == c.face;
            sign += icon[i] == c.sign;
        }
        EXPECT_GT(face, 400) << "mostly its colour";
        EXPECT_GT(sign, 25) << "with its sign";
        // Row 0, column 10: on the octagon's top edge, but outside a disc, which touches the top
        // row only near its middle.
        EXPECT_EQ(icon[0 * 32 + 10] == 0, c.octagon) << "a straight top edge, black";
        EXPECT_NE(icon[0], 0u) << "a corner shows the box behind it";
    }
}

TEST_F(MessageBoxes, TheDesktopIsToldWhoseDialogTheBoxIs) {
    uint32_t box_id = 0, owner_id = 0;
    TestDesktop::Shown box;
    desktop.on_idle = [&]() {
        for (auto& w : TopLevelWindows()) {
            if (w.class_name == "messagebox") box_id = w.desktop_id;
            if (w.hwnd == owner_) owner_id = w.desktop_id;
        }
        // A copy taken while the box is up, since the checks run after it has closed.
        box = desktop.windows[box_id];
        desktop.key(VK_RETURN);
        // Clearing the hook makes it feed Enter once. It comes last because the assignment can
        // destroy the lambda that is running.
        desktop.on_idle = nullptr;
    };
    EXPECT_EQ(MessageBox(owner_, "Text", "ZEPKO V1.00", MB_OK), IDOK);
    ASSERT_NE(box_id, 0u);
    ASSERT_NE(owner_id, 0u);
    EXPECT_EQ(box.owner, owner_id);
    EXPECT_FALSE(box.owner_told_late) << "told before the box was shown";
    EXPECT_EQ(desktop.windows[owner_id].owner, 0u) << "a window without an owner has none";
}

TEST_F(MessageBoxes, LongTextIsBrokenIntoLinesThatFitTheScreen) {
    std::string text = "!!! Please note !!!\r\n";
    for (int i = 0; i < 12; ++i) text += "This release contains one or more typo errors. ";
    RECT r{};
    std::string label;
    desktop.on_idle = [&]() {
        HWND box = ActiveWindow();
        GetWindowRect(box, &r);
        for (auto& ci : ChildControls(box)) {
            if (ci.class_name == "static" && !(ci.style & SS_ICON)) label = ci.text;
        }
        desktop.key(VK_RETURN);
        desktop.on_idle = nullptr;
    };
    EXPECT_EQ(MessageBox(owner_, text.c_str(), "ZEPKO V1.00", MB_OK | MB_ICONASTERISK), IDOK);
    // Line breaking only measures the box; the label receives the text unbroken, with its own line
    // end.
    EXPECT_EQ(label, text);
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, 640);
    EXPECT_LE(r.bottom, 480);
    EXPECT_GT(r.bottom - r.top, 100);  // several lines

    // Even a text far too long for the screen leaves the buttons on it.
    std::string huge(20000, 'w');
    // A space after every five letters gives the line breaker places to break.
    for (size_t i = 5; i < huge.size(); i += 6) huge[i] = ' ';
    desktop.on_idle = [&]() {
        GetWindowRect(ActiveWindow(), &r);
        desktop.key(VK_RETURN);
        desktop.on_idle = nullptr;
    };
    EXPECT_EQ(MessageBox(owner_, huge.c_str(), "ZEPKO V1.00", MB_OK), IDOK);
    // Margins and buttons take 3 * 16 + 28 = 76 pixels, so on a 480 pixel screen the body is
    // capped at 404 and the box fills the height from top 0.
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.bottom, 480);
    EXPECT_LE(r.right, 640);
}

TEST_F(MessageBoxes, BeepsAreCountedAndTheHourglassShows) {
    EXPECT_EQ(BeepCount(), 0);
    MessageBeep(0);
    MessageBeep(MB_ICONHAND);
    EXPECT_EQ(BeepCount(), 2);
    // The layer's own count and the desktop's must agree, so each beep was passed on.
    EXPECT_EQ(desktop.beeps, 2);
    HCURSOR wait = LoadCursor(0, IDC_WAIT());
    HCURSOR arrow = LoadCursor(0, IDC_ARROW());
    ASSERT_NE(wait, 0);
    ASSERT_NE(arrow, 0);
    EXPECT_NE(wait, arrow);
    // SetCursor returns the cursor it replaces, which is how the arrow is shown to be the initial
    // one and is put back below.
    HCURSOR before = SetCursor(wait);
    EXPECT_EQ(before, arrow);
    EXPECT_TRUE(WaitCursorShown());
    EXPECT_EQ(desktop.cursor, CursorShape::wait);
    EXPECT_EQ(SetCursor(before), wait);
    EXPECT_FALSE(WaitCursorShown());
    EXPECT_EQ(desktop.cursor, CursorShape::arrow);
}

}  // namespace
