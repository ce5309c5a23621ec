// The edit control: single-line and multi-line text with a caret and a
// selection; typing, Backspace, Delete, Left, Right, Home, End (Up and Down
// between lines); left, centred or right-aligned lines; CR LF line breaks.
// The text is the window's own text, so GetWindowText and GetDlgItemText
// read it directly.
#include <algorithm>

#include "user.h"

namespace win {
namespace {

constexpr size_t kDefaultLimit = 30000;
// Blank pixels kept at the left and right of the text. Painting and hit testing both use it, so a
// click lands on the character that was drawn there.
constexpr int kMargin = 2;

// What the control keeps for one window besides its text. The caret and anchor are byte offsets
// into the window's text: equal means no selection, and the anchor may lie on either side of the
// caret. Painting updates the two scroll values so that the caret stays in view, and clicks read
// them back to turn a pixel into an offset.
struct EditState : WindowData {
    size_t caret = 0;
    size_t anchor = 0;  // the other end of the selection
    size_t limit = kDefaultLimit;
    size_t scroll = 0;  // first character shown (single-line)
    int xscroll = 0;    // pixels scrolled sideways (multi-line without wrapping)
    bool focused = false;
    bool tracking = false;
};

// Creates the state on first use and hangs it on the window, which then owns it. The cast is
// unchecked, so this may be called only for windows whose data slot holds an EditState. A handle
// that matches no window gets one shared dummy.
EditState& state(HWND hwnd) {
    Window* w = FindWindow(hwnd);
    static EditState none;
    if (!w) return none;
    if (!w->data) w->data = std::make_unique<EditState>();
    return static_cast<EditState&>(*w->data);
}

bool multiline(const Window& w) { return (w.style & ES_MULTILINE) != 0; }

// Reports to the parent in the 16-bit WM_COMMAND layout: control id in wParam, window handle in
// the low word of lParam and the code in the high word. SendMessage returns only after the parent
// has handled it, so the control's state must be consistent before this is called.
void notify(HWND hwnd, WORD code) {
    HWND parent = GetParent(hwnd);
    if (parent) SendMessage(parent, WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), MAKELONG(hwnd, code));
}

void changed(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, TRUE);
    notify(hwnd, EN_CHANGE);
}

size_t sel_start(const EditState& s) { return std::min(s.caret, s.anchor); }
size_t sel_end(const EditState& s) { return std::max(s.caret, s.anchor); }

// The text belongs to the window, so it can become shorter without the caret and anchor following.
// Code that indexes the text with them calls this first.
void clamp(Window& w, EditState& s) {
    s.caret = std::min(s.caret, w.text.size());
    s.anchor = std::min(s.anchor, w.text.size());
}

// Replaces the selection with text (as far as the limit allows).
void replace_selection(HWND hwnd, const std::string& text) {
    Window* w = FindWindow(hwnd);
    EditState& s = state(hwnd);
    clamp(*w, s);
    size_t a = sel_start(s), b = sel_end(s);
    // Room is the limit less what stays after the selection is taken out. With a limit of 10, a
    // text of 10 and 3 selected, 7 stay and 3 fit. The comparison comes first because the sizes
    // are unsigned and the subtraction would wrap around.
    size_t room = s.limit > w->text.size() - (b - a) ? s.limit - (w->text.size() - (b - a)) : 0;
    std::string put = text.substr(0, room);
    // Nothing to insert and nothing to remove: return without a repaint or an EN_CHANGE.
    if (put.empty() && a == b) return;
    w->text.replace(a, b - a, put);
    s.caret = s.anchor = a + put.size();
    changed(hwnd);
}

// A line of a multi-line edit: where it starts in the text and its length.
struct Line {
    size_t start, length;
};

// Splits at CR LF, a lone CR or a lone LF, leaving the break out of the length. "a\r\nb" gives {0,
// 1} and {3, 1}. The result is never empty: empty text gives one empty line, and a break at the
// end is followed by one, so the caret has a line to stand on.
std::vector<Line> lines_of(const std::string& text) {
    std::vector<Line> out;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out.push_back({start, i - start});
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    out.push_back({start, text.size() - start});
    return out;
}

// Searches from the last line back for the first that starts at or before pos. An offset inside a
// line break therefore counts as part of the line before the break.
size_t line_of(const std::vector<Line>& lines, size_t pos) {
    for (size_t i = lines.size(); i-- > 0;) {
        if (pos >= lines[i].start) return i;
    }
    return 0;
}

