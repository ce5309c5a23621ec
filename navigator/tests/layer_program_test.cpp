// The whole program run by the loader on a test desktop: its two entries,
// the start-up guard, a failing task start, and the main window.
#include "inspect.h"
#include "layer_fixture.h"
#include "task.h"
#include "test_desktop.h"

// Runs the complete program through win::RunTask on a scripted desktop and checks its exit status,
// output, windows and global variables. SetUp writes a list with one entry and passes its
// directory as the command line, so the program finds the list there. Tests change options_,
// desktop_ or the list before the run. While the program runs they act from on_idle, which the
// desktop calls when the program waits for input, and there they can look at globals such as
// NavigatorDialog.
class Program : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zepko-program-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::ofstream(dir_ + "/INTERRUP.LST", std::ios::binary) << "List title\r\n--------D-214C--------------\r\nx\r\n";
        options_.program_path = dir_ + "/zepko";
        options_.command_line = host::dos_path_of(dir_);
        options_.lock_dir = dir_;
        // Appends, so a test with several runs has to clear output_ between them.
        options_.standard_output = [this](const char* text, size_t n) { output_.append(text, n); };
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the program; at its first wait for input `inside` looks at it and
    // then the navigator is left with Exit.
    int run(std::function<void()> inside = {}) {
        // The handler can be called again at later waits; done keeps the look and the Exit command
        // to one time. A run that ends before its first wait never calls inside.
        bool done = false;
        desktop_.on_idle = [&] {
            if (done) return;
            done = true;
            if (inside) inside();
            // The command goes to whichever window is active, so it also reaches a message box
            // shown in place of the navigator.
            HWND active = win::ActiveWindow();
            PostMessage(active, WM_COMMAND, kExitButton, 0);
        };
        return win::RunTask(desktop_, win::ProgramImage, options_);
    }

    std::string dir_, output_;
    win::TaskOptions options_;
    win::test::ActiveDesktop desktop_;
};

TEST_F(Program, WithoutWindowsTheDosPartRuns) {
    options_.windows_present = false;
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(output_, "\r\n> This program requires Microsoft Windows < \r\n");
}

TEST_F(Program, StartUpGuardAndFailingTaskStart) {
    struct Case {
        WORD stack_offset, stack_limit;
        int code;
        const char* output;
    };
    // The last two rows sit on either side of the limit: 0xFF00 + 0x100 is 0x10000, while 0xFEFF +
    // 0x100 is 0xFFFF and still fits. The first row is stopped by its stack offset, as its limit
    // of 0 would pass.
    const Case cases[] = {
        {0x4FFE, 0, 2, "\r\n> Run DORAM first <\r\n"},
        {0x4FFC, 0xFF00, 255, ""},  // the stack limit plus 256 does not fit in 16 bits
        {0x4FFC, 0xFEFF, 0, ""},
    };
    for (const Case& c : cases) {
        output_.clear();
        options_.stack_offset = c.stack_offset;
        options_.stack_limit = c.stack_limit;
        EXPECT_EQ(run(), c.code) << c.stack_offset << " " << c.stack_limit;
        EXPECT_EQ(output_, c.output);
    }
}

TEST_F(Program, MainWindowIsAlwaysAnIconOfThreeQuartersOfTheScreen) {
    struct Case {
        int width, height, show;
        int expect_w, expect_h;
    };
    // Three quarters of 640 by 480 is 480 by 360, and of 1024 by 768 it is 768 by 576. The first
    // row asks for a maximized window and must still get an icon.
    const Case cases[] = {{640, 480, SW_SHOWMAXIMIZED, 480, 360}, {1024, 768, SW_SHOWNORMAL, 768, 576}};
    for (const Case& c : cases) {
        desktop_.width = c.width;
        desktop_.height = c.height;
        options_.show_state = c.show;
        // Without this flag a missing MainClass window would skip the checks in the loop and the
        // test would pass.
        bool seen = false;
        EXPECT_EQ(run([&] {
                      for (const win::WindowInfo& w : win::TopLevelWindows()) {
                          if (w.class_name != "MainClass") continue;
                          seen = true;
                          EXPECT_TRUE(w.minimized);
                          EXPECT_EQ(w.caption, "ZEPKO V1.00");
                          EXPECT_EQ(w.rect.right - w.rect.left, c.expect_w);
                          EXPECT_EQ(w.rect.bottom - w.rect.top, c.expect_h);
                          EXPECT_FALSE(w.enabled) << "owner of the running navigator";
                      }
                      EXPECT_EQ(NavigatorDialog, win::ActiveWindow());
                  }),
                  0);
        EXPECT_TRUE(seen);
    }
}

