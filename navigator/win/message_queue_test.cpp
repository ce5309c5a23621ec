// The message queue and DefWindowProc: order of posted messages, paint and
// quit, PeekMessage, TranslateMessage, the class background, and damaged
// dialog templates fed to the dialog manager at random.
#include <random>

#include "test_desktop.h"

namespace {

using namespace win;
using namespace win::test;

std::vector<Seen>& got() {
    static std::vector<Seen> s;
    return s;
}

LRESULT Recording(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT && message != WM_ERASEBKGND) got().push_back({message, wParam, lParam});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class Queue : public LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        got().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = Recording;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
        wc.lpszClassName = "Plain";
        RegisterClass(&wc);
        window_ = CreateWindow("Plain", "plain", WS_OVERLAPPEDWINDOW, 0, 0, 50, 40, 0, 0, 1, nullptr);
        ShowWindow(window_, SW_SHOWNORMAL);
    }
    HWND window_ = 0;
};

TEST_F(Queue, PostedMessagesComeInOrderThenPaintThenQuit) {
    PostMessage(window_, WM_USER + 1, 1, 2);
    PostMessage(window_, WM_USER + 2, 3, 4);
    PostQuitMessage(9);
    std::vector<UINT> order;
    MSG m;
    while (GetMessage(&m, 0, 0, 0)) {
        order.push_back(m.message);
        DispatchMessage(&m);
    }
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 9);
    // The quit comes before the window's first paint: paint waits for an empty queue.
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_TRUE(GetMessage(&m, 0, 0, 0));
    EXPECT_EQ(m.message, WM_PAINT);
    DispatchMessage(&m);
    // Nothing left: PeekMessage says so without waiting.
    EXPECT_FALSE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PostMessage(0x7777, WM_USER, 0, 0));  // no such window
}

TEST_F(Queue, PeekMessageLeavesOrTakes) {
    PostMessage(window_, WM_USER + 5, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_USER + 5);
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 5);
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_PAINT);
}

TEST_F(Queue, TranslateMessageMakesCharactersOfTheKeysThatTypeThem) {
    struct Case {
        UINT message;
        int vk;
        UINT made;
        WPARAM ch;
    } cases[] = {
        {WM_KEYDOWN, VK_RETURN, WM_CHAR, 13}, {WM_KEYDOWN, VK_ESCAPE, WM_CHAR, 27},
        {WM_KEYDOWN, VK_BACK, WM_CHAR, 8},    {WM_KEYDOWN, VK_TAB, WM_CHAR, 9},
        {WM_KEYDOWN, 'A', 0, 0},              {WM_KEYDOWN, VK_LEFT, 0, 0},
        {WM_SYSKEYDOWN, 'X', WM_SYSCHAR, 'x'}, {WM_SYSKEYDOWN, '5', WM_SYSCHAR, '5'},
        // With Alt every key that types a character makes one: punctuation
        // and the keypad's operators too; keys without a character do not.
        {WM_SYSKEYDOWN, 0xBC, WM_SYSCHAR, ','}, {WM_SYSKEYDOWN, 0xBD, WM_SYSCHAR, '-'},
        {WM_SYSKEYDOWN, 0xBB, WM_SYSCHAR, '='}, {WM_SYSKEYDOWN, VK_ADD, WM_SYSCHAR, '+'},
        {WM_SYSKEYDOWN, VK_SUBTRACT, WM_SYSCHAR, '-'}, {WM_SYSKEYDOWN, 0xDE, WM_SYSCHAR, '\''},
        {WM_SYSKEYDOWN, VK_LEFT, 0, 0}, {WM_SYSKEYDOWN, VK_F1 + 9, 0, 0},
        {WM_KEYUP, VK_RETURN, 0, 0},
    };
    for (const Case& c : cases) {
        MSG m{};
        m.hwnd = window_;
        m.message = c.message;
        m.wParam = static_cast<WPARAM>(c.vk);
        EXPECT_EQ(TranslateMessage(&m), c.made ? TRUE : FALSE) << c.vk;
        MSG out{};
        bool posted = PeekMessage(&out, 0, 0, 0, PM_NOREMOVE) && out.message != WM_PAINT;
        EXPECT_EQ(posted, c.made != 0) << c.vk;
        if (posted) {
            PeekMessage(&out, 0, 0, 0, PM_REMOVE);
            EXPECT_EQ(out.message, c.made) << c.vk;
            EXPECT_EQ(out.wParam, c.ch) << c.vk;
        }
    }
}

