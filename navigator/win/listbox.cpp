// The list box control (single selection): items with 32-bit data, sorted
// insertion, tab stops, a vertical scroll bar that works with the mouse,
// selection by mouse and keys, and the LB_ messages. LBN_SELCHANGE goes to the
// parent (with LBS_NOTIFY) for what the user does: a click on an item (also
// the selected one) and a key that changes the selection; changes the program
// makes by message are silent.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "charset.h"
#include "inspect.h"
#include "user.h"

namespace win {
namespace {

// Indexes are 16 bits, as in Windows 3.x. The string space is larger than
// the 64 KiB of Windows 3.x so that a full search (5000 location lines of 18
// bytes) fits; beyond it LB_ADDSTRING still answers LB_ERRSPACE.
constexpr size_t kMaxItems = 32767;
constexpr size_t kMaxTextBytes = 256 * 1024 - 1;
constexpr int kDefaultTabDialogUnits = 32;
constexpr uint64_t kDoubleClickMs = 500;

struct Item {
    std::string text;
    DWORD data = 0;
};

// The items in blocks of a few hundred, so that inserting in the middle of
// thousands (sorted lists) moves only a block's worth of them.
class ItemList {
public:
    size_t size() const { return size_; }
    Item& operator[](size_t i) {
        locate(i);
        return blocks_[cached_block_][i - cached_start_];
    }
    const Item& operator[](size_t i) const { return const_cast<ItemList&>(*this)[i]; }
    void insert(size_t at, Item item) {
        if (blocks_.empty()) blocks_.emplace_back();
        size_t b = 0, start = 0;
        if (at >= size_) {
            b = blocks_.size() - 1;
            start = size_ - blocks_[b].size();
        } else {
            locate(at);
            b = cached_block_;
            start = cached_start_;
        }
        auto& block = blocks_[b];
        block.insert(block.begin() + static_cast<long>(at - start), std::move(item));
        ++size_;
        if (block.size() > 2 * kBlock) {
            std::vector<Item> tail(std::make_move_iterator(block.begin() + kBlock), std::make_move_iterator(block.end()));
            block.resize(kBlock);
            blocks_.insert(blocks_.begin() + static_cast<long>(b) + 1, std::move(tail));
        }
        forget();
    }
    void erase(size_t at) {
        locate(at);
        auto& block = blocks_[cached_block_];
        block.erase(block.begin() + static_cast<long>(at - cached_start_));
        if (block.empty()) blocks_.erase(blocks_.begin() + static_cast<long>(cached_block_));
        --size_;
        forget();
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
        forget();
    }
    // The index after every item that does not sort after text (case ignored).
    template <class Less>
    size_t upper_bound(const std::string& text, Less less) const {
        size_t start = 0;
        for (const auto& block : blocks_) {
            if (!block.empty() && less(text, block.back().text)) {
                auto pos = std::upper_bound(block.begin(), block.end(), text,
                                            [&](const std::string& v, const Item& it) { return less(v, it.text); });
                return start + static_cast<size_t>(pos - block.begin());
            }
            start += block.size();
        }
        return size_;
    }

private:
    static constexpr size_t kBlock = 256;
    void forget() {
        cached_block_ = 0;
        cached_start_ = 0;
    }
    // Finds the block of item i, starting from the last one found.
    void locate(size_t i) {
        if (cached_block_ >= blocks_.size() || i < cached_start_) forget();
        while (cached_block_ < blocks_.size() && i >= cached_start_ + blocks_[cached_block_].size()) {
            cached_start_ += blocks_[cached_block_].size();
            ++cached_block_;
        }
    }
    std::vector<std::vector<Item>> blocks_;
    size_t size_ = 0;
    size_t cached_block_ = 0, cached_start_ = 0;
};

struct ListBoxState : WindowData {
    ItemList items;
    size_t text_bytes = 0;
    int selected = -1;
    int caret = 0;  // the item the keyboard works from
    int top = 0;
    int item_height = 16;
    std::vector<int> tabs;  // in pixels
    bool redraw = true;
    bool focused = false;
    bool tracking = false;
    int selected_at_press = -1;
    bool pressed_on_item = false;
    bool has_scroll_bar = false;  // created with WS_VSCROLL
    bool on_scroll_bar = false;
    int thumb_drag = -1;  // pixel offset of the press in the thumb while dragging
    uint64_t last_click = 0;
    int last_click_item = -2;
};

ListBoxState& state(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    static ListBoxState none;
    if (!w) return none;
    if (!w->data) w->data = std::make_unique<ListBoxState>();
    return static_cast<ListBoxState&>(*w->data);
}

int count(const ListBoxState& s) { return static_cast<int>(s.items.size()); }

int client_height(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r.bottom;
}

// Rows that show whole.
int page(HWND hwnd, const ListBoxState& s) { return std::max(1, client_height(hwnd) / std::max(1, s.item_height)); }

int max_top(HWND hwnd, const ListBoxState& s) { return std::max(0, count(s) - page(hwnd, s)); }

void invalidate(HWND hwnd) {
    if (state(hwnd).redraw) {
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

void notify(HWND hwnd, WORD code) {
    Window* w = FindWindow(hwnd);
    if (!w) return;
    if (code != LBN_ERRSPACE && !(w->style & LBS_NOTIFY)) return;
    HWND parent = GetParent(hwnd);
    if (parent) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(w->id), MAKELONG(hwnd, code));
}

int compare(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()); }

bool starts_with(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    return text.size() >= n && ::strncasecmp(text.c_str(), prefix, n) == 0;
}

void set_top(HWND hwnd, int top) {
    ListBoxState& s = state(hwnd);
    top = std::clamp(top, 0, max_top(hwnd, s));
    if (top != s.top) {
        s.top = top;
        invalidate(hwnd);
    }
}

// Scrolls only as far as needed to show item i whole.
void show_item(HWND hwnd, int i) {
    ListBoxState& s = state(hwnd);
    if (i < 0) return;
    if (i < s.top) set_top(hwnd, i);
    else if (i >= s.top + page(hwnd, s)) set_top(hwnd, i - page(hwnd, s) + 1);
}

void select(HWND hwnd, int i) {
    ListBoxState& s = state(hwnd);
    if (i != s.selected) {
        s.selected = i;
        invalidate(hwnd);
    }
    if (i >= 0) s.caret = i;
    show_item(hwnd, i);
}

// A selection the user made: notified when it changed.
void user_select(HWND hwnd, int i) {
    ListBoxState& s = state(hwnd);
    if (count(s) == 0) return;
    i = std::clamp(i, 0, count(s) - 1);
    int before = s.selected;
    select(hwnd, i);
    if (s.selected != before) notify(hwnd, LBN_SELCHANGE);
}

// The scroll bar shows only while the items do not fit (always with
// LBS_DISABLENOSCROLL, where it shows without a thumb); hidden, it leaves its
// room to the items. As ShowScrollBar does, the style's WS_VSCROLL says
// whether it shows. Held while the drawing is held.
void fit_scroll_bar(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    ListBoxState& s = state(hwnd);
    if (!w || !s.has_scroll_bar || !s.redraw) return;
    const bool show = (w->style & LBS_DISABLENOSCROLL) || count(s) > page(hwnd, s);
    if (show == ((w->style & WS_VSCROLL) != 0)) return;
    w->style ^= WS_VSCROLL;
    InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT insert(HWND hwnd, int at, const char* text) {
    ListBoxState& s = state(hwnd);
    Window* w = FindWindow(hwnd);
    std::string t = text ? text : "";
    if (s.items.size() >= kMaxItems || s.text_bytes + t.size() + 1 > kMaxTextBytes) {
        notify(hwnd, LBN_ERRSPACE);
        return LB_ERRSPACE;
    }
    if (at < 0) {
        if (w->style & LBS_SORT) {
            // After every item that does not sort after the new one.
            at = static_cast<int>(s.items.upper_bound(t, [](const std::string& a, const std::string& b) { return compare(a, b) < 0; }));
        } else {
            at = count(s);
        }
    }
    if (at > count(s)) return LB_ERR;
    s.text_bytes += t.size() + 1;
    s.items.insert(static_cast<size_t>(at), Item{std::move(t), 0});
    if (s.selected >= at) ++s.selected;
    if (s.caret >= at && count(s) > 1) ++s.caret;
    invalidate(hwnd);
    fit_scroll_bar(hwnd);
    return at;
}

void reset(HWND hwnd) {
    ListBoxState& s = state(hwnd);
    s.items.clear();
    s.text_bytes = 0;
    s.selected = -1;
    s.caret = 0;
    s.top = 0;
    invalidate(hwnd);
    fit_scroll_bar(hwnd);
}

void measure(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    ListBoxState& s = state(hwnd);
    s.item_height = FontHeight(w->font ? w->font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    // The box shrinks to show only whole rows.
    if (!(w->style & LBS_NOINTEGRALHEIGHT)) {
        int ch = client_height(hwnd);
        int rest = ch % s.item_height;
        if (ch >= s.item_height && rest) w->rect.bottom -= rest;
    }
    s.top = std::clamp(s.top, 0, max_top(hwnd, s));
    fit_scroll_bar(hwnd);
}

// The scroll bar's parts, in the list box's client coordinates (x beyond the
// client's right edge).
struct ScrollBar {
    RECT up, down, track, thumb;
};

ScrollBar scroll_bar(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    ListBoxState& s = state(hwnd);
    RECT c{};
    GetClientRect(hwnd, &c);
    int sb = GetSystemMetrics(SM_CXVSCROLL);
    int x = c.right, h = c.bottom;
    ScrollBar b{};
    int arrow = std::min(sb, h / 2);
    b.up = RECT{x, 0, x + sb, arrow};
    b.down = RECT{x, h - arrow, x + sb, h};
    b.track = RECT{x, arrow, x + sb, h - arrow};
    int track = b.track.bottom - b.track.top;
    int thumb = std::min(sb, track);
    int range = max_top(hwnd, s);
    int pos = range > 0 ? (track - thumb) * s.top / range : 0;
    b.thumb = RECT{x, b.track.top + pos, x + sb, b.track.top + pos + thumb};
    (void)w;
    return b;
}

bool inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// An arrow button of the scroll bar as Windows 3.1 drew it: a raised face
// (white above and left, grey below and right, in a black frame) and a black
// arrow, a triangle of four rows on a stem three wide and three tall.
void draw_arrow(HDC dc, const RECT& r, bool up) {
    FillSolid(dc, r, kButtonFace);
    FrameSolid(dc, r, RGB(0, 0, 0));
    const RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    FillSolid(dc, RECT{in.left, in.top, in.right - 1, in.top + 1}, kButtonHighlight);
    FillSolid(dc, RECT{in.left, in.top, in.left + 1, in.bottom - 1}, kButtonHighlight);
    FillSolid(dc, RECT{in.left, in.bottom - 1, in.right, in.bottom}, kButtonShadow);
    FillSolid(dc, RECT{in.right - 1, in.top, in.right, in.bottom}, kButtonShadow);
    constexpr int kRows = 7, kHead = 4;
    const int cx = (r.left + r.right) / 2, top = (r.top + r.bottom) / 2 - kRows / 2;
    for (int i = 0; i < kRows; ++i) {
        const int from_point = up ? i : kRows - 1 - i;
        const int half = from_point < kHead ? from_point : 1;
        FillSolid(dc, RECT{cx - half, top + i, cx + half + 1, top + i + 1}, RGB(0, 0, 0));
    }
}

void paint_scroll_bar(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    if (!(w->style & WS_VSCROLL)) return;
    HDC dc = GetWindowDCInternal(hwnd);
    RECT ca = ClientArea(*w);
    ScrollBar b = scroll_bar(hwnd);
    for (RECT* r : {&b.up, &b.down, &b.track, &b.thumb}) OffsetRectBy(*r, ca.left, ca.top);
    FillSolid(dc, b.track, kScrollBar);
    FrameSolid(dc, RECT{b.track.left, b.track.top - 1, b.track.right, b.track.bottom + 1}, RGB(0, 0, 0));
    draw_arrow(dc, b.up, true);
    draw_arrow(dc, b.down, false);
    if (max_top(hwnd, state(hwnd)) > 0) {
        FillSolid(dc, b.thumb, kButtonFace);
        FrameSolid(dc, b.thumb, RGB(0, 0, 0));
    }
    ReleaseSurfaceDC(dc);
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    Window* w = FindWindow(hwnd);
    ListBoxState& s = state(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    if (w->font) SelectObject(dc, w->font);
    HBRUSH brush = ControlColours(hwnd, dc, CTLCOLOR_LISTBOX);
    FillRect(dc, &r, brush);
    COLORREF text = GetTextColor(dc), back = GetBkColor(dc);
    std::vector<int> tabs = s.tabs;
    if (tabs.empty()) tabs.push_back(kDefaultTabDialogUnits * LOWORD(GetDialogBaseUnits()) / 4);
    int rows = r.bottom / s.item_height + 1;
    for (int i = s.top; i < count(s) && i < s.top + rows; ++i) {
        RECT line{0, (i - s.top) * s.item_height, r.right, (i - s.top + 1) * s.item_height};
        bool sel = i == s.selected;
        if (sel) FillSolid(dc, line, kHighlight);
        SetTextColor(dc, sel ? kHighlightText : text);
        SetBkColor(dc, sel ? kHighlight : back);
        SetBkMode(dc, TRANSPARENT);
        const std::string& t = s.items[static_cast<size_t>(i)].text;
        if ((w->style & LBS_USETABSTOPS) && t.find('\t') != std::string::npos) {
            int x = 1;
            size_t start = 0;
            size_t tab_index = 0;
            for (;;) {
                size_t tab = t.find('\t', start);
                std::string_view part = std::string_view(t).substr(start, tab == std::string::npos ? std::string::npos : tab - start);
                TextOut(dc, x, line.top, part.data(), static_cast<int>(part.size()));
                if (tab == std::string::npos) break;
                x += TextWidth(dc, part);
                // The next stop to the right of x; past the last, repeat its step.
                int stop = 0;
                while (tab_index < tabs.size() && tabs[tab_index] <= x) ++tab_index;
                if (tab_index < tabs.size()) {
                    stop = tabs[tab_index];
                } else {
                    int step = tabs.size() == 1 ? tabs[0] : std::max(1, tabs.back() - (tabs.size() > 1 ? tabs[tabs.size() - 2] : 0));
                    stop = tabs.back();
                    while (stop <= x) stop += step;
                }
                x = stop;
                start = tab + 1;
            }
        } else {
            TextOut(dc, 1, line.top, t.c_str(), static_cast<int>(t.size()));
        }
        if (sel && s.focused) DrawFocusRect(dc, &line);
    }
    if (s.focused && s.selected < 0 && count(s) > 0 && s.caret >= s.top && s.caret < s.top + rows) {
        const RECT focus{0, (s.caret - s.top) * s.item_height, r.right, (s.caret - s.top + 1) * s.item_height};
        DrawFocusRect(dc, &focus);
    }
    SetTextColor(dc, text);
    SetBkColor(dc, back);
    EndPaint(hwnd, &ps);
    paint_scroll_bar(hwnd);
}

int item_at(HWND hwnd, int y) {
    ListBoxState& s = state(hwnd);
    if (y < 0) return -1;
    int i = s.top + y / s.item_height;
    return i < count(s) ? i : -1;
}

// What a part of the scroll bar does (WM_VSCROLL's codes; the wheel sends
// them by message): a line, a page less one, the ends, a position.
void scroll(HWND hwnd, WPARAM code, int position) {
    ListBoxState& s = state(hwnd);
    const int step = std::max(1, page(hwnd, s) - 1);
    switch (code) {
        case SB_LINEUP: set_top(hwnd, s.top - 1); break;
        case SB_LINEDOWN: set_top(hwnd, s.top + 1); break;
        case SB_PAGEUP: set_top(hwnd, s.top - step); break;
        case SB_PAGEDOWN: set_top(hwnd, s.top + step); break;
        case SB_TOP: set_top(hwnd, 0); break;
        case SB_BOTTOM: set_top(hwnd, max_top(hwnd, s)); break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: set_top(hwnd, position); break;
        default: break;
    }
}

void scroll_bar_press(HWND hwnd, int x, int y) {
    ListBoxState& s = state(hwnd);
    ScrollBar b = scroll_bar(hwnd);
    if (inside(b.up, x, y)) scroll(hwnd, SB_LINEUP, 0);
    else if (inside(b.down, x, y)) scroll(hwnd, SB_LINEDOWN, 0);
    else if (inside(b.thumb, x, y)) s.thumb_drag = y - b.thumb.top;
    else if (inside(b.track, x, y)) scroll(hwnd, y < b.thumb.top ? SB_PAGEUP : SB_PAGEDOWN, 0);
}

void drag_thumb(HWND hwnd, int y) {
    ListBoxState& s = state(hwnd);
    ScrollBar b = scroll_bar(hwnd);
    int track = b.track.bottom - b.track.top - (b.thumb.bottom - b.thumb.top);
    if (track <= 0) return;
    int pos = std::clamp(y - s.thumb_drag - b.track.top, 0, track);
    set_top(hwnd, (pos * max_top(hwnd, s) + track / 2) / track);
}

// Ctrl+C and Ctrl+Insert put the selected line on the desktop's clipboard,
// Ctrl+Shift+C every line (ended by line feeds), as UTF-8 from the
// character set of the list box's font.
bool copy_key(HWND hwnd, int vk) {
    if (!ControlHeld() || (vk != 'C' && vk != VK_INSERT)) return false;
    ListBoxState& s = state(hwnd);
    Window* w = FindWindow(hwnd);
    const bool oem = FontIsOem(w->font ? w->font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    std::string text;
    if (vk == 'C' && ShiftHeld()) {
        for (size_t i = 0; i < s.items.size(); ++i) text += TextToUtf8(s.items[i].text, oem) + "\n";
    } else if (s.selected >= 0) {
        text = TextToUtf8(s.items[static_cast<size_t>(s.selected)].text, oem);
    } else {
        return true;  // nothing selected: the clipboard keeps what it has
    }
    TheDesktop().set_clipboard_text(text);
    return true;
}

void key_down(HWND hwnd, int vk) {
    ListBoxState& s = state(hwnd);
    if (copy_key(hwnd, vk)) return;
    if (count(s) == 0) return;
    int from = s.selected >= 0 ? s.selected : s.caret;
    int step = std::max(1, page(hwnd, s) - 1);
    switch (vk) {
        case VK_UP:
        case VK_LEFT: user_select(hwnd, s.selected >= 0 ? from - 1 : from); break;
        case VK_DOWN:
        case VK_RIGHT: user_select(hwnd, s.selected >= 0 ? from + 1 : from); break;
        case VK_PRIOR: user_select(hwnd, from - step); break;
        case VK_NEXT: user_select(hwnd, from + step); break;
        case VK_HOME: user_select(hwnd, 0); break;
        case VK_END: user_select(hwnd, count(s) - 1); break;
        default: break;
    }
}

// A typed character goes to the next item beginning with it.
void typed(HWND hwnd, unsigned char c) {
    ListBoxState& s = state(hwnd);
    if (c < 0x20 || count(s) == 0) return;
    char prefix[2] = {static_cast<char>(c), 0};
    int n = count(s);
    int start = s.selected >= 0 ? s.selected : -1;
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        if (starts_with(s.items[static_cast<size_t>(i)].text, prefix)) {
            user_select(hwnd, i);
            return;
        }
    }
}

int16_t signed_word(WORD w) { return static_cast<int16_t>(w); }

bool valid(const ListBoxState& s, int index) { return index >= 0 && index < count(s); }

// The messages ListBoxProc hands on, one helper each.

void set_font(HWND hwnd, HFONT font, bool redraw) {
    FindWindow(hwnd)->font = font;
    measure(hwnd);
    if (redraw) invalidate(hwnd);
}

void set_redraw(HWND hwnd, bool redraw) {
    ListBoxState& s = state(hwnd);
    s.redraw = redraw;
    FindWindow(hwnd)->redraw = redraw;
    if (redraw) {
        s.top = std::clamp(s.top, 0, max_top(hwnd, s));
        InvalidateRect(hwnd, nullptr, TRUE);
        fit_scroll_bar(hwnd);
    }
}

void focus_changed(HWND hwnd, bool focused) {
    state(hwnd).focused = focused;
    invalidate(hwnd);
    notify(hwnd, focused ? LBN_SETFOCUS : LBN_KILLFOCUS);
}

void button_down(HWND hwnd, int x, int y) {
    ListBoxState& s = state(hwnd);
    SetFocus(hwnd);
    RECT c{};
    GetClientRect(hwnd, &c);
    SetMouseCapture(hwnd);
    s.tracking = true;
    s.on_scroll_bar = (FindWindow(hwnd)->style & WS_VSCROLL) && x >= c.right;
    if (s.on_scroll_bar) {
        scroll_bar_press(hwnd, x, y);
        return;
    }
    s.selected_at_press = s.selected;
    int i = item_at(hwnd, y);
    s.pressed_on_item = i >= 0;
    if (i >= 0) {
        uint64_t now = TheDesktop().now_ms();
        bool dbl = i == s.last_click_item && now - s.last_click <= kDoubleClickMs;
        s.last_click = now;
        s.last_click_item = dbl ? -2 : i;
        select(hwnd, i);
        if (dbl) notify(hwnd, LBN_DBLCLK);
    }
}

void mouse_move(HWND hwnd, int y) {
    ListBoxState& s = state(hwnd);
    if (!s.tracking) return;
    if (s.on_scroll_bar) {
        if (s.thumb_drag >= 0) drag_thumb(hwnd, y);
        return;
    }
    if (count(s) == 0) return;
    // Dragging past the edges scrolls.
    int i = y < 0 ? s.top - 1 : (y >= client_height(hwnd) ? s.top + page(hwnd, s) : s.top + y / s.item_height);
    select(hwnd, std::clamp(i, 0, count(s) - 1));
}

void button_up(HWND hwnd) {
    ListBoxState& s = state(hwnd);
    if (!s.tracking) return;
    s.tracking = false;
    ReleaseMouseCapture();
    if (s.on_scroll_bar) {
        s.on_scroll_bar = false;
        s.thumb_drag = -1;
        return;
    }
    // Every click on an item notifies, the one already selected too
    // (the parent may show it again); a press beside the items only
    // when dragging changed the selection.
    if (s.pressed_on_item || s.selected != s.selected_at_press) notify(hwnd, LBN_SELCHANGE);
}

LRESULT delete_string(HWND hwnd, int index) {
    ListBoxState& s = state(hwnd);
    if (!valid(s, index)) return LB_ERR;
    s.text_bytes -= s.items[static_cast<size_t>(index)].text.size() + 1;
    s.items.erase(static_cast<size_t>(index));
    if (s.selected == index) s.selected = -1;
    else if (s.selected > index) --s.selected;
    if (s.caret >= count(s)) s.caret = std::max(0, count(s) - 1);
    s.top = std::clamp(s.top, 0, max_top(hwnd, s));
    invalidate(hwnd);
    fit_scroll_bar(hwnd);
    return count(s);
}

LRESULT get_text(HWND hwnd, int index, char* out) {
    ListBoxState& s = state(hwnd);
    if (!valid(s, index)) return LB_ERR;
    const std::string& t = s.items[static_cast<size_t>(index)].text;
    if (out) std::memcpy(out, t.c_str(), t.size() + 1);
    return static_cast<LRESULT>(t.size());
}

// LB_FINDSTRING and LB_SELECTSTRING: the first item after index that begins
// with prefix, going round.
LRESULT find_string(HWND hwnd, int index, const char* prefix, bool select_it) {
    ListBoxState& s = state(hwnd);
    int n = count(s);
    if (!prefix || n == 0) return LB_ERR;
    int start = (index < 0 || index >= n) ? -1 : index;
    for (int k = 1; k <= n; ++k) {
        int i = (start + k) % n;
        if (starts_with(s.items[static_cast<size_t>(i)].text, prefix)) {
            if (select_it) select(hwnd, i);
            return i;
        }
    }
    return LB_ERR;
}

LRESULT item_rect(HWND hwnd, int index, RECT* out) {
    ListBoxState& s = state(hwnd);
    if (!valid(s, index) || !out) return LB_ERR;
    RECT c{};
    GetClientRect(hwnd, &c);
    *out = RECT{0, (index - s.top) * s.item_height, c.right, (index - s.top + 1) * s.item_height};
    return LB_OKAY;
}

// wParam stops in dialog units at lParam (16-bit values); none: every 2 units.
LRESULT set_tab_stops(HWND hwnd, WPARAM n, const int16_t* stops) {
    ListBoxState& s = state(hwnd);
    s.tabs.clear();
    int base = LOWORD(GetDialogBaseUnits());
    if (n == 0 || !stops) {
        s.tabs.push_back(2 * base / 4);
    } else {
        for (WPARAM i = 0; i < n && i < 64; ++i) s.tabs.push_back(stops[i] * base / 4);
    }
    invalidate(hwnd);
    return TRUE;
}

}  // namespace

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ListBoxState& s = state(hwnd);
    const int index = signed_word(wParam);
    const int x = signed_word(LOWORD(static_cast<DWORD>(lParam)));
    const int y = signed_word(HIWORD(static_cast<DWORD>(lParam)));
    switch (message) {
        case WM_CREATE:
            s.has_scroll_bar = (FindWindow(hwnd)->style & WS_VSCROLL) != 0;
            measure(hwnd);
            return 0;
        case WM_PAINT: paint(hwnd); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFONT: set_font(hwnd, static_cast<HFONT>(wParam), LOWORD(static_cast<DWORD>(lParam)) != 0); return 0;
        case WM_SETREDRAW: set_redraw(hwnd, wParam != 0); return 0;
        case WM_SETFOCUS: focus_changed(hwnd, true); return 0;
        case WM_KILLFOCUS: focus_changed(hwnd, false); return 0;
        case WM_ENABLE: invalidate(hwnd); return 0;
        case WM_KEYDOWN: key_down(hwnd, wParam); return 0;
        case WM_CHAR: typed(hwnd, static_cast<unsigned char>(wParam)); return 0;
        case WM_VSCROLL: scroll(hwnd, wParam, LOWORD(static_cast<DWORD>(lParam))); return 0;
        case WM_LBUTTONDOWN: button_down(hwnd, x, y); return 0;
        case WM_MOUSEMOVE: mouse_move(hwnd, y); return 0;
        case WM_LBUTTONUP: button_up(hwnd); return 0;
        case LB_ADDSTRING: return insert(hwnd, -1, reinterpret_cast<const char*>(lParam));
        case LB_INSERTSTRING:
            if (index < -1 || index > count(s)) return LB_ERR;
            return insert(hwnd, index == -1 ? count(s) : index, reinterpret_cast<const char*>(lParam));
        case LB_DELETESTRING: return delete_string(hwnd, index);
        case LB_RESETCONTENT: reset(hwnd); return LB_OKAY;
        case LB_GETCOUNT: return count(s);
        case LB_SETCURSEL:
            if (index < -1 || index >= count(s)) return LB_ERR;
            select(hwnd, index);
            return index == -1 ? LB_ERR : index;
        case LB_GETCURSEL: return s.selected >= 0 ? s.selected : LB_ERR;
        case LB_GETSEL: return valid(s, index) ? (index == s.selected ? 1 : 0) : LB_ERR;
        case LB_SETSEL: return LB_ERR;  // only for multiple selection
        case LB_GETTEXT: return get_text(hwnd, index, reinterpret_cast<char*>(lParam));
        case LB_GETTEXTLEN:
            return valid(s, index) ? static_cast<LRESULT>(s.items[static_cast<size_t>(index)].text.size()) : LB_ERR;
        case LB_FINDSTRING:
        case LB_SELECTSTRING:
            return find_string(hwnd, index, reinterpret_cast<const char*>(lParam), message == LB_SELECTSTRING);
        case LB_GETTOPINDEX: return s.top;
        case LB_SETTOPINDEX:
            // Any index past the end shows the last full page.
            if (index < 0) return LB_ERR;
            set_top(hwnd, index);
            return LB_OKAY;
        case LB_GETITEMDATA:
            return valid(s, index) ? static_cast<LRESULT>(s.items[static_cast<size_t>(index)].data) : LB_ERR;
        case LB_SETITEMDATA:
            if (!valid(s, index)) return LB_ERR;
            s.items[static_cast<size_t>(index)].data = static_cast<DWORD>(lParam);
            return LB_OKAY;
        case LB_GETITEMRECT: return item_rect(hwnd, index, reinterpret_cast<RECT*>(lParam));
        case LB_SETTABSTOPS: return set_tab_stops(hwnd, wParam, reinterpret_cast<const int16_t*>(lParam));
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterListBoxClass() { RegisterSystemClass("listbox", ListBoxProc, CS_DBLCLKS); }

// For the drivers and tests.
bool ListBoxItemPoint(HWND listbox, int index, POINT& point) {
    Window* w = FindWindow(listbox);
    if (!w || w->class_name != "listbox") return false;
    ListBoxState& s = state(listbox);
    if (index < 0 || index >= count(s)) return false;
    show_item(listbox, index);
    POINT o = ClientOriginInSurface(listbox);
    point = POINT{o.x + 4, o.y + (index - s.top) * s.item_height + s.item_height / 2};
    return true;
}

bool ListBoxItems(HWND listbox, std::vector<ListItemInfo>& items, int& selected, int& top) {
    Window* w = FindWindow(listbox);
    if (!w || w->class_name != "listbox") return false;
    ListBoxState& s = state(listbox);
    items.clear();
    for (size_t i = 0; i < s.items.size(); ++i) items.push_back({s.items[i].text, s.items[i].data});
    selected = s.selected;
    top = s.top;
    return true;
}

}  // namespace win
