// The layer's own Windows screen: WM_NCCALCSIZE and WM_NCHITTEST by style,
// the frames, captions and icons as the screen shows them, activation, the
// system menu, moving; and that a desktop which draws frames sees none of it.
#include "nonclient.h"

#include <algorithm>

#include "screen_desktop.h"
#include "test_desktop.h"

namespace {

using namespace win;
using namespace win::test;
using K = DesktopEvent::Kind;

// Pixels of the screen are 0xRRGGBB, whereas a COLORREF keeps red in its low byte: kActiveCaption,
// RGB(0, 0, 128), is 0x800000 as a COLORREF and 0x000080 as a pixel here.
constexpr uint32_t kDarkBlue = 0x000080, kWhite = 0xFFFFFF, kGrey = 0xC0C0C0;

// A task on the layer's own screen (USER started again there), over the
// test desktop as its host.
class Screen : public LayerTest {
protected:
    // The base fixture starts first, then USER is started again with the 640 by 480 screen as its
    // desktop, and the class is registered after that, for the windows that make() creates by the
    // name "Plain".
    void SetUp() override {
        LayerTest::SetUp();
        UserStart(screen, nullptr);
        WNDCLASS wc{};
        wc.lpfnWndProc = Procedure;
        wc.lpszClassName = "Plain";
        wc.hIcon = LoadIcon(0, IDI_APPLICATION());
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RegisterClass(&wc);
        // Both logs are function statics that outlive a fixture object, so without this a test
        // would begin with what the one before it recorded.
        messages().clear();
        commands().clear();
    }
    // Static because a window procedure is a plain function pointer with no fixture object to
    // reach.
    static std::vector<UINT>& messages() {
        static std::vector<UINT> m;
        return m;
    }
    static std::vector<WPARAM>& commands() {
        static std::vector<WPARAM> c;
        return c;
    }
    static LRESULT Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        messages().push_back(message);
        // The low four bits of a WM_SYSCOMMAND's wParam belong to the system, so they are masked
        // off before comparing: 0xF012 is logged as 0xF010, SC_MOVE. The command is logged before
        // DefWindowProc runs it, so a menu's own command (SC_KEYMENU, SC_MOUSEMENU) stands before
        // the one chosen in it.
        if (message == WM_SYSCOMMAND) commands().push_back(wParam & 0xFFF0);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // The position and size are those of the client area on the screen; the frame goes round it. A
    // dialog frame at 105, 124 sized 190 by 71 thus has its outer corner at 100, 100. Showing it
    // also activates it, so the window made last starts as the active one.
    HWND make(DWORD style, int x, int y, int w, int h, const char* caption = "Plain") {
        HWND hwnd = CreateWindow("Plain", caption, style, x, y, w, h, 0, 0, 1, nullptr);
        ShowWindow(hwnd, SW_SHOWNORMAL);
        return hwnd;
    }
    // Everything painted and composed.
    void settle() {
        // The scripted input of the host is played from inside this loop, and the loops that track
        // a button, a frame or a menu run nested in DispatchMessage. There is no TranslateMessage
        // here, so no character messages are made; the test that needs WM_SYSCHAR has a loop of
        // its own.
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) DispatchMessage(&m);
        // Painting has to be presented before the screen is flushed, since at() reads the pixels
        // the screen has composed.
        PresentPending();
        screen.flush();
    }
    // Rows follow one another without padding: at(50, 50) on this screen is pixel 50 * 640 + 50 =
    // 32050. Nothing checks the range, so x and y must lie on the screen.
    uint32_t at(int x, int y) { return screen.screen().pixels[static_cast<size_t>(y) * screen.screen().width + x]; }
    WindowInfo info(HWND hwnd) {
        for (const WindowInfo& w : TopLevelWindows())
            if (w.hwnd == hwnd) return w;
        // A window that isn't in the list gives a default WindowInfo, not a failure.
        return {};
    }
    // The point is in screen pixels, x in the low word and y in the high word, as WM_NCHITTEST
    // carries it.
    LRESULT hit(HWND hwnd, int x, int y) {
        return SendMessage(hwnd, WM_NCHITTEST, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
    }

    // The host must be declared before the screen: the screen is built over a reference to it, and
    // members are built in this order and destroyed in reverse.
    TestDesktop host;
    ScreenDesktop screen{host, 640, 480};
};

// A caption adds 19 pixels to the top of whichever border the style has: 5 + 19 = 24 for the
// dialog frame, 4 + 19 = 23 for the thick frame and 1 + 19 = 20 for the thin border.
TEST_F(Screen, CalcSizeGivesTheClientWithinTheFrameByStyle) {
    struct Case {
        const char* what;
        DWORD style;
        RECT client;  // within 0, 0, 200, 100
    } cases[] = {
        {"dialog frame with caption", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, {5, 24, 195, 95}},
        {"overlapped window (thick frame)", WS_OVERLAPPEDWINDOW, {4, 23, 196, 96}},
        {"caption and thin border", WS_POPUP | WS_CAPTION, {1, 20, 199, 99}},
        {"thin border", WS_POPUP | WS_BORDER, {1, 1, 199, 99}},
        {"dialog frame without caption", WS_POPUP | WS_DLGFRAME, {5, 5, 195, 95}},
        {"bare popup", WS_POPUP, {0, 0, 200, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND hwnd = make(c.style, 100, 100, 50, 50);
        RECT r{0, 0, 200, 100};
        SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
        EXPECT_EQ(r.left, c.client.left);
        EXPECT_EQ(r.top, c.client.top);
        EXPECT_EQ(r.right, c.client.right);
        EXPECT_EQ(r.bottom, c.client.bottom);
        // The client area keeps its place and size; the frame goes round it.
        WindowInfo w = info(hwnd);
        EXPECT_EQ(w.rect.left, 100);
        EXPECT_EQ(w.rect.right, 150);
        EXPECT_EQ(w.frame.left, 100 - c.client.left);
        EXPECT_EQ(w.frame.top, 100 - c.client.top);
        // The insets on the right and bottom are what the client lacks of the 200 by 100
        // rectangle. For the dialog frame with caption that is 200 - 195 = 5 and 100 - 95 = 5, so
        // the frame of a client at 100, 100 to 150, 150 runs from 95, 76 to 155, 155.
        EXPECT_EQ(w.frame.right, 150 + 200 - c.client.right);
        EXPECT_EQ(w.frame.bottom, 150 + 100 - c.client.bottom);
        DestroyWindow(hwnd);
    }
}

TEST_F(Screen, HitTestNamesThePartsOfTheFrame) {
    HWND dialog = make(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 105, 124, 190, 71);  // frame 100,100-300,200
    HWND overlapped = make(WS_OVERLAPPEDWINDOW, 404, 123, 192, 73);                             // frame 400,100-600,200
    // The two windows differ in what their borders answer: the thick frame names the edge or
    // corner to be sized, while the dialog frame says HTBORDER even at its corner. At the right
    // end of the caption the dialog has no buttons, so 290, 110 is still caption, where the same
    // place on the overlapped window is a button.
    struct Case {
        const char* what;
        HWND hwnd;
        int x, y;
        LRESULT hit;
    } cases[] = {
        {"system-menu box", dialog, 110, 110, HTSYSMENU},
        {"caption", dialog, 200, 110, HTCAPTION},
        {"caption's right end (no buttons)", dialog, 290, 110, HTCAPTION},
        {"dialog frame", dialog, 101, 150, HTBORDER},
        {"dialog frame's corner", dialog, 101, 101, HTBORDER},
        {"client", dialog, 200, 150, HTCLIENT},
        {"outside", dialog, 99, 150, HTNOWHERE},
        {"maximise button", overlapped, 590, 110, HTMAXBUTTON},
        {"minimise button", overlapped, 570, 110, HTMINBUTTON},
        {"caption left of the buttons", overlapped, 540, 110, HTCAPTION},
        {"left edge", overlapped, 401, 150, HTLEFT},
        {"right edge", overlapped, 598, 150, HTRIGHT},
        {"bottom edge", overlapped, 500, 198, HTBOTTOM},
        {"top edge", overlapped, 500, 101, HTTOP},
        {"bottom right corner", overlapped, 598, 198, HTBOTTOMRIGHT},
        {"top left corner", overlapped, 401, 101, HTTOPLEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hit(c.hwnd, c.x, c.y), c.hit);
    }
}

TEST_F(Screen, TheActiveCaptionIsDarkBlueAndTheInactiveWhite) {
    HWND first = make(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 105, 124, 190, 71, "First");
    settle();
    EXPECT_EQ(at(150, 108), kDarkBlue);  // caption
    EXPECT_EQ(at(102, 150), kDarkBlue);  // the dialog frame takes the caption's colour
    EXPECT_EQ(at(100, 150), 0u);          // its black outer line
    EXPECT_EQ(at(200, 150), kWhite);      // the client, painted by the window
    EXPECT_EQ(at(50, 50), kGrey);         // the desktop
    HWND second = make(WS_OVERLAPPEDWINDOW, 404, 123, 192, 73, "Second");
    settle();
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(at(150, 108), kWhite);
    EXPECT_EQ(at(102, 150), kWhite);
    EXPECT_EQ(at(450, 108), kDarkBlue);
    // Unlike the dialog frame this one doesn't follow the caption: the active and inactive border
    // colours are the same grey.
    EXPECT_EQ(at(401, 150), kGrey);  // the thick frame is the border colour
    // A click on the first one's caption makes it active again.
    host.click(150, 108);
    settle();
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(at(150, 108), kDarkBlue);
    EXPECT_EQ(at(450, 108), kWhite);
}

TEST_F(Screen, AMinimisedWindowIsItsClassIconAtTheBottomWithItsCaption) {
    HWND main = make(WS_OVERLAPPEDWINDOW, 0, 0, 480, 360, "ZEPKO V1.00");
    ShowWindow(main, SW_SHOWMINIMIZED);
    settle();
    WindowInfo w = info(main);
    EXPECT_TRUE(w.minimized);
    EXPECT_EQ(w.frame.right - w.frame.left, 32);
    EXPECT_EQ(w.frame.bottom - w.frame.top, 32);
    // It is the one icon on the screen, so it takes the first slot: within the bottom 80 rows and
    // less than 77 pixels from the left.
    EXPECT_GT(w.frame.top, 480 - 80);
    EXPECT_LT(w.frame.left, 77);
    const IconImage* icon = IconOf(LoadIcon(0, IDI_APPLICATION()));
    ASSERT_NE(icon, nullptr);
    int same = 0, opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // A zero in the mask is a transparent pixel, where the desktop shows through, so it
            // has nothing to compare with the icon's image.
            if (!icon->mask[y * 32 + x]) continue;
            ++opaque;
            same += at(w.frame.left + x, w.frame.top + y) == icon->pixels[y * 32 + x];
        }
    // Without this an icon with no opaque pixel would pass, 0 being equal to 0.
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(same, opaque);
    // The caption below it: dark text on the desktop (the icon is active,
    // so it stands on the active caption's colour).
    int text = 0;
    for (int y = w.frame.bottom; y < 480; ++y)
        for (int x = 0; x < 120; ++x) text += at(x, y) != kGrey;
    EXPECT_GT(text, 20);
    // Nothing of the window's frame shows.
    EXPECT_EQ(at(10, 10), kGrey);
}

// The default host-window way: nothing of the non-client area.
using HostWindows = LayerTest;

TEST_F(HostWindows, HaveNoNonClientArea) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Plain";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("Plain", "x", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 10, 20, 100, 50, 0, 0, 1,
                             nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // The fixture's own desktop is used as it is, without a ScreenDesktop over it, so the hooks of
    // the non-client area stay out of the way.
    EXPECT_FALSE(LayerDrawsFrames());
    RECT r{0, 0, 200, 100};
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    // The point 15, 25 lies inside the window (10, 20 to 110, 70), yet the answer is 0, HTNOWHERE.
    EXPECT_EQ(SendMessage(hwnd, WM_NCHITTEST, 0, MAKELONG(15, 25)), 0);
    for (const WindowInfo& w : TopLevelWindows()) {
        EXPECT_EQ(w.frame.left, w.rect.left);
        EXPECT_EQ(w.frame.bottom, w.rect.bottom);
    }
    // The host is given the width that was asked for, 100, with no room added for the caption and
    // dialog frame in the style.
    EXPECT_EQ(desktop.windows.begin()->second.rect.width, 100);
}


// Builds an event for the host's script. The coordinates are pixels of the layer's screen, and the
// button is set for moves too.
DesktopEvent mouse(DesktopEvent::Kind kind, int x, int y) {
    DesktopEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = 1;
    return e;
}

TEST_F(Screen, DraggingTheCaptionMovesTheWindowAndShowsOnlyWhatItUncovers) {
    HWND hwnd = make(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 105, 124, 190, 71);  // frame 100,100-300,200
    settle();
    // Taking the count starts it afresh, so the figure at the end of the test covers the drag
    // alone and not the first painting.
    screen.take_composed();
    messages().clear();
    using K = DesktopEvent::Kind;
    host.script = {mouse(K::mouse_move, 200, 110), mouse(K::mouse_down, 200, 110), mouse(K::mouse_move, 230, 120),
                   mouse(K::mouse_move, 250, 130)};
    // While the button is held the window stays; its outline shows where it
    // goes, every other pixel of its bands inverted.
    int inverted = 0, frame_kept = 0;
    bool released = false;
    // The script runs out with the button still down, so this is called while the drag waits for
    // more input. That is the moment to look at the outline; the release is queued afterwards. The
    // flag keeps a later idle call from queuing a second release.
    host.on_idle = [&] {
        if (released) return;
        released = true;
        // The outline's bands are 3 pixels thick, so row 218 lies in the bottom one (217 to 219).
        // The 180 pixels from 160 to 339 hold 90 inverted ones, each 0xC0C0C0 ^ 0xFFFFFF =
        // 0x3F3F3F.
        for (int x = 160; x < 340; ++x) inverted += at(x, 218) == (kGrey ^ kWhite);  // outline 150,120-350,220
        frame_kept = at(150, 108) == kDarkBlue;
        host.script.push_back(mouse(K::mouse_up, 250, 130));
    };
    settle();
    // The callback holds references to locals of this test, and the settling and checks that
    // follow need no more input from it.
    host.on_idle = nullptr;
    EXPECT_EQ(inverted, 90) << "the outline's bottom band, every other pixel";
    EXPECT_TRUE(frame_kept);
    WindowInfo w = info(hwnd);
    // The mouse went from 200, 110 to 250, 130, so client and frame both move by 50, 20: 105 + 50
    // = 155 and 124 + 20 = 144.
    EXPECT_EQ(w.rect.left, 155);
    EXPECT_EQ(w.rect.top, 144);
    EXPECT_EQ(w.frame.left, 150);
    EXPECT_EQ(w.frame.top, 120);
    EXPECT_EQ(at(200, 128), kDarkBlue) << "the caption at its new place";
    EXPECT_EQ(at(120, 150), kGrey) << "the desktop where it was";
    // The window painted nothing again; the screen composed the outline's
    // bands as it showed, moved twice and went (six times four bands), the
    // window's new place, and what it uncovered of the old one.
    for (UINT m : messages()) {
        EXPECT_NE(m, WM_PAINT);
        EXPECT_NE(m, WM_NCPAINT);
    }
    // One outline is 1800 pixels, corners counted in both bands. It is drawn once, taken off and
    // drawn again for two moves, and taken off at the end: 1 + 2 * 2 + 1 = 6 times, 10800 in all.
    // The old place uncovers its top 20 rows at full width and the left 50 columns of the other 80
    // rows, 8000. With the window's 20000 that makes 38800.
    const size_t outline = 6 * (2 * 200 * 3 + 2 * 100 * 3), uncovered = 200 * 20 + 50 * 80;
    EXPECT_EQ(screen.take_composed(), size_t{200 * 100} + uncovered + outline);
}



// Writes a menu as one line to compare: a separator is "|", a greyed item has a "-" before its
// text, and a space follows each entry, the last one included. A greyed Size comes out as "-&Size
// ".
std::string menu_items(const std::vector<SystemMenuItem>& items) {
    std::string s;
    for (const SystemMenuItem& i : items) {
        if (!i.text) {
            s += "| ";
            continue;
        }
        s += std::string(i.enabled ? "" : "-") + i.text + " ";
    }
    return s;
}

TEST_F(Screen, TheSystemMenuGreysWhatTheStyleOrStateRulesOut) {
    struct Case {
        const char* what;
        DWORD style;
        bool minimized;
        const char* items;
    } cases[] = {
        {"overlapped window", WS_OVERLAPPEDWINDOW, false,
         "-&Restore &Move &Size Mi&nimize Ma&ximize | &Close | S&witch To... "},
        {"its icon", WS_OVERLAPPEDWINDOW, true, "&Restore &Move -&Size -Mi&nimize Ma&ximize | &Close | S&witch To... "},
        {"maximised", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, false,
         "&Restore -&Move -&Size Mi&nimize -Ma&ximize | &Close | S&witch To... "},
        {"modal dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, false,
         "-&Restore &Move -&Size -Mi&nimize -Ma&ximize | &Close | S&witch To... "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is made without WS_MAXIMIZE and maximised by the command below, so that it
        // passes through the normal state first and has something to restore to.
        HWND hwnd = make(c.style & ~WS_MAXIMIZE, 100, 100, 200, 100);
        if (c.minimized) ShowWindow(hwnd, SW_SHOWMINIMIZED);
        if (c.style & WS_MAXIMIZE) SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        EXPECT_EQ(menu_items(SystemMenuItems(*FindWindow(hwnd))), c.items);
        DestroyWindow(hwnd);
    }
    const std::vector<SystemMenuItem> items = SystemMenuItems(*FindWindow(make(WS_OVERLAPPEDWINDOW, 0, 0, 9, 9)));
    // Separators count as items: Restore, Move, Size, Minimize and Maximize are 0 to 4, a
    // separator is 5, and Close is 6.
    EXPECT_STREQ(items[6].accelerator, "Alt+F4");
    EXPECT_EQ(items[6].command, SC_CLOSE);
}

// What the screen shows while the script waits: the classes of the windows,
// topmost first.
std::string shown_classes() {
    std::string s;
    // An open system menu is itself a top-level window, of class "menu", so a plain window with
    // its menu up reads "menu Plain ".
    for (const WindowInfo& w : TopLevelWindows()) s += w.class_name + " ";
    return s;
}

TEST_F(Screen, AltSpaceOpensTheMenuAndItsKeysChoose) {
    HWND hwnd = make(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 105, 124, 190, 71);
    settle();
    struct Case {
        const char* what;
        std::function<void()> keys;  // played once the menu is up
        std::vector<WPARAM> commands;
    } cases[] = {
        {"Esc dismisses", [&] { host.key(VK_ESCAPE); }, {SC_KEYMENU}},
        {"a greyed item's letter does nothing", [&] { host.type("s"); host.key(VK_ESCAPE); }, {SC_KEYMENU}},
        {"Down to Move and Enter", [&] { host.key(VK_DOWN); host.key(VK_RETURN); host.key(VK_ESCAPE); },
         {SC_KEYMENU, SC_MOVE}},
        {"Up wraps round to Switch To...", [&] { host.key(VK_UP); host.key(VK_RETURN); }, {SC_KEYMENU, SC_TASKLIST}},
        {"Alt+C", [&] { host.key('C', false, true); }, {SC_KEYMENU, SC_CLOSE}},
    };
    // The cases share one window, so the one that closes it has to stay last; the assertion below
    // stops the test if a case before it destroyed the window. In the Move case the third key,
    // Esc, is for the keyboard move that the command starts, not for the menu.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(IsWindow(hwnd));
        commands().clear();
        std::string during;
        int idle = 0;
        host.on_idle = [&] {
            // Idle comes again after the keys are played, for instance while a command started
            // from the menu waits, so they are sent on the first call alone.
            if (idle++ == 0) {
                during = shown_classes();
                c.keys();
            }
        };
        // The second flag of key() is Alt and the third is Ctrl, as the other tests use them for
        // Alt+Tab and Ctrl+C.
        host.key(VK_SPACE, false, true);
        settle();
        host.on_idle = nullptr;
        EXPECT_EQ(during, "menu Plain ");
        EXPECT_EQ(shown_classes(), c.commands.back() == SC_CLOSE ? "" : "Plain ");
        EXPECT_EQ(commands(), c.commands);
    }
}

TEST_F(Screen, ASecondClickOnTheBoxCloses) {
    HWND hwnd = make(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 105, 124, 190, 71);  // box 105,105-123,123
    settle();
    std::string during;
    host.on_idle = [&] {
        // What was seen doubles as the flag: once the menu has been noted, no further click is
        // made.
        if (!during.empty()) return;
        during = shown_classes();
        host.click(110, 110);  // within the double-click time of the first
    };
    host.click(110, 110);
    settle();
    EXPECT_EQ(during, "menu Plain ");
    EXPECT_FALSE(IsWindow(hwnd));
    // The second click goes to the menu's own loop, which turns it into SC_CLOSE; it doesn't send
    // SC_MOUSEMENU again.
    EXPECT_EQ(commands(), (std::vector<WPARAM>{SC_MOUSEMENU, SC_CLOSE}));
}

TEST_F(Screen, ClickingAnItemOfTheMenuChoosesIt) {
    HWND hwnd = make(WS_OVERLAPPEDWINDOW, 104, 123, 292, 177);
    settle();
    RECT menu{};
    host.on_idle = [&] {
        // A right edge that isn't zero means the menu was already found and clicked.
        if (menu.right) return;
        for (const WindowInfo& w : TopLevelWindows())
            if (w.class_name == "menu") menu = w.rect;
        // Minimize is the fourth item.
        int y = menu.top + 3 * (FontHeight(static_cast<HFONT>(GetStockObject(SYSTEM_FONT))) + 2) + 5;
        // An item is the system font's height plus 2 pixels tall, so skipping three of them and
        // going 5 further lands in the fourth. With a font 16 high that would be 3 * 18 + 5 = 59
        // pixels below the menu's top.
        host.script.push_back(mouse(K::mouse_move, menu.left + 20, y));
        host.script.push_back(mouse(K::mouse_down, menu.left + 20, y));
        host.script.push_back(mouse(K::mouse_up, menu.left + 20, y));
    };
    host.click(110, 110);
    settle();
    EXPECT_EQ(menu.left, 105) << "the menu drops from the box";
    EXPECT_EQ(menu.top, 124);
    EXPECT_EQ(commands(), (std::vector<WPARAM>{SC_MOUSEMENU, SC_MINIMIZE}));
    EXPECT_TRUE(IsIconic(hwnd));
}

TEST_F(Screen, AnIconOpensItsMenuOnAClickAndRestoresOnADoubleClick) {
    HWND hwnd = make(WS_OVERLAPPEDWINDOW, 104, 123, 292, 177);
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    settle();
    const RECT icon = info(hwnd).frame;
    std::string during;
    RECT menu{};
    host.on_idle = [&] {
        if (!during.empty()) return;
        during = shown_classes();
        for (const WindowInfo& w : TopLevelWindows())
            if (w.class_name == "menu") menu = w.frame;
    };
    host.click(icon.left + 5, icon.top + 5);
    settle();
    EXPECT_EQ(during, "menu Plain ");
    // The frame is compared here, not the client rectangle, so that the menu's border has to clear
    // the icon as well.
    EXPECT_LE(menu.bottom, icon.top) << "the menu opens above the icon";
    EXPECT_TRUE(IsIconic(hwnd));
    host.on_idle = nullptr;
    host.click(icon.left + 5, icon.top + 5);
    host.click(icon.left + 5, icon.top + 5);
    settle();
    EXPECT_FALSE(IsIconic(hwnd));
    // Just the last command is checked, because the clicks before it sent commands of their own to
    // open the menu.
    EXPECT_EQ(commands().back(), SC_RESTORE);
    EXPECT_EQ(info(hwnd).rect.left, 104) << "back where it was";
}

TEST_F(Screen, AltTabAndAltEscSwitchBetweenWindows) {
    HWND a = make(WS_OVERLAPPEDWINDOW, 10, 30, 100, 100, "A");
    HWND b = make(WS_OVERLAPPEDWINDOW, 150, 30, 100, 100, "B");
    HWND c = make(WS_OVERLAPPEDWINDOW, 300, 30, 100, 100, "C");
    settle();
    ASSERT_EQ(GetActiveWindow(), c);
    // The order from the top starts as C B A. Alt+Tab raises the second window: B C A, then C B A
    // again. Alt+Esc instead sends the top one to the bottom: B A C, then A C B, then C B A, which
    // is why three presses go round all the windows and two of Alt+Tab don't.
    host.key(VK_TAB, false, true);
    settle();
    EXPECT_EQ(GetActiveWindow(), b);
    host.key(VK_TAB, false, true);
    settle();
    EXPECT_EQ(GetActiveWindow(), c) << "Alt+Tab goes back to the one before";
    host.key(VK_ESCAPE, false, true);
    settle();
    EXPECT_EQ(GetActiveWindow(), b);
    host.key(VK_ESCAPE, false, true);
    settle();
    EXPECT_EQ(GetActiveWindow(), a) << "Alt+Esc sent the others to the bottom in turn";
    host.key(VK_ESCAPE, false, true);
    settle();
    EXPECT_EQ(GetActiveWindow(), c);
    // The clients start at row 30 and the captions take the 19 rows above, so row 15 crosses both:
    // 350 is in C's caption and 60 in A's.
    EXPECT_EQ(at(350, 15), kDarkBlue) << "the active caption follows";
    EXPECT_EQ(at(60, 15), kWhite);
}

TEST_F(Screen, WheelClipboardOwnersAndRaisingPassThroughTheScreen) {
    // A list box at 10,10 of a client area at 100,100 of the screen.
    HWND owner = make(WS_OVERLAPPEDWINDOW, 100, 100, 300, 200, "Lists");
    HWND lb = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 10, 10, 120, 82, owner,
                           static_cast<HMENU>(7), 1, nullptr);
    // Thirty lines are far more than the 82 pixel high box can show, so there is room for the
    // wheel to scroll.
    for (int i = 0; i < 30; ++i)
        SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("item " + std::to_string(i)).c_str()));
    settle();
    // Turns the wheel by some notches (negative is down) at a screen point and returns the list's
    // first visible line. A notch is three lines, and the position carries over from one call to
    // the next: 3, then 6, then unchanged for the points outside the box, which covers 110, 110 to
    // 230, 192.
    auto wheel = [&](int x, int y, int notches) {
        DesktopEvent e;
        e.kind = K::wheel;
        e.window = screen.host_window();
        e.x = x;
        e.y = y;
        e.notches = notches;
        host.script.push_back(e);
        settle();
        return static_cast<int>(SendMessage(lb, LB_GETTOPINDEX, 0, 0));
    };
    // The wheel goes to the window under the mouse, at screen pixels.
    EXPECT_EQ(wheel(130, 130, -1), 3) << "a notch down over the list box";
    EXPECT_EQ(wheel(225, 188, -1), 6) << "at its bottom right corner";
    EXPECT_EQ(wheel(108, 160, -1), 6) << "just left of it";
    EXPECT_EQ(wheel(300, 130, -1), 6) << "beside the list box, in the same window";
    EXPECT_EQ(wheel(130, 90, -1), 6) << "over the caption";
    EXPECT_EQ(wheel(20, 20, -1), 6) << "over the desktop";
    EXPECT_EQ(wheel(130, 130, 2), 0) << "two notches up";

    // Ctrl+C in the list box puts the line on the host's clipboard.
    SetFocus(lb);
    // The index counts from 0, so 4 selects the line "item 4".
    SendMessage(lb, LB_SETCURSEL, 4, 0);
    host.key('C', false, false, true);
    settle();
    EXPECT_EQ(host.clipboard, "item 4");

    // A dialog of the window: on the one screen owners mean nothing to the
    // host, which sees only the screen's window.
    HWND modal = CreateWindow("Plain", "Modal", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 420, 50, 100, 80,
                              owner, 0, 1, nullptr);
    ShowWindow(modal, SW_SHOWNORMAL);
    // Done by hand here, as a modal dialog does to its owner while it is up.
    EnableWindow(owner, FALSE);
    settle();
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows.begin()->second.owner, 0u);

    // Asked to come to the front with the disabled owner active: the screen
    // is raised on the host and the modal window comes up on the screen.
    ActivateWindow(owner);
    settle();
    ASSERT_EQ(GetActiveWindow(), owner);
    // Forgets what was raised while the windows were being made, so that the comparison below sees
    // the answer to this one event.
    host.raised.clear();
    DesktopEvent raise;
    raise.kind = K::raise;
    host.script.push_back(raise);
    settle();
    EXPECT_EQ(GetActiveWindow(), modal);
    EXPECT_EQ(host.raised, std::vector<uint32_t>{screen.host_window()});
    EXPECT_EQ(at(470, 35), kDarkBlue) << "the modal window's caption is active";
}