TEST_F(Queue, DefWindowProcPaintsTheClassBrushAndCloseDestroys) {
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
    ASSERT_EQ(m.message, WM_PAINT);
    DispatchMessage(&m);
    PresentPending();
    ASSERT_EQ(desktop.windows.size(), 1u);
    auto& shown = desktop.windows.begin()->second;
    ASSERT_EQ(shown.pixels.size(), 50u * 40u);
    EXPECT_EQ(shown.pixels[0], 0x404040u);  // the stock dark grey brush
    EXPECT_EQ(shown.pixels[50 * 40 - 1], 0x404040u);

    SendMessage(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(window_));
    std::vector<UINT> seq;
    for (const Seen& s : got()) seq.push_back(s.message);
    std::vector<UINT> tail(seq.end() - 4, seq.end());
    EXPECT_EQ(tail, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_TRUE(desktop.windows.empty());
}

TEST_F(Queue, AnIconRestoredByTheHostPaintsItself) {
    // A main window as the navigator has it: an icon, disabled by a modal
    // dialog. Drawn over beforehand, so that stale pixels would show.
    pump();
    ShowWindow(window_, SW_SHOWMINIMIZED);
    EnableWindow(window_, FALSE);
    pump();
    uint32_t id = 0;
    for (auto& w : TopLevelWindows())
        if (w.hwnd == window_) id = w.desktop_id;
    auto& shown = desktop.windows[id];
    EXPECT_TRUE(shown.visible);
    EXPECT_TRUE(shown.minimized) << "shown as an icon, never as a blank window";
    std::fill(shown.pixels.begin(), shown.pixels.end(), 0x123456u);
    const int presents = shown.presents;

    DesktopEvent restored;
    restored.kind = DesktopEvent::Kind::restored;
    restored.window = id;
    desktop.script.push_back(restored);
    pump();
    PresentPending();
    EXPECT_FALSE(IsIconic(window_));
    EXPECT_TRUE(shown.visible);
    EXPECT_FALSE(shown.minimized);
    EXPECT_GT(shown.presents, presents);
    ASSERT_EQ(shown.pixels.size(), 50u * 40u);
    for (uint32_t p : shown.pixels) ASSERT_EQ(p & 0xFFFFFF, 0x404040u) << "its class background, painted afresh";
    EXPECT_FALSE(IsWindowEnabled(window_)) << "still kept by its dialog";

    // A restore for a window that is no icon changes nothing.
    desktop.script.push_back(restored);
    pump();
    EXPECT_FALSE(IsIconic(window_));
}

TEST_F(Queue, ARaiseRequestBringsUpTheWindowTheUserWorksIn) {
    // The main window kept disabled by a modal window, and made active
    // behind it (as the host might leave it): asked to come to the front,
    // the modal window comes up, raised by the desktop.
    HWND modal = CreateWindow("Plain", "modal", WS_POPUP | WS_CAPTION, 10, 10, 30, 20, window_, 0, 1, nullptr);
    ShowWindow(modal, SW_SHOWNORMAL);
    EnableWindow(window_, FALSE);
    ActivateWindow(window_);
    pump();
    ASSERT_EQ(GetActiveWindow(), window_);
    uint32_t modal_id = 0;
    for (auto& w : TopLevelWindows())
        if (w.hwnd == modal) modal_id = w.desktop_id;
    desktop.raised.clear();
    DesktopEvent raise;
    raise.kind = DesktopEvent::Kind::raise;
    desktop.script.push_back(raise);
    pump();
    EXPECT_EQ(GetActiveWindow(), modal);
    ASSERT_FALSE(desktop.raised.empty());
    EXPECT_EQ(desktop.raised.back(), modal_id);

    // With the active window enabled, that one is raised again.
    desktop.raised.clear();
    desktop.script.push_back(raise);
    pump();
    EXPECT_EQ(GetActiveWindow(), modal);
    EXPECT_EQ(desktop.raised, std::vector<uint32_t>{modal_id});
}

TEST_F(Queue, DamagedTemplatesNeverReadPastTheirBlock) {
    // A good template of every control class, then random damage to it: each
    // run either refuses the template or shows a dialog that can be closed.
    TemplateBuilder t(0x00C80081, 10, 10, 150, 100, "Fuzz");
    t.item(5, 5, 60, 8, 0xFFFF, WS_CHILD | WS_VISIBLE | SS_LEFT, DLGCLASS_STATIC, "&Label")
        .item(5, 15, 60, 12, 10, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, DLGCLASS_EDIT, "text")
        .item(5, 30, 60, 30, 11, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, DLGCLASS_LISTBOX, "")
        .item(70, 5, 40, 14, 12, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, DLGCLASS_BUTTON, "&Push")
        .item(70, 20, 40, 14, 13, WS_CHILD | WS_VISIBLE, DLGCLASS_SCROLLBAR, "")
        .item(70, 40, 40, 14, 14, WS_CHILD | WS_VISIBLE, DLGCLASS_COMBOBOX, "")
        .item(70, 60, 16, 16, 0xFFFF, WS_CHILD | WS_VISIBLE | SS_ICON, DLGCLASS_STATIC, "NONE");
    std::vector<BYTE> good = t.bytes();
    std::mt19937 random(1234);
    int shown = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<BYTE> bytes = good;
        int damage = 1 + static_cast<int>(random() % 6);
        for (int d = 0; d < damage; ++d) bytes[random() % bytes.size()] = static_cast<BYTE>(random());
        if (random() % 4 == 0) bytes.resize(random() % bytes.size() + 1);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), static_cast<BYTE*>(GlobalLock(block)));
        GlobalUnlock(block);
        desktop.on_idle = [] { finish(1); };
        int r = DialogBoxIndirect(1, block, window_, Recorder);
        (r == -1 ? refused : shown)++;
        GlobalFree(block);
        ASSERT_EQ(TopLevelWindows().size(), 1u);
        ASSERT_TRUE(IsWindowEnabled(window_));
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace

TEST_F(Queue, TheWindowThatTakesOverFromTheActiveOneGetsTheKeyboard) {
    // The desktop must hand the keyboard on: without a window manager it
    // would otherwise stay with the window that went away.
    struct Case {
        const char* what;
        void (*end)(HWND);
    };
    const Case cases[] = {
        {"destroyed", [](HWND h) { DestroyWindow(h); }},
        {"hidden", [](HWND h) { ShowWindow(h, SW_HIDE); }},
    };
    uint32_t first_id = 0;
    for (auto& w : TopLevelWindows()) {
        if (w.hwnd == window_) first_id = w.desktop_id;
    }
    ASSERT_NE(first_id, 0u);
    for (const Case& c : cases) {
        HWND other = CreateWindow("Plain", "other", WS_OVERLAPPEDWINDOW, 60, 0, 50, 40, 0, 0, 1, nullptr);
        ShowWindow(other, SW_SHOWNORMAL);
        ASSERT_EQ(ActiveWindow(), other) << c.what;
        desktop.raised.clear();
        c.end(other);
        EXPECT_EQ(ActiveWindow(), window_) << c.what;
        EXPECT_EQ(desktop.raised, std::vector<uint32_t>{first_id}) << c.what;
        DestroyWindow(other);
    }
}