// Where on the line x pixels from its left the caret goes.
size_t hit(HDC dc, const std::string& text, int x) {
    size_t best = 0;
    for (size_t n = 1; n <= text.size(); ++n) {
        int wn = TextWidth(dc, std::string_view(text).substr(0, n));
        int wp = TextWidth(dc, std::string_view(text).substr(0, n - 1));
        if (x >= (wn + wp) / 2) best = n;
        else break;
    }
    return best;
}

// With a width of 100 and text 40 wide, centred text starts at 2 + (96 - 40) / 2 = 30 and
// right-aligned text at 100 - 2 - 40 = 58. Text too wide to fit starts at the left margin in every
// style.
int line_x(HDC dc, const Window& w, const std::string& line, int width) {
    int tw = TextWidth(dc, line);
    if (w.style & ES_CENTER) return kMargin + std::max(0, (width - 2 * kMargin - tw) / 2);
    if (w.style & ES_RIGHT) return std::max(kMargin, width - kMargin - tw);
    return kMargin;
}

void keep_caret_visible(HWND hwnd, HDC dc) {
    Window* w = FindWindow(hwnd);
    EditState& s = state(hwnd);
    if (multiline(*w)) return;
    RECT r{};
    GetClientRect(hwnd, &r);
    if (s.caret < s.scroll) s.scroll = s.caret;
    // Drops characters from the left one at a time until the text up to the caret fits. With
    // 8-pixel characters and 80 pixels of room, a caret at 15 moves scroll from 0 to 5.
    while (s.scroll < s.caret &&
           TextWidth(dc, std::string_view(w->text).substr(s.scroll, s.caret - s.scroll)) > r.right - 2 * kMargin) {
        ++s.scroll;
    }
}

void paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!dc) return;
    Window* w = FindWindow(hwnd);
    EditState& s = state(hwnd);
    clamp(*w, s);
    RECT r{};
    GetClientRect(hwnd, &r);
    // The font has to be selected before anything is measured, since scrolling, alignment and the
    // caret all depend on text widths in this DC.
    if (w->font) SelectObject(dc, w->font);
    HBRUSH brush = ControlColours(hwnd, dc, CTLCOLOR_EDIT);
    FillRect(dc, &r, brush);
    int h = FontHeight(w->font ? w->font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
    size_t a = sel_start(s), b = sel_end(s);
    keep_caret_visible(hwnd, dc);
    // Draws one visible run of text; start is its offset in the whole text, which maps the
    // selection and caret onto it. For a selection of 3 to 8 and a run starting at 5, from is 5
    // and to is 8, so its first three characters are inverted.
    auto draw_line = [&](const std::string& text, size_t start, int x, int y) {
        TextOut(dc, x, y, text.c_str(), static_cast<int>(text.size()));
        // The selection, shown inverted while the control has the focus.
        if (s.focused && a != b) {
            size_t from = std::max(a, start), to = std::min(b, start + text.size());
            if (from < to) {
                int x0 = x + TextWidth(dc, std::string_view(text).substr(0, from - start));
                int x1 = x + TextWidth(dc, std::string_view(text).substr(0, to - start));
                RECT inv{x0, y, x1, y + h};
                InvertRect(dc, &inv);
            }
        }
        if (s.focused && s.caret >= start && s.caret <= start + text.size()) {
            int cx = x + TextWidth(dc, std::string_view(text).substr(0, s.caret - start));
            RECT caret{cx, y, cx + 1, y + h};
            InvertRect(dc, &caret);
        }
    };
    if (multiline(*w)) {
        int y = 0;
        // Lines wrap at the right edge unless the control scrolls sideways.
        bool wrap = !(w->style & ES_AUTOHSCROLL);
        auto lines = lines_of(w->text);
        if (!wrap) {
            // Scrolled sideways just far enough to show the caret.
            const Line& cl = lines[line_of(lines, s.caret)];
            std::string text = w->text.substr(cl.start, cl.length);
            int cx = line_x(dc, *w, text, r.right) + TextWidth(dc, std::string_view(text).substr(0, s.caret - cl.start));
            // With a width of 100 and the caret at 150, xscroll becomes 53, which puts the
            // one-pixel caret at 97, just inside the right margin. The next line handles a caret
            // off to the left and never scrolls below 0.
            if (cx - s.xscroll > r.right - kMargin) s.xscroll = cx - r.right + kMargin + 1;
            if (cx - s.xscroll < kMargin) s.xscroll = std::max(0, cx - kMargin);
        } else {
            s.xscroll = 0;
        }
        for (const Line& line : lines) {
            std::string text = w->text.substr(line.start, line.length);
            if (!wrap) {
                draw_line(text, line.start, line_x(dc, *w, text, r.right) - s.xscroll, y);
                y += h;
                continue;
            }
            size_t offset = 0;
            for (const std::string& part : BreakLines(dc, text, r.right - 2 * kMargin, true)) {
                // BreakLines returns only the pieces, so each one's offset is found by searching
                // on from the end of the piece before. Starting at offset keeps a repeated word
                // from matching its earlier occurrence.
                size_t at = text.find(part, offset);
                if (at == std::string::npos) at = offset;
                draw_line(part, line.start + at, line_x(dc, *w, part, r.right), y);
                offset = at + part.size();
                y += h;
            }
        }
    } else {
        // The min keeps substr from throwing when the text has become shorter than the scroll
        // position.
        std::string shown = w->text.substr(std::min(s.scroll, w->text.size()));
        int y = std::max(0, (r.bottom - h) / 2);
        // Alignment applies only while the text is shown from its first character; once scrolled,
        // it starts at the left margin.
        int x = (w->style & (ES_CENTER | ES_RIGHT)) && s.scroll == 0 ? line_x(dc, *w, shown, r.right) : kMargin;
        draw_line(shown, s.scroll, x, y);
    }
    EndPaint(hwnd, &ps);
}