TEST_F(Screen, AltSpaceAndAltTabStillActWhenTheirKeysMakeWmSysChar) {
    // As a program's message loop runs: TranslateMessage makes a WM_SYSCHAR
    // of every Alt key that types a character (' ' and tab among them).
    HWND a = make(WS_OVERLAPPEDWINDOW, 10, 30, 100, 100, "A");
    HWND b = make(WS_OVERLAPPEDWINDOW, 150, 30, 100, 100, "B");
    settle();
    auto run = [&] {
        MSG m;
        while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
        PresentPending();
        screen.flush();
    };
    ASSERT_EQ(GetActiveWindow(), b);
    host.key(VK_TAB, false, true);
    run();
    EXPECT_EQ(GetActiveWindow(), a) << "Alt+Tab switched";
    EXPECT_EQ(std::count(messages().begin(), messages().end(), WM_SYSCHAR), 1) << "its tab came as WM_SYSCHAR too";
    commands().clear();
    messages().clear();
    host.key(VK_SPACE, false, true);
    // Queued before the loop runs, so the Esc is already waiting when the menu opens and closes it
    // from within the menu's own loop.
    host.key(VK_ESCAPE);
    run();
    EXPECT_EQ(commands(), std::vector<WPARAM>{SC_KEYMENU}) << "the menu opened once, and its space did nothing more";
    EXPECT_EQ(std::count(messages().begin(), messages().end(), WM_SYSCHAR), 1);
    // DefWindowProc beeps at a WM_SYSCHAR that matches no menu, so a beep would mean the space had
    // been handled a second time as a character.
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(Screen, AClickOnADisabledOwnerBringsUpItsModalWindow) {
    HWND owner = make(WS_OVERLAPPEDWINDOW, 10, 30, 300, 200, "Owner");
    HWND modal = CreateWindow("Plain", "Modal", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 400, 50, 100, 80,
                              owner, 0, 1, nullptr);
    ShowWindow(modal, SW_SHOWNORMAL);
    EnableWindow(owner, FALSE);
    settle();
    ASSERT_EQ(GetActiveWindow(), modal);
    for (POINT p : {POINT{100, 15}, POINT{7, 12}, POINT{100, 100}}) {  // caption, system-menu box, client
        host.click(p.x, p.y);
        settle();
        EXPECT_EQ(GetActiveWindow(), modal);
        // Two plain windows and no "menu" in front: the click opened no system menu.
        EXPECT_EQ(shown_classes(), "Plain Plain ");
    }
    EXPECT_EQ(at(150, 15), kWhite) << "the owner's caption stays inactive";
    EXPECT_TRUE(commands().empty());
}

}  // namespace

