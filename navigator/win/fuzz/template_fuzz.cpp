// Feeds arbitrary bytes to the dialog manager as a dialog template and to
// LoadIcon as an icon resource: neither may read outside the bytes or crash.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dialog_template.h"
#include "inspect.h"
#include "kernel.h"
#include "user.h"

namespace {

// Ends every dialog as soon as it waits for input.
class EndingDesktop : public win::Desktop {
public:
    int screen_width() override { return 640; }
    int screen_height() override { return 480; }
    uint32_t create_window(const std::string&, const win::DesktopRect&) override { return ++next_; }
    void set_title(uint32_t, const std::string&) override {}
    void set_icon(uint32_t, const uint32_t*, const uint8_t*) override {}
    void show_window(uint32_t, bool, bool) override {}
    void move_window(uint32_t, const win::DesktopRect&) override {}
    void destroy_window(uint32_t) override {}
    void present(uint32_t, const uint32_t*, int, int) override {}
    bool wait_event(win::DesktopEvent&, int) override {
        for (const win::WindowInfo& w : win::TopLevelWindows()) {
            if (w.class_name != "dialog") continue;
            EndDialog(w.hwnd, 0);
            PostMessage(w.hwnd, WM_NULL, 0, 0);
        }
        return false;
    }
    void set_cursor(win::CursorShape) override {}
    void beep() override {}
    uint64_t now_ms() override { return 0; }

private:
    uint32_t next_ = 0;
};

LRESULT Plain(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? 1 : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static EndingDesktop desktop;
    // The same bytes as a group icon and as its image.
    std::vector<uint8_t> bytes(data, data + size);
    const win::ResourceEntry resources[] = {
        {win::RT_GROUP_ICON, "FUZZ", 0, bytes.data(), bytes.size()},
        {win::RT_ICON, nullptr, static_cast<uint16_t>(size >= 20 ? data[18] | (data[19] << 8) : 1), bytes.data(), bytes.size()},
        {win::RT_ICON, "FUZZ", 0, bytes.data(), bytes.size()},
        {win::RT_NAMETABLE, nullptr, 1, bytes.data(), bytes.size()},
        {0, nullptr, 0, nullptr, 0},
    };
    win::KernelStart(win::TaskStart{});
    win::UserStart(desktop, resources);
    LoadIcon(1, "FUZZ");
    LoadIcon(1, "OTHER");
    if (size > 0 && size < 0x10000) {
        // The dialog's own width and height are kept small so that runs stay
        // fast; what is read is the same.
        if (size >= 13) {
            bytes[10] = 0;
            bytes[12] = 0;
        }
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(size));
        std::memcpy(GlobalLock(block), bytes.data(), size);
        GlobalUnlock(block);
        DialogBoxIndirect(1, block, 0, Plain);
        GlobalFree(block);
    }
    win::UserEnd();
    win::KernelEnd();
    return 0;
}
