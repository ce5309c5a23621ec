// MessageBox: a modal dialog of the layer's own (what the drivers see as
// class "messagebox") with the icon of its type, the text broken into lines,
// and its buttons. Esc and Close give IDCANCEL when there is a Cancel button
// (IDOK for a lone OK button) and do nothing otherwise.
#include <algorithm>

#include "user.h"

namespace win {
namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 12;

struct Button {
    int id;
    const char* text;
};

std::vector<Button> buttons_for(UINT type) {
    switch (type & 0x0F) {
        case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
        case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
        case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
        case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
        default: return {{IDOK, "OK"}};
    }
}

LPCSTR icon_for(UINT type) {
    switch (type & 0xF0) {
        case MB_ICONHAND: return IDI_HAND();
        case MB_ICONQUESTION: return IDI_QUESTION();
        case MB_ICONEXCLAMATION: return IDI_EXCLAMATION();
        case MB_ICONASTERISK: return IDI_ASTERISK();
        default: return nullptr;
    }
}

// What Esc and Close answer: 0 for nothing.
int cancel_answer(UINT type) {
    switch (type & 0x0F) {
        case MB_OK: return IDOK;
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
        case MB_RETRYCANCEL: return IDCANCEL;
        default: return 0;
    }
}

struct Running {
    UINT type;
};
std::vector<Running>& running() {
    static std::vector<Running> r;
    return r;
}

LRESULT MessageBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND) {
        int id = wParam;
        if (id == IDCANCEL && !running().empty()) {
            int answer = cancel_answer(running().back().type);
            if (!answer) return TRUE;
            // IDCANCEL from Esc with a button of that id, or the answer for a lone OK.
            EndDialog(dialog, answer);
            return TRUE;
        }
        if (id >= IDOK && id <= IDNO && GetDlgItem(dialog, id)) EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

}  // namespace
}  // namespace win

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (!win::UserRunning()) return 0;
    std::string body = text ? text : "";
    std::string title = caption ? caption : "Error";
    HWND owner_top = win::TopLevelOf(owner);

    // Lay out in the system font: the text no wider than 5/8 of the screen.
    win::Surface scratch;
    scratch.resize(1, 1);
    HDC dc = win::CreateSurfaceDC(&scratch, 0, 0, RECT{0, 0, 1, 1});
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    int screen_w = GetSystemMetrics(SM_CXSCREEN), screen_h = GetSystemMetrics(SM_CYSCREEN);
    int max_text = std::max(160, screen_w * 5 / 8);
    LPCSTR icon_name = win::icon_for(type);
    int icon_w = icon_name ? 32 + win::kMargin : 0;
    int line_h = win::FontHeight(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    int chrome_h = 3 * win::kMargin + win::kButtonHeight;
    std::vector<std::string> lines = win::BreakLines(dc, body, max_text, true);
    if (line_h * static_cast<int>(lines.size()) + chrome_h > screen_h) {
        // Too tall: use the whole width of the screen.
        max_text = std::max(160, screen_w - icon_w - 2 * win::kMargin);
        lines = win::BreakLines(dc, body, max_text, true);
    }
    int text_w = 0;
    for (const std::string& l : lines) text_w = std::max(text_w, win::TextWidth(dc, l));
    win::ReleaseSurfaceDC(dc);
    int text_h = line_h * static_cast<int>(lines.size());

    std::vector<win::Button> buttons = win::buttons_for(type);
    int nb = static_cast<int>(buttons.size());
    int buttons_w = nb * win::kButtonWidth + (nb - 1) * win::kButtonGap;
    int width = std::max(icon_w + text_w, buttons_w) + 2 * win::kMargin;
    int body_h = std::max(text_h, icon_name ? 32 : 0);
    // A text taller than the screen is cut off at the screen's bottom; the
    // buttons stay on the screen.
    body_h = std::min(body_h, std::max(32, screen_h - chrome_h));
    text_h = std::min(text_h, body_h);
    int height = body_h + chrome_h;
    width = std::min(width, screen_w);
    RECT rect{(screen_w - width) / 2, (screen_h - height) / 2, 0, 0};
    rect.left = std::max(0, rect.left);
    rect.top = std::max(0, rect.top);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;

    HWND box = win::CreateDialogWindow("messagebox", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, rect, title,
                                       owner_top, win::MessageBoxDlgProc);
    if (!box) return 0;
    HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    if (icon_name) {
        // "@" and a number name a stock icon for the icon static.
        std::string stock = "@" + std::to_string(static_cast<WORD>(reinterpret_cast<uintptr_t>(icon_name)));
        CreateWindow("static", stock.c_str(), WS_CHILD | WS_VISIBLE | SS_ICON, win::kMargin, win::kMargin, 32, 32, box,
                     static_cast<HMENU>(0xFFFF), 0, nullptr);
    }
    int text_top = win::kMargin + (body_h - text_h) / 2;
    HWND label = CreateWindow("static", body.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                              win::kMargin + icon_w, text_top, text_w + 2, text_h, box, static_cast<HMENU>(0xFFFF), 0,
                              nullptr);
    SendMessage(label, WM_SETFONT, font, 0);
    int default_index = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
    if (default_index >= nb) default_index = 0;
    int x = (width - buttons_w) / 2, y = height - win::kMargin - win::kButtonHeight;
    HWND default_button = 0;
    for (int i = 0; i < nb; ++i) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                      (i == default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND b = CreateWindow("button", buttons[i].text, style, x, y, win::kButtonWidth, win::kButtonHeight, box,
                              static_cast<HMENU>(buttons[i].id), 0, nullptr);
        SendMessage(b, WM_SETFONT, font, 0);
        if (i == default_index) default_button = b;
        x += win::kButtonWidth + win::kButtonGap;
    }
    SendMessage(box, DM_SETDEFID, static_cast<WPARAM>(buttons[default_index].id), 0);
    // Popped on every way out, the task's end (DOS 4Ch) inside the box included.
    struct Entry {
        explicit Entry(UINT type) { win::running().push_back({type}); }
        ~Entry() { win::running().pop_back(); }
    } entry(type);
    SetFocus(default_button);
    int result = win::RunModalDialog(box, win::DisableModalOwner(owner_top));
    return result < 0 ? 0 : result;
}