namespace {

TEST_F(Screen, ACaptionButtonActsWhenReleasedOverIt) {
    HWND hwnd = make(WS_OVERLAPPEDWINDOW, 404, 123, 192, 73);  // frame 400,100-600,200; minimise box 559,104-577,122
    settle();
    const uint32_t kShadow = 0x808080;
    // The top row of the button tells its state: white while it is raised, the shadow grey while
    // it is held down.
    ASSERT_EQ(at(565, 104), kWhite) << "raised";
    struct Case {
        const char* what;
        std::vector<POINT> path;  // pressed at the first point, released at the last
        bool minimized;
    } cases[] = {
        {"released elsewhere", {{570, 110}, {500, 110}}, false},
        {"away and back", {{570, 110}, {500, 150}, {568, 112}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may leave the window minimised, and the button is at its known place only when
        // the window is restored.
        ShowWindow(hwnd, SW_RESTORE);
        settle();
        uint32_t held = 0;
        host.script = {mouse(K::mouse_move, c.path[0].x, c.path[0].y), mouse(K::mouse_down, c.path[0].x, c.path[0].y)};
        host.on_idle = [&] {
            // Zero stands for not sampled yet. It works because the pixel is white or grey, never
            // black, in both states of the button.
            if (held) return;
            held = at(565, 104);
            // The first point was the press, so the path goes on from the second. 500, 110 and
            // 500, 150 are outside the box (559 to 577 across) and 568, 112 is inside it again.
            for (size_t i = 1; i < c.path.size(); ++i) host.script.push_back(mouse(K::mouse_move, c.path[i].x, c.path[i].y));
            host.script.push_back(mouse(K::mouse_up, c.path.back().x, c.path.back().y));
        };
        settle();
        host.on_idle = nullptr;
        EXPECT_EQ(held, kShadow) << "held down";
        EXPECT_EQ(IsIconic(hwnd) != 0, c.minimized);
    }
}

}  // namespace

namespace {

TEST_F(Screen, TheMaximiseButtonFillsTheScreenAndADoubleClickOnTheCaptionRestores) {
    HWND hwnd = make(WS_OVERLAPPEDWINDOW, 404, 123, 192, 73);  // maximise box 578,104-596,122
    settle();
    host.click(585, 110);
    settle();
    WindowInfo w = info(hwnd);
    // The thick frame hangs 4 pixels over each side of the 640 by 480 screen, which leaves the
    // client the full width. Its top is -4 + 23 = 19, below the caption.
    EXPECT_EQ(w.frame.left, -4);
    EXPECT_EQ(w.frame.top, -4);
    EXPECT_EQ(w.frame.right, 644);
    EXPECT_EQ(w.frame.bottom, 484);
    EXPECT_EQ(w.rect.top, 19) << "the caption takes the top of the screen";
    EXPECT_EQ(at(100, 5), kDarkBlue);
    EXPECT_NE(std::find(messages().begin(), messages().end(), WM_SIZE), messages().end());
    // A drag of a maximised window's caption moves nothing.
    host.script = {mouse(K::mouse_down, 300, 5), mouse(K::mouse_move, 340, 40), mouse(K::mouse_up, 340, 40)};
    settle();
    EXPECT_EQ(info(hwnd).frame.left, -4);
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_MAXIMIZE);
    host.clock_ms += 1000;  // so that the next click is not a double click with the drag's
    host.click(300, 5);
    host.click(300, 5);
    settle();
    w = info(hwnd);
    // The client rectangle from before the maximise comes back: 404 to 404 + 192 = 596.
    EXPECT_EQ(w.rect.left, 404);
    EXPECT_EQ(w.rect.top, 123);
    EXPECT_EQ(w.rect.right, 596);
    EXPECT_EQ(at(50, 50), kGrey) << "the desktop shows again";
}

}  // namespace

namespace {

TEST_F(Screen, ThickFramesSizeByTheirEdgesAndByTheMenusSize) {
    HWND hwnd = make(WS_OVERLAPPEDWINDOW, 404, 123, 192, 73);  // frame 400,100-600,200
    settle();
    struct Case {
        const char* what;
        std::function<void()> act;
        RECT frame;
    } cases[] = {
        {"the bottom right corner dragged",
         [&] {
             // Sizes are measured from the press: 618 - 598 = 20 and 228 - 198 = 30 are added to
             // the right and bottom edges, giving 620 and 230.
             host.script = {mouse(K::mouse_down, 598, 198), mouse(K::mouse_move, 610, 210),
                            mouse(K::mouse_up, 618, 228)};  // released 20 right, 30 down
         },
         {400, 100, 620, 230}},
        {"the left edge dragged too far: the smallest width",
         [&] { host.script = {mouse(K::mouse_down, 401, 150), mouse(K::mouse_up, 700, 150)}; },
         {620 - 72, 100, 620, 230}},
        {"Size from the menu: the first arrow takes the top edge",
         [&] {
             // An arrow moves the edge by 8 pixels and the one that picks the edge already counts,
             // so two Ups take the top from 100 to 84. Left has no effect since the side edges
             // aren't being followed.
             host.key(VK_SPACE, false, true);
             host.type("s");
             host.key(VK_UP);
             host.key(VK_UP);
             host.key(VK_LEFT);  // moves nothing of the top edge
             host.key(VK_RETURN);
         },
         {620 - 72, 100 - 16, 620, 230}},
        {"Esc leaves it",
         [&] {
             host.key(VK_SPACE, false, true);
             host.type("s");
             host.key(VK_DOWN);
             host.key(VK_ESCAPE);
         },
         {620 - 72, 100 - 16, 620, 230}},
    };
    // The cases build on one another: each starts from the frame the one before left, so their
    // order matters. Dragging the left edge 299 pixels would carry it past the right edge at 620,
    // so it stops where the width is 72, at 548.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Moves the clock on beyond the 500 ms of a double click, so that a press isn't paired
        // with one from the case before.
        host.clock_ms += 1000;
        messages().clear();
        c.act();
        settle();
        const WindowInfo w = info(hwnd);
        EXPECT_EQ(w.frame.left, c.frame.left);
        EXPECT_EQ(w.frame.top, c.frame.top);
        EXPECT_EQ(w.frame.right, c.frame.right);
        EXPECT_EQ(w.frame.bottom, c.frame.bottom);
        const RECT client = ClientWithinFrame(WS_OVERLAPPEDWINDOW, w.frame);
        EXPECT_EQ(w.rect.left, client.left);
        EXPECT_EQ(w.rect.bottom, client.bottom);
    }
    // The left edge is at 548: 550 falls in the 4 pixels of the thick frame, and 558 below in the
    // client.
    EXPECT_EQ(at(620 - 72 + 2, 140), kGrey) << "the new frame is drawn";
    EXPECT_EQ(at(620 - 72 + 10, 150), kWhite) << "and the client painted";
}

TEST_F(Screen, ADialogFrameDoesNotSize) {
    HWND dialog = make(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 105, 124, 190, 71);  // frame 100,100-300,200
    settle();
    // Pressed on the bottom right corner, where a thick frame would size; a dialog frame answers
    // HTBORDER there, which has no edge to drag.
    host.script = {mouse(K::mouse_down, 298, 198), mouse(K::mouse_move, 330, 230), mouse(K::mouse_up, 330, 230)};
    settle();
    EXPECT_EQ(info(dialog).frame.right, 300);
    EXPECT_EQ(info(dialog).frame.bottom, 200);
}

}  // namespace

