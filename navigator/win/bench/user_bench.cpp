// Times USER's work that has a budget: 10,000 LB_ADDSTRING calls with the
// list box's redrawing off, and a full repaint of a dialog of 14 controls
// (the navigator's layout, its list boxes filled). Prints the figures.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "inspect.h"
#include "kernel.h"
#include "user.h"

namespace {

using namespace win;
using Clock = std::chrono::steady_clock;

// Runs both timings against a desktop that shows nothing: its window calls draw nothing and
// present just counts, so the figures leave out the cost of a real screen. main starts the kernel
// layer, then USER, builds a dialog template in memory and opens it as a modal dialog. The work
// itself sits in the on_idle callback, which wait_event runs once when it is asked for an event.
// The callback times the list boxes, then the repaints, and ends the dialog, after which main
// shuts the layers down in reverse order.
class BenchDesktop : public Desktop {
public:
    std::function<void()> on_idle;
    int screen_width() override { return 1024; }
    int screen_height() override { return 768; }
    uint32_t create_window(const std::string&, const DesktopRect&) override { return ++next_; }
    void set_title(uint32_t, const std::string&) override {}
    void set_icon(uint32_t, const uint32_t*, const uint8_t*) override {}
    void show_window(uint32_t, bool, bool) override {}
    void move_window(uint32_t, const DesktopRect&) override {}
    void destroy_window(uint32_t) override {}
    void present(uint32_t, const uint32_t*, int, int) override { ++presents; }
    // The callback is copied and the member cleared before the call, so a message loop entered
    // from inside the benchmark cannot start it a second time.
    bool wait_event(DesktopEvent&, int) override {
        if (on_idle) {
            auto f = on_idle;
            on_idle = nullptr;
            f();
        }
        return false;
    }
    void set_cursor(CursorShape) override {}
    void beep() override {}
    uint64_t now_ms() override { return 0; }
    int presents = 0;

private:
    uint32_t next_ = 0;
};

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Low byte first: 316 is 0x013C and goes out as 3C 01. Bits above the low 16 are dropped.
void put(std::vector<BYTE>& b, int v) {
    b.push_back(static_cast<BYTE>(v));
    b.push_back(static_cast<BYTE>(v >> 8));
}
void put32(std::vector<BYTE>& b, DWORD v) {
    put(b, static_cast<int>(v & 0xFFFF));
    put(b, static_cast<int>(v >> 16));
}
void str(std::vector<BYTE>& b, const char* s) {
    while (*s) b.push_back(static_cast<BYTE>(*s++));
    b.push_back(0);
}

// The navigator's template: 14 items.
std::vector<BYTE> navigator_template() {
    // The dialog's 316 x 226 units become the 632 x 452 pixels of the printed line, two pixels to
    // a unit. main finds the list boxes by the ids 1000 to 1003, so those must stay in step with
    // it.
    struct Item {
        int x, y, cx, cy, id;
        DWORD style;
        BYTE cls;
        const char* text;
    } items[] = {
        {7, 5, 166, 8, 0xFFFF, 0x50020000, 0x82, "&Category"},  {7, 15, 166, 72, 1000, 0x50A10003, 0x83, ""},
        {181, 5, 20, 8, 0xFFFF, 0x50020000, 0x82, "&INT"},      {181, 15, 20, 72, 1001, 0x50A10001, 0x83, ""},
        {209, 5, 60, 8, 0xFFFF, 0x50020000, 0x82, "&Function"}, {209, 15, 60, 72, 1002, 0x50A10001, 0x83, ""},
        {0, 94, 316, 136, 1003, 0x50810081, 0x83, ""},          {276, 6, 34, 15, 1004, 0x50030001, 0x80, "&Search"},
        {276, 23, 34, 15, 1005, 0x50000000, 0x80, "&About"},    {276, 40, 34, 15, 1006, 0x50000000, 0x80, "E&xit"},
        {276, 57, 17, 15, 1007, 0x50000000, 0x80, "&<    <    <"}, {293, 57, 17, 15, 1008, 0x50000000, 0x80, "&>    >    >"},
        {276, 72, 17, 15, 1009, 0x50000000, 0x80, "&-    <<    -"}, {293, 72, 17, 15, 1010, 0x50000000, 0x80, "&+    >>    +"},
    };
    std::vector<BYTE> b;
    put32(b, 0x00C80081);
    // The item count is written by hand and has to match the length of items.
    b.push_back(14);
    put(b, 2);
    put(b, 7);
    put(b, 316);
    put(b, 226);
    b.push_back(0);
    b.push_back(0);
    str(b, "ZEPKO V1.00");
    for (const Item& i : items) {
        put(b, i.x);
        put(b, i.y);
        put(b, i.cx);
        put(b, i.cy);
        put(b, i.id);
        put32(b, i.style);
        b.push_back(i.cls);
        str(b, i.text);
        b.push_back(0);
    }
    return b;
}

LRESULT Plain(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? 1 : 0; }

}  // namespace