// Leaving the anchor where it is makes or extends a selection; moving it along with the caret
// drops the selection.
void move_caret(HWND hwnd, size_t to, bool extend) {
    EditState& s = state(hwnd);
    s.caret = to;
    if (!extend) s.anchor = to;
    InvalidateRect(hwnd, nullptr, TRUE);
}

void key_down(HWND hwnd, int vk) {
    Window* w = FindWindow(hwnd);
    EditState& s = state(hwnd);
    clamp(*w, s);
    bool shift = ShiftHeld();
    const std::string& t = w->text;
    switch (vk) {
        case VK_LEFT:
            // Without Shift, Left only collapses a selection to its start, and Right to its end,
            // with no further step.
            if (!shift && s.caret != s.anchor) return move_caret(hwnd, sel_start(s), false);
            if (s.caret > 0) {
                size_t to = s.caret - 1;
                // CR LF is crossed as one character. In "a\r\nb", Left from 3 reaches 2, sees the
                // LF after a CR and goes on to 1; Right from 1 goes to 3.
                if (to > 0 && t[to] == '\n' && t[to - 1] == '\r') --to;
                move_caret(hwnd, to, shift);
            }
            return;
        case VK_RIGHT:
            if (!shift && s.caret != s.anchor) return move_caret(hwnd, sel_end(s), false);
            if (s.caret < t.size()) {
                size_t to = s.caret + 1;
                if (t[s.caret] == '\r' && to < t.size() && t[to] == '\n') ++to;
                move_caret(hwnd, to, shift);
            }
            return;
        case VK_HOME:
        case VK_END: {
            if (!multiline(*w)) return move_caret(hwnd, vk == VK_HOME ? 0 : t.size(), shift);
            auto lines = lines_of(t);
            const Line& l = lines[line_of(lines, s.caret)];
            return move_caret(hwnd, vk == VK_HOME ? l.start : l.start + l.length, shift);
        }
        case VK_UP:
        case VK_DOWN: {
            if (!multiline(*w)) return;
            auto lines = lines_of(t);
            size_t i = line_of(lines, s.caret);
            size_t column = s.caret - lines[i].start;
            if (vk == VK_UP && i == 0) return;
            if (vk == VK_DOWN && i + 1 >= lines.size()) return;
            const Line& n = lines[vk == VK_UP ? i - 1 : i + 1];
            // A shorter line pulls the caret to its end: column 7 goes to column 3 on a line of 3.
            // The earlier column is not remembered for the next move.
            return move_caret(hwnd, n.start + std::min(column, n.length), shift);
        }
        case VK_DELETE:
            if (s.caret == s.anchor) {
                if (s.caret >= t.size()) return;
                // With no selection, Delete selects the next character, or a whole CR LF, and lets
                // replace_selection remove it. Backspace does the same backwards in typed.
                s.anchor = s.caret + ((t[s.caret] == '\r' && s.caret + 1 < t.size() && t[s.caret + 1] == '\n') ? 2 : 1);
            }
            replace_selection(hwnd, "");
            return;
        default: return;
    }
}