namespace {

TEST_F(Screen, TheBusyCursorAndBeepsReachTheHost) {
    // The cursor is changed to the busy one first, so that the arrow afterwards is seen as a
    // change and not as a state the host began with. Nothing needs settling: the calls reach the
    // host directly.
    SetCursor(LoadCursor(0, IDC_WAIT()));
    EXPECT_EQ(host.cursor, CursorShape::wait);
    SetCursor(LoadCursor(0, IDC_ARROW()));
    EXPECT_EQ(host.cursor, CursorShape::arrow);
    MessageBeep(0);
    EXPECT_EQ(host.beeps, 1);
}

}  // namespace

namespace {

TEST_F(Screen, TheTaskListSwitchesToAWindowOrEndsIt) {
    HWND a = make(WS_OVERLAPPEDWINDOW, 10, 30, 100, 100, "A");
    HWND b = make(WS_OVERLAPPEDWINDOW, 150, 30, 100, 100, "B");
    settle();
    std::vector<std::string> shown;
    int round = 0;
    host.on_idle = [&] {
        // Counts the idle calls so that the first alone reads the list and types. It is set back
        // to 0 before the second Task List.
        if (round++) return;
        std::vector<ListItemInfo> items;
        int selected = -1, top = 0;
        // The Task List is the active window while it runs, and its list box has the id 100. The
        // selection and the top line are filled in too but not looked at.
        ListBoxItems(GetDlgItem(ActiveWindow(), 100), items, selected, top);
        for (const ListItemInfo& i : items) shown.push_back(i.text);
        host.key(VK_DOWN);
        host.key(VK_RETURN);
    };
    SendMessage(b, WM_SYSCOMMAND, SC_TASKLIST, 0);
    settle();
    // The windows are listed topmost first with the first one selected, so one Down reaches the
    // other window: A here, and B the second time, when A is on top.
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(GetActiveWindow(), a) << "Switch To";
    round = 0;
    host.on_idle = [&] {
        if (round++) return;
        host.key(VK_DOWN);
        host.key('E', false, true);  // End Task
    };
    SendMessage(a, WM_SYSCOMMAND, SC_TASKLIST, 0);
    settle();
    EXPECT_FALSE(IsWindow(b)) << "End Task closed it";
    EXPECT_TRUE(IsWindow(a));
}

}  // namespace