TEST_F(Program, WithoutItsModuleRecordTheNavigatorIsNotShown) {
    // A program path too long for the module record's length byte leaves the
    // record empty: the settings path cannot be built; the program says so
    // in a message box instead of the navigator and ends with status 3.
    std::string deep = dir_;
    while (deep.size() < 300) deep += "/sub";
    // A length byte holds at most 255, and this path has at least 300 characters before the
    // program name is added.
    std::filesystem::create_directories(deep);
    options_.program_path = deep + "/zepko";
    std::string shown;
    EXPECT_EQ(run([&] {
                  for (const win::WindowInfo& w : win::TopLevelWindows())
                      if (w.hwnd == win::ActiveWindow()) shown = w.class_name;
              }),
              3);
    EXPECT_EQ(shown, "messagebox");
}

TEST_F(Program, RecordsWithoutMemoryAreLeftOutOfTheLists) {
    // 4000 entries need two store blocks; only the first can be had, so the
    // entries from 3855 on (partly or wholly in the second) cannot be read.
    std::string text = "List title\r\n";
    // Each header is 30 characters and a line end, 32 bytes in all. Entries 0 to 3899 belong to
    // 21; the last 100 belong to 22 and lie wholly in the second block.
    for (int i = 0; i < 4000; ++i) {
        std::string h = std::string("--------") + (i % 2 ? 'D' : 'V') + "-" + (i < 3900 ? "21" : "22") + "00";
        h.resize(30, '-');
        text += h + "\r\n";
    }
    std::ofstream(dir_ + "/INTERRUP.LST", std::ios::binary) << text;
    win::SetGlobalMemoryLimit(70000);
    std::vector<win::ListItemInfo> functions, ints;
    EXPECT_EQ(run([&] {
                  int selected, top;
                  ASSERT_TRUE(win::ListBoxItems(GetDlgItem(NavigatorDialog, kIntList), ints, selected, top));
                  ASSERT_TRUE(win::ListBoxItems(GetDlgItem(NavigatorDialog, kFunctionList), functions, selected, top));
              }),
              0);
    ASSERT_EQ(ints.size(), 2u);  // 22's range exists, though none of it can be read
    EXPECT_EQ(ints[0].text, "21");
    // Of the 3900 entries for 21, the 45 from 3855 on are missing.
    ASSERT_EQ(functions.size(), 3855u);
    for (size_t i = 0; i < functions.size(); ++i) {
        // The item data is the header's position: 12 bytes of title line, then 32 for each entry
        // before it, so entry 2 is at 76. V and D entries alternate, and both are listed in file
        // order.
        ASSERT_EQ(functions[i].data, 12u + 32u * i) << "entry " << i;
    }
}

TEST_F(Program, NestedDialogsLeaveTheNavigatorsColoursAlone) {
    // Each step runs when the program next waits for input.
    DialogColours navigator{};
    // The steps post their messages instead of sending them, so a step returns before the program
    // handles its message. The effect is then checked in the next step, at the next wait. A sent
    // message would be handled while the step was still running.
    std::vector<std::function<void()>> steps = {
        [&] {
            ASSERT_EQ(ColourStackDepth, 1);
            navigator = ColourStack[0];
            EXPECT_EQ(navigator.Dialog, NavigatorDialog);
            EXPECT_NE(navigator.ListBrush, 0) << "the navigator painted its list boxes";
            PostMessage(NavigatorDialog, WM_COMMAND, kAboutButton, 0);
        },
        [&] {
            EXPECT_EQ(ColourStackDepth, 2);
            EXPECT_EQ(ColourStack[1].Scheme, &AboutColours);
            PostMessage(win::ActiveWindow(), WM_COMMAND, IDCANCEL, 0);
        },
        [&] {
            EXPECT_EQ(ColourStackDepth, 1);
            PostMessage(NavigatorDialog, WM_COMMAND, kSearchButton, 0);
        },
        [&] {
            EXPECT_EQ(ColourStackDepth, 2);
            EXPECT_EQ(ColourStack[1].Scheme, &SearchColours);
            PostMessage(win::ActiveWindow(), WM_COMMAND, kSearchExitButton, 0);
        },
        [&] {
            ASSERT_EQ(ColourStackDepth, 1);
            EXPECT_EQ(ColourStack[0].Dialog, navigator.Dialog);
            // Equal handles show that slot 0 was not overwritten while the nested dialogs used
            // slot 1.
            EXPECT_EQ(ColourStack[0].ListBrush, navigator.ListBrush);
            EXPECT_EQ(ColourStack[0].PlainBrush, navigator.PlainBrush);
            EXPECT_EQ(GetFocus(), GetDlgItem(NavigatorDialog, kEntryText)) << "after the search, the entry text";
            EXPECT_EQ(BusyCount, 0);
            PostMessage(NavigatorDialog, WM_COMMAND, kExitButton, 0);
        },
    };
    size_t next = 0;
    desktop_.on_idle = [&] {
        // The index moves on before the step is called, so a wait reached from inside a step would
        // not repeat it.
        if (next < steps.size()) steps[next++]();
    };
    EXPECT_EQ(win::RunTask(desktop_, win::ProgramImage, options_), 0);
    // A program that ended early would otherwise pass with some steps never run.
    EXPECT_EQ(next, steps.size());
    EXPECT_EQ(ColourStackDepth, 0);
}