// The character is unsigned so that codes from 0x80 up pass the control-character test below
// instead of comparing as negative.
void typed(HWND hwnd, unsigned char c) {
    Window* w = FindWindow(hwnd);
    EditState& s = state(hwnd);
    clamp(*w, s);
    if (c == 8) {
        if (s.caret == s.anchor) {
            if (s.caret == 0) return;
            const std::string& t = w->text;
            s.anchor = s.caret - ((s.caret >= 2 && t[s.caret - 1] == '\n' && t[s.caret - 2] == '\r') ? 2 : 1);
        }
        replace_selection(hwnd, "");
        return;
    }
    if (c == '\r') {
        if (multiline(*w)) replace_selection(hwnd, "\r\n");
        return;
    }
    if (c == '\t') {
        if (multiline(*w)) replace_selection(hwnd, "\t");
        return;
    }
    if (c < 0x20 || c == 0x7F) return;
    char ch = static_cast<char>(c);
    // Only the ASCII letters change case; accented letters are inserted as typed.
    if ((w->style & ES_UPPERCASE) && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if ((w->style & ES_LOWERCASE) && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    replace_selection(hwnd, std::string(1, ch));
}

void click(HWND hwnd, int x, int y, bool extend) {
    Window* w = FindWindow(hwnd);
    EditState& s = state(hwnd);
    HDC dc = GetDC(hwnd);
    if (w->font) SelectObject(dc, w->font);
    RECT r{};
    GetClientRect(hwnd, &r);
    size_t pos = 0;
    if (multiline(*w)) {
        int h = FontHeight(w->font ? w->font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
        auto lines = lines_of(w->text);
        size_t i = std::min(lines.size() - 1, static_cast<size_t>(std::max(0, y) / h));
        std::string line = w->text.substr(lines[i].start, lines[i].length);
        // Undoes the shift that painting applied: the sideways scroll is added back and the line's
        // aligned start taken off, leaving x relative to the line's first character.
        pos = lines[i].start + hit(dc, line, x + s.xscroll - line_x(dc, *w, line, r.right));
    } else {
        std::string shown = w->text.substr(std::min(s.scroll, w->text.size()));
        pos = s.scroll + hit(dc, shown, x - kMargin);
    }
    ReleaseDC(hwnd, dc);
    move_caret(hwnd, pos, extend);
}

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState& s = state(hwnd);
    Window* w = FindWindow(hwnd);
    switch (message) {
        case WM_CREATE: return 0;
        case WM_PAINT: paint(hwnd); return 0;
        // Painting fills the whole client area itself, so erasing is reported as done.
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_CHAR: typed(hwnd, static_cast<unsigned char>(wParam)); return 0;
        case WM_KEYDOWN: key_down(hwnd, wParam); return 0;
        case WM_LBUTTONDOWN: {
            SetFocus(hwnd);
            // The coordinates are signed 16-bit values. While the mouse is captured it can be left
            // of or above the control, and without the cast -1 would read as 65535.
            int x = static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
            int y = static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam)));
            click(hwnd, x, y, (wParam & MK_SHIFT) != 0);
            SetMouseCapture(hwnd);
            s.tracking = true;
            return 0;
        }
        case WM_MOUSEMOVE:
            if (s.tracking) {
                int x = static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
                int y = static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam)));
                // Extending keeps the anchor where the button went down, so the drag selects from
                // there to the mouse.
                click(hwnd, x, y, true);
            }
            return 0;
        case WM_LBUTTONUP:
            if (s.tracking) {
                s.tracking = false;
                ReleaseMouseCapture();
            }
            return 0;
        case WM_SETFOCUS:
            s.focused = true;
            InvalidateRect(hwnd, nullptr, TRUE);
            notify(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            s.focused = false;
            InvalidateRect(hwnd, nullptr, TRUE);
            notify(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
            // The default handler stores the text without regard to this control's limit, so the
            // cut comes after it. The caret and scroll values then go back to 0, as they referred
            // to the old text.
            if (w->text.size() > s.limit) w->text.resize(s.limit);
            s.caret = s.anchor = 0;
            s.scroll = 0;
            s.xscroll = 0;
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        case EM_GETSEL: return MAKELONG(static_cast<WORD>(sel_start(s)), static_cast<WORD>(sel_end(s)));
        case EM_SETSEL: {
            // lParam: MAKELONG(start, end); an end of 0xFFFF (or past the text) is the end.
            size_t a = LOWORD(static_cast<DWORD>(lParam)), b = HIWORD(static_cast<DWORD>(lParam));
            size_t n = w->text.size();
            a = std::min(a, n);
            b = b == 0xFFFF ? n : std::min(b, n);
            // The caret goes to the end of the range, so a later Shift+arrow moves that end while
            // the start stays.
            s.anchor = a;
            s.caret = b;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        }
        // Zero asks for the largest limit, 0xFFFF. Text already longer than a new limit is not cut
        // here.
        case EM_LIMITTEXT: s.limit = wParam ? wParam : 0xFFFF; return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, TRUE); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The redraw styles repaint the whole control when its size changes, which wrapping, centring and
// right alignment need because they depend on the width.
void RegisterEditClass() { RegisterSystemClass("edit", EditProc, CS_HREDRAW | CS_VREDRAW); }

}  // namespace win