namespace {

TEST_F(Screen, CtrlEscOpensTheTaskListAndIsNoEscForTheWindow) {
    HWND a = make(WS_OVERLAPPEDWINDOW, 10, 30, 100, 100, "A");
    settle();
    std::string shown;
    host.on_idle = [&] {
        if (!shown.empty()) return;
        char text[32] = {};
        GetWindowText(GetActiveWindow(), text, sizeof text);
        shown = text;
        // Sent without Ctrl, so it is an ordinary Esc to the Task List and doesn't ask for another
        // one.
        host.key(VK_ESCAPE);  // the Task List's Cancel
    };
    host.key(VK_ESCAPE, false, false, true);
    settle();
    EXPECT_EQ(shown, "Task List");
    EXPECT_EQ(GetActiveWindow(), a);
}

}  // namespace

namespace {

TEST_F(Screen, AnIconDraggedOrMovedFromItsMenuStaysWhereItWasPut) {
    HWND hwnd = make(WS_OVERLAPPEDWINDOW, 104, 123, 292, 177);
    ShowWindow(hwnd, SW_SHOWMINIMIZED);
    settle();
    const RECT icon = info(hwnd).frame;
    host.script = {mouse(K::mouse_down, icon.left + 5, icon.top + 5), mouse(K::mouse_move, icon.left + 6, icon.top + 5),
                   mouse(K::mouse_move, icon.left + 105, icon.top - 195), mouse(K::mouse_up, icon.left + 105, icon.top - 195)};
    settle();
    RECT moved = info(hwnd).frame;
    // The offset is taken from the press, not from the icon's corner: 105 - 5 = 100 to the right
    // and -195 - 5 = -200, upwards. The one-pixel step on the way adds nothing to it.
    EXPECT_EQ(moved.left, icon.left + 100);
    EXPECT_EQ(moved.top, icon.top - 200);
    EXPECT_TRUE(IsIconic(hwnd));
    EXPECT_EQ(shown_classes(), "Plain ") << "a drag opens no menu";
    int at_old = 0, at_new = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            at_old += at(icon.left + x, icon.top + y) != kGrey;
            at_new += at(moved.left + x, moved.top + y) != kGrey;
        }
    EXPECT_EQ(at_old, 0) << "the desktop where it was";
    EXPECT_GT(at_new, 100) << "the icon where it went";
    // Keeps the click below from counting as the second of a double click with the drag's press,
    // which would restore the window in place of opening the menu.
    host.clock_ms += 1000;
    int round = 0;
    host.on_idle = [&] {
        if (round++) return;
        // The letter picks Move from the icon's menu, one Right shifts the icon by 8 pixels, and
        // Enter leaves it there.
        host.type("m");
        host.key(VK_RIGHT);
        host.key(VK_RETURN);
    };
    host.click(moved.left + 5, moved.top + 5);  // opens its menu
    settle();
    EXPECT_EQ(info(hwnd).frame.left, moved.left + 8) << "Move from the menu, with the keys";
    ShowWindow(hwnd, SW_RESTORE);
    // Where the icon was put has no bearing on the window's normal place: its client is back at
    // 104.
    EXPECT_EQ(info(hwnd).rect.left, 104);
}

}  // namespace
