// The loader and the window manager as a program meets them: RunTask's exit
// codes on each way out, the DOS part without a display, the start-up stack
// offset, a second instance, the main window shown minimised with its icon,
// the message loop, and icons from the program's resources.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "inspect.h"
#include "test_desktop.h"

namespace {

using namespace win;
using namespace win::test;
namespace fs = std::filesystem;

// What the little programs below saw, for the test to look at.
struct Observed {
    TASKINFO info{};
    WORD stack = 0;
    HWND main = 0;
    bool minimized = false, icon = false, visible = false;
    RECT rect{};
    int destroyed = 0;
    int chars = 0;
    WPARAM last_char = 0;
    // Messages in the order GetMessage returned them. WM_QUIT is not among them, since it ends the
    // loop before the entry is made.
    std::vector<UINT> loop;
    HICON named = 0, by_table = 0, broken = 0, stock = 0;
};
// Global because a task entry and a window procedure are plain functions and cannot be handed the
// fixture. SetUp resets it, and a test that runs a program repeatedly resets it itself where old
// values would mislead.
Observed seen;
// Lets MainProc look at what the desktop shows. SetUp points it at the fixture's desktop, so it is
// valid only while such a test runs.
TestDesktop* the_desktop = nullptr;

// DOS function 4Ch takes its number in AH and the code in AL, so 7 becomes 4C07h. The call does
// not come back: it leaves the program by way of the TaskExit that RunTask catches, and the
// callers rely on this by having no return after it.
void exit_with(int code) {
    DOSREGS r{};
    r.ax = static_cast<WORD>(0x4C00 | (code & 0xFF));
    DOS3Call(r);
}

// DOS function 09h prints up to a "$" and leaves the "$" out. The text must contain one, as
// nothing else marks its end. The cast is needed because the register field takes a pointer to
// non-const; the text is only read.
void print(const char* dollar_text) {
    DOSREGS r{};
    r.ax = 0x0900;
    r.ds_dx = const_cast<char*>(dollar_text);
    DOS3Call(r);
}

void dos_stub() {
    print("\r\n> This program requires Microsoft Windows < \r\n$");
    exit_with(1);
}

// Ends without function 4Ch, the case where RunTask falls through to its result of 0.
void returns() {}

void guarded() {
    // Recorded before the first possible exit, so a test can read the offset whichever way the
    // program ends.
    seen.stack = LoaderStackOffset();
    if (seen.stack == 0x4FFE) {
        print("\r\n> Run DORAM first <\r\n$");
        exit_with(2);
    }
    TASKINFO info{};
    // The sum is worked out as int and can pass FFFFh: FF80h + 100h is 10080h, so the program
    // gives up. In 16 bits it would wrap to 80h and look small.
    if (!InitTask(&info) || info.wStackLimit + 256 > 0xFFFF) exit_with(255);
    seen.info = info;
    // 7 stands for a start alone and 0 for a start beside an earlier instance, so the exit code
    // tells the test what InitTask reported.
    exit_with(info.hPrevInstance ? 0 : 7);
}

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_USER + 1:
            // Also the signal to the tests' on_idle callbacks that the window exists and the loop
            // is running; they feed no input before it is set.
            seen.main = hwnd;
            seen.minimized = IsIconic(hwnd);
            seen.visible = IsWindowVisible(hwnd);
            GetWindowRect(hwnd, &seen.rect);
            for (auto& [id, w] : the_desktop->windows) seen.icon = seen.icon || (w.minimized && w.icon);
            return 0;
        case WM_CHAR:
            ++seen.chars;
            seen.last_char = wParam;
            return 0;
        case WM_DESTROY:
            ++seen.destroyed;
            // 42 shows that the loop ended because the window was destroyed. When the desktop runs
            // out of events the task ends with 0 instead.
            PostQuitMessage(42);
            return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// A program in the navigator's shape: a class, a minimised main window of
// three quarters of the screen, a start message, and the message loop.
void windows_program() {
    TASKINFO info{};
    if (!InitTask(&info)) exit_with(255);
    // The start-up order of a 16-bit Windows program is InitTask, WaitEvent, InitApp. InitApp
    // needs the instance handle that InitTask filled in.
    WaitEvent(0);
    if (!InitApp(info.hInstance)) exit_with(255);
    WNDCLASS wc{};
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = MainProc;
    wc.hInstance = info.hInstance;
    wc.hIcon = LoadIcon(info.hInstance, "ZEPKO___");
    wc.hCursor = LoadCursor(0, IDC_ARROW());
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
    wc.lpszClassName = "MainClass";
    if (!RegisterClass(&wc)) exit_with(3);
    seen.named = wc.hIcon;
    // Three more ways to ask for an icon: a name found through the name table, a group whose data
    // is damaged, and a stock icon, which takes instance 0. The handles are kept and judged by the
    // test after the task has ended.
    seen.by_table = LoadIcon(info.hInstance, "TABLED");
    seen.broken = LoadIcon(info.hInstance, "BROKEN");
    seen.stock = LoadIcon(0, IDI_QUESTION());
    // Multiplying before dividing matters in whole numbers, as 3 / 4 alone would be 0. A screen of
    // 1024 x 768 gives 768 x 576.
    int w = GetSystemMetrics(SM_CXSCREEN) * 3 / 4, h = GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    HWND main = CreateWindow("MainClass", "ZEPKO V1.00", WS_OVERLAPPEDWINDOW, 0, 0, w, h, 0, 0, info.hInstance, nullptr);
    if (!main) exit_with(4);
    ShowWindow(main, SW_SHOWMINIMIZED);
    UpdateWindow(main);
    // Posted, not sent, so that it travels through the loop and MainProc takes its snapshot from
    // there. The test expects it as the first message.
    PostMessage(main, WM_USER + 1, 0, 0);
    MSG msg;
    // GetMessage returns 0 for WM_QUIT, whose wParam is the value given to PostQuitMessage, and
    // that becomes the exit code below.
    while (GetMessage(&msg, 0, 0, 0)) {
        seen.loop.push_back(msg.message);
        // Turns the Enter key into the WM_CHAR that MainProc counts; without it only the key
        // message would arrive.
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    exit_with(static_cast<int>(msg.wParam));
}

// A 32 x 32 four-bit icon: its group, its image, and a name table.
std::vector<uint8_t> icon_image() {
    // The header of 40 bytes, 16 colours of 4 bytes, 32 rows of 16 bytes at two pixels a byte, and
    // a mask of 32 rows of 4 bytes: 744 in total. The zero fill leaves the mask clear, which makes
    // the whole icon opaque.
    std::vector<uint8_t> d(40 + 16 * 4 + 32 * 16 + 32 * 4, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) d[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, 32);
    // An icon's header gives twice the height, because the colour rows and the mask rows are
    // counted together.
    put32(8, 64);
    d[12] = 1;
    d[14] = 4;
    d[40 + 4 * 1 + 2] = 0xFF;  // colour 1 is red
    // Both halves of the byte are colour 1, so the whole picture is red and a test can check a
    // corner pixel.
    for (size_t i = 40 + 64; i < 40 + 64 + 32 * 16; ++i) d[i] = 0x11;
    return d;
}
// Just the low byte of the id is stored, so ids must stay below 256. The id has to match that of
// an RT_ICON entry in kResources.
std::vector<uint8_t> group_of(uint16_t id) {
    std::vector<uint8_t> g = {0, 0, 1, 0, 1, 0, 32, 32, 16, 0, 1, 0, 4, 0, 0, 0, 0, 0, static_cast<uint8_t>(id), 0};
    return g;
}
std::vector<uint8_t> name_table() {
    std::string name = "TABLED";
    std::vector<uint8_t> t = {0, 0, 14, 0x80, 8, 0x80, 0};
    t.insert(t.end(), name.begin(), name.end());
    t.push_back(0);
    // The length is filled in once the name and its NUL are in place: 7 + 6 + 1 = 14. The two
    // zeros that end the table are added afterwards and so are not counted.
    t[0] = static_cast<uint8_t>(t.size());
    t.push_back(0);  // end
    t.push_back(0);
    return t;
}
const std::vector<uint8_t> kImage = icon_image();
const std::vector<uint8_t> kGroup = group_of(1);
const std::vector<uint8_t> kTabledGroup = group_of(1);
const std::vector<uint8_t> kBroken = {0, 0, 1, 0, 5, 0};  // says five images, holds none
const std::vector<uint8_t> kTable = name_table();
// The entries point into the vectors above, which must therefore be defined first and keep their
// contents. Both good groups use the one image with id 1, and an entry of zeros ends the list.
const ResourceEntry kResources[] = {
    {RT_ICON, nullptr, 1, kImage.data(), kImage.size()},
    {RT_GROUP_ICON, "ZEPKO___", 0, kGroup.data(), kGroup.size()},
    {RT_GROUP_ICON, nullptr, 8, kTabledGroup.data(), kTabledGroup.size()},
    {RT_GROUP_ICON, "BROKEN", 0, kBroken.data(), kBroken.size()},
    {RT_NAMETABLE, nullptr, 1, kTable.data(), kTable.size()},
    {0, nullptr, 0, nullptr, 0},
};

class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        seen = Observed{};
        // The process id and the test name keep the lock files of tests running side by side
        // apart; a shared directory would make them see each other as earlier instances.
        dir_ = fs::temp_directory_path() / ("win16_loader_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        options_.program_path = (dir_ / "ZEPKO.EXE").string();
        options_.lock_dir = dir_.string();
        options_.standard_output = [this](const char* p, size_t n) { out_.append(p, n); };
        the_desktop = &desktop_;
    }
    void TearDown() override { fs::remove_all(dir_); }
    // One call is a whole task, from KernelStart to KernelEnd, so a test may run several in a row.
    // The desktop, the options and the collected output stay the same between them unless the test
    // changes them.
    int run(void (*entry)()) {
        TaskImage image{entry, dos_stub, kResources};
        return RunTask(desktop_, image, options_);
    }
    fs::path dir_;
    TaskOptions options_;
    std::string out_;
    TestDesktop desktop_;
};

TEST_F(Loader, EachWayOutGivesItsExitCode) {
    // A stack value of 0 means "not given", and RunTask then takes the environment or its default.
    // In the first case the entry is passed but not used: with no display the DOS part runs and
    // gives 1.
    struct Case {
        const char* what;
        void (*entry)();
        bool windows;
        WORD stack, limit;
        int code;
        const char* output;
    } cases[] = {
        {"no display: the DOS part", guarded, false, 0, 0, 1, "\r\n> This program requires Microsoft Windows < \r\n"},
        {"the start-up guard's stack offset", guarded, true, 0x4FFE, 0, 2, "\r\n> Run DORAM first <\r\n"},
        {"a stack limit that overflows", guarded, true, 0, 0xFF80, 255, ""},
        {"a normal start", guarded, true, 0, 0, 7, ""},
        {"an entry that returns", returns, true, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        out_.clear();
        options_.windows_present = c.windows;
        options_.stack_offset = c.stack;
        options_.stack_limit = c.limit;
        EXPECT_EQ(run(c.entry), c.code);
        EXPECT_EQ(out_, c.output);
        // Memory blocks and windows must be gone after each way out, including the exits by
        // exception, or the next task would start with leftovers.
        EXPECT_EQ(GlobalBlockCount(), 0u);
        EXPECT_TRUE(TopLevelWindows().empty());
    }
}

// The options leave the offset at 0, so RunTask reads the variable, and its "0x" prefix is
// understood as hexadecimal. The variable is removed before the checks so that the second run gets
// the default.
TEST_F(Loader, TheStackOffsetCanComeFromTheEnvironment) {
    ::setenv("WIN16_STACK_OFFSET", "0x4FFE", 1);
    int code = run(guarded);
    ::unsetenv("WIN16_STACK_OFFSET");
    EXPECT_EQ(code, 2);
    EXPECT_EQ(run(guarded), 7);
    EXPECT_EQ(seen.stack, 0x1FFE);
}

TEST_F(Loader, ASecondInstanceIsToldOfTheFirst) {
    EXPECT_EQ(run(guarded), 7);  // alone
    EXPECT_EQ(seen.info.hPrevInstance, 0);
    // The first instance, in another process, holds the lock.
    std::string lock;
    // The first run leaves its lock file behind, and searching for it spares the test from knowing
    // how the file is named.
    for (auto& e : fs::directory_iterator(dir_)) {
        if (e.path().extension() == ".lock") lock = e.path().string();
    }
    ASSERT_FALSE(lock.empty());
    // A separate process is used so that the lock has an owner of its own which can be killed. It
    // sleeps for five seconds, long enough for the run below.
    pid_t child = ::fork();
    if (child == 0) {
        int fd = ::open(lock.c_str(), O_RDWR);
        ::flock(fd, LOCK_EX);
        ::sleep(5);
        ::_exit(0);
    }
    bool held = false;
    // Waits until the child has the lock, for about one second at most. If the attempt succeeds,
    // the child is not there yet, and closing the descriptor gives the lock back before the next
    // try.
    for (int i = 0; i < 200 && !held; ++i) {
        int fd = ::open(lock.c_str(), O_RDWR);
        held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        if (!held) ::usleep(5000);
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(run(guarded), 0);
    EXPECT_NE(seen.info.hPrevInstance, 0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(run(guarded), 7);  // the lock went with the first instance
}

TEST_F(Loader, TheMainWindowStartsMinimisedWithItsIconAndTheLoopRuns) {
    desktop_.width = 1024;
    desktop_.height = 768;
    // Input is fed in once MainProc has reported its window, and stops after the first character.
    // With nothing more to come the desktop runs dry, which ends the program.
    desktop_.on_idle = [this]() {
        if (seen.main && !seen.chars) {
            // Enter reaches the window as a key and, translated, as a character.
            DesktopEvent e;
            e.kind = DesktopEvent::Kind::key_down;
            e.virtual_key = VK_RETURN;
            // Keys go to the active window; the minimised main window is it.
            desktop_.script.push_back(e);
        }
    };
    int code = run(windows_program);
    EXPECT_EQ(code, 0);  // the desktop ran dry: the task was asked to quit
    EXPECT_TRUE(seen.minimized);
    EXPECT_TRUE(seen.visible);
    EXPECT_TRUE(seen.icon);
    EXPECT_EQ(seen.rect.right - seen.rect.left, 768);
    EXPECT_EQ(seen.rect.bottom - seen.rect.top, 576);
    EXPECT_EQ(seen.chars, 1);
    EXPECT_EQ(seen.last_char, WPARAM{13});
    ASSERT_GE(seen.loop.size(), 2u);
    EXPECT_EQ(seen.loop[0], WM_USER + 1);
    EXPECT_NE(seen.named, 0);
    EXPECT_NE(seen.by_table, 0);
    EXPECT_EQ(seen.broken, 0);
    EXPECT_NE(seen.stock, 0);
}

TEST_F(Loader, CloseAndAltF4DestroyTheWindowAndItsProcedureEndsTheLoop) {
    for (bool alt_f4 : {false, true}) {
        // Without this reset the second pass would still see the window as destroyed, the callback
        // would feed nothing, and the program would end with 0 instead of 42.
        seen = Observed{};
        desktop_.on_idle = [this, alt_f4]() {
            if (seen.main && !seen.destroyed) {
                DesktopEvent e;
                e.kind = alt_f4 ? DesktopEvent::Kind::key_down : DesktopEvent::Kind::close;
                e.virtual_key = VK_F1 + 3;
                e.alt = alt_f4;
                // The event needs the desktop's id for the window, which the program does not
                // know. The program has one top-level window, so the loop ends with its id.
                for (auto& [id, w] : desktop_.windows) e.window = id;
                desktop_.script.push_back(e);
            }
        };
        EXPECT_EQ(run(windows_program), 42) << alt_f4;
        EXPECT_EQ(seen.destroyed, 1) << alt_f4;
    }
}

TEST_F(Loader, IconsDecodeFromTheProgramsResources) {
    TestDesktop d;
    TaskStart start;
    // The same order as in RunTask: kernel before user at the start, and the reverse at the end.
    // No task entry runs in between.
    KernelStart(start);
    UserStart(d, kResources);
    HICON icon = LoadIcon(1, "zepko___");  // names without regard to case
    const IconImage* img = IconOf(icon);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->pixels[0], 0xFF0000u);
    EXPECT_EQ(img->mask[0], 1);
    // The spelling differs from the first request, yet the same handle comes back, so loaded icons
    // are found again without regard to case too.
    EXPECT_EQ(LoadIcon(1, "ZEPKO___"), icon);  // loaded once
    EXPECT_EQ(LoadIcon(1, "MISSING"), 0);
    EXPECT_EQ(LoadIcon(1, nullptr), 0);
    UserEnd();
    KernelEnd();
}

// The icon files of the desktop entry are drawn from the resources without a
// running task: the same names reach the same pixels as LoadIcon.
TEST(ResourceIcon, DecodesAsLoadIconDoesWithoutATask) {
    // The caller supplies both buffers, with room for 32 x 32 values each. The first and last
    // pixels are checked to show that the picture was filled to its end.
    uint32_t pixels[32 * 32];
    uint8_t mask[32 * 32];
    for (const char* name : {"ZEPKO___", "zepko___", "TABLED"}) {
        ASSERT_TRUE(ResourceIcon(kResources, name, pixels, mask)) << name;
        EXPECT_EQ(pixels[0], 0xFF0000u) << name;
        EXPECT_EQ(pixels[32 * 32 - 1], 0xFF0000u) << name;
        EXPECT_EQ(mask[0], 1) << name;
    }
    // Damaged data, an unknown name, a null name and a null resource list are each answered with
    // false.
    EXPECT_FALSE(ResourceIcon(kResources, "BROKEN", pixels, mask));
    EXPECT_FALSE(ResourceIcon(kResources, "MISSING", pixels, mask));
    EXPECT_FALSE(ResourceIcon(kResources, nullptr, pixels, mask));
    EXPECT_FALSE(ResourceIcon(nullptr, "ZEPKO___", pixels, mask));
}

}  // namespace
