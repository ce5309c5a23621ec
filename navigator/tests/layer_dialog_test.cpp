// The dialog engine on the layer's USER and GDI: placing and running stored
// templates, fonts, the busy cursor, check-box records and the colour stack.
#include "inspect.h"
#include "layer_fixture.h"
#include "task.h"
#include "test_desktop.h"

// Runs stored dialogs on a test desktop and looks at them from within, while they wait for input.
// The fixture starts the USER layer on the program's resources and then the application; a test
// hands run a template, a dialog procedure and a function, which the desktop's idle hook calls
// with the active window. That function checks the live dialog and can queue the key that closes
// it. What outlives the dialog, such as the colour stack's depth and the check records, is checked
// after run returns.
class DialogEngine : public TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        win::UserStart(desktop_, win::ProgramImage.resources);
        TASKINFO info{};
        InitTask(&info);
        InstanceHandle = info.hInstance;
        ASSERT_TRUE(InitApp(InstanceHandle));
    }
    void TearDown() override {
        win::UserEnd();
        TaskTest::TearDown();
    }
    // Runs a stored dialog; `inside` runs once when it first waits for input.
    int run(BYTE* t, WORD size, DLGPROC proc, std::function<void(HWND)> inside) {
        bool done = false;
        desktop_.on_idle = [&] {
            if (done) return;
            // Set before the call, so that an idle coming up while `inside` is at work does not
            // enter it a second time.
            done = true;
            inside(win::ActiveWindow());
        };
        int result = RunDialog(t, size, proc, 0);
        // The hook refers to this function's locals and must not outlive them.
        desktop_.on_idle = nullptr;
        return result;
    }
    win::test::ActiveDesktop desktop_;
};

TEST_F(DialogEngine, BusyCursorNestsAndRestoresTheCursorBeforeIt) {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW());
    SetCursor(arrow);
    BeginBusy();
    BeginBusy();
    EXPECT_TRUE(win::WaitCursorShown());
    EndBusy();
    EXPECT_TRUE(win::WaitCursorShown());
    EndBusy();
    EXPECT_FALSE(win::WaitCursorShown());
    // SetCursor returns the cursor it replaces, so this shows that the last EndBusy put the arrow
    // back.
    EXPECT_EQ(SetCursor(arrow), arrow);
    EndBusy();  // one too many changes nothing
    EXPECT_EQ(BusyCount, 0);
}

TEST_F(DialogEngine, AboutBoxIsCentredColouredAndClosedThroughTheStack) {
    int depth_inside = -1;
    HWND recorded = 0, active = 0;
    int result = run(AboutTemplate, kAboutTemplateSize, AboutDlgProc, [&](HWND dialog) {
        active = dialog;
        // Copied here and compared after the run, when the record is already off the stack.
        depth_inside = ColourStackDepth;
        recorded = ColourStack[0].Dialog;
        EXPECT_EQ(ColourStack[0].Scheme, &AboutColours);
        EXPECT_NE(ColourStack[0].PlainBrush, 0) << "painted";
        EXPECT_EQ(ColourStack[0].ListBrush, 0) << "no list box, no list brush";
        desktop_.key(VK_ESCAPE);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(depth_inside, 1);
    EXPECT_EQ(recorded, active);
    EXPECT_EQ(ColourStackDepth, 0);
    DWORD units = GetDialogBaseUnits();
    // A 16-bit template begins with four bytes of style and one of item count, so x is the word at
    // 5 and y the word at 7. They are read from the stored template, which must hold the centred
    // position after the run. A dialog unit is a quarter of the base width and an eighth of the
    // base height, hence the factors 4 and 8.
    EXPECT_EQ(TemplateWord(AboutTemplate + 5), CentreCoordinate(640 * 4, LOWORD(units), 200));
    EXPECT_EQ(TemplateWord(AboutTemplate + 7), CentreCoordinate(480 * 8, HIWORD(units), 114));
    EXPECT_EQ(win::GlobalBlockCount(), 0u) << "the template's copy is freed";
}

TEST_F(DialogEngine, SearchDialogFontsAndCheckRecords) {
    // The two records start with different states, so boxes tied to the wrong record would show.
    AllowWildcards.State = 1;
    IgnoreCase.State = 0;
    run(SearchTemplate, kSearchTemplateSize, SearchDlgProc, [&](HWND dialog) {
        HGDIOBJ fixed = GetStockObject(SYSTEM_FIXED_FONT);
        EXPECT_EQ(SendDlgItemMessage(dialog, kPatternEdit, WM_GETFONT, 0, 0), fixed);
        EXPECT_EQ(SendDlgItemMessage(dialog, kLocationsList, WM_GETFONT, 0, 0), fixed);
        EXPECT_NE(SendDlgItemMessage(dialog, kStartButton, WM_GETFONT, 0, 0), fixed);
        EXPECT_EQ(SendDlgItemMessage(dialog, kWildcardsBox, BM_GETCHECK, 0, 0), 1);
        EXPECT_EQ(SendDlgItemMessage(dialog, kIgnoreCaseBox, BM_GETCHECK, 0, 0), 0);
        // A WM_CTLCOLOR for a list box makes the list brush once.
        HDC dc = GetDC(dialog);
        LRESULT brush = SendMessage(dialog, WM_CTLCOLOR, dc, MAKELONG(GetDlgItem(dialog, kLocationsList), CTLCOLOR_LISTBOX));
        EXPECT_NE(brush, 0);
        EXPECT_EQ(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELONG(GetDlgItem(dialog, kLocationsList), CTLCOLOR_LISTBOX)),
                  brush);
        EXPECT_EQ(GetTextColor(dc), SearchColours.colour[4]);
        EXPECT_EQ(GetBkColor(dc), SearchColours.colour[5]);
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
        EXPECT_EQ(ColourControl(dialog, WM_CTLCOLOR, dc, MAKELONG(0, CTLCOLOR_SCROLLBAR)), 0);
        EXPECT_EQ(ColourControl(dialog, WM_CTLCOLOR, dc, MAKELONG(0, CTLCOLOR_MSGBOX)), 0);
        ReleaseDC(dialog, dc);
        // BM_SETCHECK does not notify the dialog, so the click message a user would cause is sent
        // by hand.
        SendDlgItemMessage(dialog, kIgnoreCaseBox, BM_SETCHECK, 1, 0);
        SendMessage(dialog, WM_COMMAND, kIgnoreCaseBox, MAKELONG(GetDlgItem(dialog, kIgnoreCaseBox), BN_CLICKED));
        desktop_.key(VK_ESCAPE);
    });
    // Leaving with ESCAPE does not take the new state back.
    EXPECT_EQ(IgnoreCase.State, 1);
    EXPECT_EQ(ColourStackDepth, 0);
}

TEST_F(DialogEngine, ColoursOfAWindowWithoutARecordAreTheSystems) {
    EXPECT_EQ(ColourControl(0x1234, WM_CTLCOLOR, 0, MAKELONG(0, CTLCOLOR_DLG)), 0);
}

TEST_F(DialogEngine, RunDialogWithoutMemoryShowsNothing) {
    // Too little for the template's copy: RunDialog has to give -1 before any window waits for
    // input, and leave no block behind.
    win::SetGlobalMemoryLimit(100);
    bool ran = false;
    EXPECT_EQ(run(AboutTemplate, kAboutTemplateSize, AboutDlgProc, [&](HWND) { ran = true; }), -1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(win::GlobalBlockCount(), 0u);
}