int main() {
    BenchDesktop desktop;
    KernelStart(TaskStart{});
    UserStart(desktop, nullptr);

    // 7919 shares no factor with 10000, so the products modulo 10000 give 10,000 different
    // numbers. Adding 10000 and dropping the first digit keeps leading zeros: i = 1 gives 17919,
    // then "7919". At five bytes with the terminator, the texts take 50,000 bytes.
    std::vector<std::string> texts;
    // Short texts, so that all 10,000 fit the list box's 64 KiB of strings.
    // Their order is scrambled so that sorted insertion has work to do.
    for (int i = 0; i < 10000; ++i) texts.push_back(std::to_string(10000 + (i * 7919) % 10000).substr(1));
    std::vector<BYTE> t = navigator_template();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(t.size()));
    std::copy(t.begin(), t.end(), static_cast<BYTE*>(GlobalLock(block)));
    GlobalUnlock(block);

    desktop.on_idle = [&]() {
        HWND dialog = ActiveWindow();
        for (DWORD sorted : {DWORD{0}, DWORD{LBS_SORT}}) {
            // The style of 1000 ends in 3, which includes the LBS_SORT bit; that of 1003 ends in
            // 1, which does not.
            HWND lb = sorted ? GetDlgItem(dialog, 1000) : GetDlgItem(dialog, 1003);
            double best = 1e9;
            for (int round = 0; round < 5; ++round) {
                auto start = Clock::now();
                SendMessage(lb, WM_SETREDRAW, FALSE, 0);
                SendMessage(lb, LB_RESETCONTENT, 0, 0);
                for (const std::string& s : texts) {
                    LRESULT i = SendMessage(lb, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
                    // In a sorted list the new item can land anywhere, so the data must go to the
                    // index that LB_ADDSTRING returned, not to a running count.
                    SendMessage(lb, LB_SETITEMDATA, static_cast<WPARAM>(i), 7);
                }
                SendMessage(lb, WM_SETREDRAW, TRUE, 0);
                best = std::min(best, ms_since(start));
            }
            std::printf("10,000 LB_ADDSTRING + LB_SETITEMDATA, redraw off, %s: %.2f ms (best of 5), %d items taken\n",
                        sorted ? "LBS_SORT" : "unsorted", best, static_cast<int>(SendMessage(lb, LB_GETCOUNT, 0, 0)));
        }
        for (int id : {1001, 1002}) {
            for (int i = 0; i < 40; ++i) SendDlgItemMessage(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(texts[i].c_str()));
        }
        // Paints what filling the lists left pending, so that the first timed round does not pay
        // for it.
        UpdateWindow(dialog);
        const int rounds = 200;
        auto start = Clock::now();
        for (int i = 0; i < rounds; ++i) {
            InvalidateRect(dialog, nullptr, TRUE);
            UpdateWindow(dialog);
            PresentPending();
        }
        std::printf("full repaint of the 14-control navigator dialog (632 x 452), presented: %.3f ms each\n",
                    ms_since(start) / rounds);
        // The posted WM_NULL puts a harmless message in the queue, so a loop waiting for one has
        // something to fetch once the dialog is ended.
        EndDialog(dialog, 0);
        PostMessage(dialog, WM_NULL, 0, 0);
    };
    DialogBoxIndirect(1, block, 0, Plain);
    UserEnd();
    KernelEnd();
    return 0;
}