TEST_F(Program, ALocationInTheEntryShownOnlyMovesTheSelection) {
    std::ofstream(dir_ + "/INTERRUP.LST", std::ios::binary)
        << "List title\r\n--------D-214C--------------\r\nINT 21 - one\r\nword\r\nword\r\n"
           "--------D-2100--------------\r\nINT 21 - two\r\nword\r\n";
    HWND search = 0;
    std::vector<std::function<void()>> steps = {
        [&] { PostMessage(NavigatorDialog, WM_COMMAND, kSearchButton, 0); },
        [&] {
            search = win::ActiveWindow();
            SetDlgItemText(search, kPatternEdit, "word");
            PostMessage(search, WM_COMMAND, kStartButton, 0);
        },
        [&] {
            ASSERT_EQ(SendDlgItemMessage(search, kLocationsList, LB_GETCOUNT, 0, 0), 3);
            // The first location is shown at once, its line selected.
            EXPECT_EQ(SendDlgItemMessage(NavigatorDialog, kEntryText, LB_GETCURSEL, 0, 0), 2);
            // A marker line (its offset past every match) that a new reading would drop.
            LRESULT marker =
                SendDlgItemMessage(NavigatorDialog, kEntryText, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("marker"));
            SendDlgItemMessage(NavigatorDialog, kEntryText, LB_SETITEMDATA, static_cast<WPARAM>(marker),
                               static_cast<LPARAM>(0xFFFFFFF0u));
            // LB_SETCURSEL does not notify the parent, so the test sends LBN_SELCHANGE itself.
            // SendMessage returns after the message is handled, so the entry text can be checked
            // right away.
            SendDlgItemMessage(search, kLocationsList, LB_SETCURSEL, 1, 0);
            SendMessage(search, WM_COMMAND, kLocationsList,
                        MAKELONG(GetDlgItem(search, kLocationsList), LBN_SELCHANGE));
            // Four lines of the entry and the marker; a new reading would give 4.
            EXPECT_EQ(SendDlgItemMessage(NavigatorDialog, kEntryText, LB_GETCOUNT, 0, 0), 5) << "not read again";
            EXPECT_EQ(SendDlgItemMessage(NavigatorDialog, kEntryText, LB_GETCURSEL, 0, 0), 3);
            // A location in the other entry shows that one.
            SendDlgItemMessage(search, kLocationsList, LB_SETCURSEL, 2, 0);
            SendMessage(search, WM_COMMAND, kLocationsList,
                        MAKELONG(GetDlgItem(search, kLocationsList), LBN_SELCHANGE));
            EXPECT_EQ(SendDlgItemMessage(NavigatorDialog, kEntryText, LB_GETCOUNT, 0, 0), 3);
            EXPECT_EQ(SendDlgItemMessage(NavigatorDialog, kEntryText, LB_GETCURSEL, 0, 0), 2);
            EXPECT_EQ(CurrentEntryPosition, 68u);
            PostMessage(search, WM_COMMAND, IDCANCEL, 0);
        },
        [&] { PostMessage(NavigatorDialog, WM_COMMAND, kExitButton, 0); },
    };
    size_t next = 0;
    desktop_.on_idle = [&] {
        if (next < steps.size()) steps[next++]();
    };
    EXPECT_EQ(win::RunTask(desktop_, win::ProgramImage, options_), 0);
    EXPECT_EQ(next, steps.size());
}
