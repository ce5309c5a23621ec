// The Windows 3.x programming interface as the navigator uses it: the types,
// message numbers, styles and the KERNEL, USER and GDI functions of the
// project's own layer. Values are the Windows 3.x values. Handles are 16-bit;
// pointers are the host's flat pointers (a far pointer of the 16-bit world).
#pragma once
#include <cstdint>

// ---------------------------------------------------------------- types

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// Sixteen bits wide, so a wider value squeezed into it can lose its truth: 0x10000 becomes 0.
// Compare with zero first, then store the result.
typedef int16_t BOOL;
typedef uint16_t UINT;
typedef int32_t LONG;
// Too narrow for a host pointer, which has to travel in LPARAM. A negative index arrives as its
// 16-bit pattern, -1 as 0xFFFF, so the receiver casts to int16_t before testing its sign.
typedef uint16_t WPARAM;
// lParam is 32 bits in the 16-bit world, but here it must also carry a
// host pointer (LB_ADDSTRING, WM_SETTEXT, ...), so it is as wide as one.
// Its 32-bit values (MAKELONG, item data) are its low 32 bits.
typedef intptr_t LPARAM;
// Signed, so that answers such as LB_ERR compare directly, and always 32 bits: on a 64-bit host a
// pointer sent in through LPARAM cannot come back as a result.
typedef int32_t LRESULT;
typedef uint16_t ATOM;
// Red is in the low byte (0x00BBGGRR), the reverse of the 0x00RRGGBB pixels of a Surface. A value
// that crosses between the two must have its red and blue swapped.
typedef DWORD COLORREF;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef BYTE* LPBYTE;

// The handle types below are all this same WORD, so the compiler accepts an HWND where an HDC is
// wanted, and functions cannot be overloaded on the handle type.
typedef WORD HANDLE;
typedef HANDLE HWND;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HTASK;
typedef HANDLE HGLOBAL;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HMENU;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBRUSH;
typedef HANDLE HPEN;
typedef HANDLE HFONT;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// The parameter narrows an LPARAM to its low 32 bits first, which is right for packed values but
// cuts a pointer. The result is unsigned: an x of -5 comes out as 65531, so cast coordinates to
// int16_t.
constexpr WORD LOWORD(DWORD v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(DWORD v) { return static_cast<WORD>(v >> 16); }
constexpr BYTE LOBYTE(WORD v) { return static_cast<BYTE>(v & 0xFF); }
constexpr BYTE HIBYTE(WORD v) { return static_cast<BYTE>(v >> 8); }
// The high half is widened to DWORD before the shift, since a WORD promotes to int and 0x8000 or
// more would run into its sign bit. MAKELONG(50, 100) is 0x00640032. A high half from 0x8000 up
// gives a negative LONG, which sign-extends in LPARAM; LOWORD and HIWORD still recover both
// halves.
constexpr LONG MAKELONG(WORD low, WORD high) {
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
// RGB(255, 128, 0) gives 0x000080FF, while the same orange as a Surface pixel is 0x00FF8000. The
// top byte stays 0.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
// The cast to BYTE keeps the low eight bits, so these three need no mask.
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>(c >> 8); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>(c >> 16); }

// A resource named by number instead of by text.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id)); }
// To be asked before a name is read as text, because a number made by MAKEINTRESOURCE is no
// address. A null pointer also answers true, as number 0.
inline bool IS_INTRESOURCE(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) <= 0xFFFF; }

struct POINT {
    int x, y;
};
// By the Windows convention right and bottom lie just outside the rectangle: {10, 20, 110, 50} is
// 100 wide and 30 high. DesktopRect holds a width and height instead, so the two cannot be copied
// field by field.
struct RECT {
    int left, top, right, bottom;
};

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// Dialog procedures have the window procedure's signature; the result is
// 0 or 1, or a brush handle for WM_CTLCOLOR.
typedef LRESULT (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);

// In Windows pt is in screen coordinates, unlike the client position in a mouse message's lParam.
// The time is 32 bits of milliseconds and wraps after about 49 days, so compare two times by
// unsigned subtraction.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// No field has a default, so a local WNDCLASS declared without braces holds indeterminate values;
// begin with WNDCLASS wc{} and set what is needed.
struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// BeginPaint fills it and EndPaint needs the same one back. A nonzero fErase tells the painter
// that the background is still to be erased.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

struct TEXTMETRIC {
    int tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading;
    int tmAveCharWidth, tmMaxCharWidth;
    BYTE tmCharSet;
    BYTE tmPitchAndFamily;
};

// ---------------------------------------------------------------- messages

constexpr UINT WM_NULL = 0x0000;
// Sent from within CreateWindow, before the caller has the returned handle. The window procedure
// must use its hwnd argument, not a variable the program assigns from CreateWindow.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
// Ends the message loop by making GetMessage return 0, so it is not dispatched to a window
// procedure.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
// A nonzero answer lets the dialog give the focus to its first control; a procedure that has set
// the focus itself answers 0.
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
// In Windows 3.x wParam is the whole SB_ code, and for the thumb codes the position is the low
// word of lParam. The Win32 packing, with the position in wParam, does not apply.
constexpr UINT WM_VSCROLL = 0x0115;
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_ENDSCROLL = 8;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
// Windows sends it in place of the second button-down, and just to classes with CS_DBLCLKS: down,
// up, double click, up. Code that counts presses must handle both messages.
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// Each control class counts its own messages from here, so the numbers overlap: 0x0401 is
// BM_SETCHECK to a button, EM_SETSEL to an edit control, LB_ADDSTRING to a list box and
// DM_SETDEFID to a dialog. The receiver's class decides the meaning.
constexpr UINT WM_USER = 0x0400;

constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_RESTORE = 0xF120;

// The non-client area: its messages, WM_NCHITTEST's answers and the system
// menu's commands (WM_SYSCOMMAND wParam; the low four bits are the layer's).
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
// Negative, so test it as an LRESULT: copied into a WPARAM it becomes 0xFFFE and no longer equals
// -2.
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTMAXBUTTON = 9;
// The eight sizing edges and corners run without a gap from 10 to 17, so a range test from HTLEFT
// to HTBOTTOMRIGHT finds them all.
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;
constexpr LRESULT HTBORDER = 18;
constexpr WPARAM SC_SIZE = 0xF000;
// Mask wParam with 0xFFF0 before comparing it with an SC_ value: 0xF012 & 0xFFF0 is 0xF010,
// SC_MOVE, while a plain comparison would miss it.
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_NEXTWINDOW = 0xF040;
constexpr WPARAM SC_PREVWINDOW = 0xF050;
constexpr WPARAM SC_MOUSEMENU = 0xF090;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_TASKLIST = 0xF130;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
// A message peeked at without this flag stays in the queue and is found again by the next call.
constexpr UINT PM_REMOVE = 0x0001;

// Mouse messages: wParam flags; lParam MAKELONG(x, y) in client pixels.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
// These flags are not the VK_ codes: the middle button is 0x10 here but 0x04 as VK_MBUTTON, and
// 0x04 here is MK_SHIFT.
constexpr WPARAM MK_MBUTTON = 0x0010;

// WM_ACTIVATE wParam.
constexpr WPARAM WA_INACTIVE = 0;
// Activation has two nonzero forms, by click or otherwise, so test wParam against WA_INACTIVE
// rather than for equality with this one.
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;

// WM_CTLCOLOR: wParam the device context, lParam MAKELONG(control, type).
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// WM_COMMAND: wParam the control id, lParam MAKELONG(control, notification).
constexpr WORD BN_CLICKED = 0;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
// The cast makes it 0xFFFE, the form in which HIWORD(lParam) delivers it. A plain -2 would never
// equal a WORD, which promotes to a positive int.
constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SELCANCEL = 3;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// Button messages.
constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;

// Edit messages.
constexpr UINT EM_GETSEL = WM_USER + 0;
// In Windows 3.x the range travels in lParam as MAKELONG(start, end), with the end just past the
// last selected character: MAKELONG(2, 5) selects three.
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;

// List box messages.
constexpr UINT LB_ADDSTRING = WM_USER + 1;
// Puts the string at the given index even in a list box with LBS_SORT; index -1 (0xFFFF in wParam)
// appends it.
constexpr UINT LB_INSERTSTRING = WM_USER + 2;
// The items after the deleted one move down by one index, so a loop that deletes several should
// run from the highest index to the lowest.
constexpr UINT LB_DELETESTRING = WM_USER + 3;
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETSEL = WM_USER + 6;
// Index -1 clears the selection, and the answer is then LB_ERR although nothing failed.
constexpr UINT LB_SETCURSEL = WM_USER + 7;
constexpr UINT LB_GETSEL = WM_USER + 8;
constexpr UINT LB_GETCURSEL = WM_USER + 9;
// Carries no buffer size. Ask LB_GETTEXTLEN first and allow one byte more for the terminating NUL.
constexpr UINT LB_GETTEXT = WM_USER + 10;
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_SELECTSTRING = WM_USER + 13;
constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
constexpr UINT LB_FINDSTRING = WM_USER + 16;
constexpr UINT LB_SETTABSTOPS = WM_USER + 19;
constexpr UINT LB_SETTOPINDEX = WM_USER + 24;
constexpr UINT LB_GETITEMRECT = WM_USER + 25;
// The value comes back as an LRESULT, so item data of 0xFFFFFFFF looks the same as LB_ERR, and a
// 64-bit host pointer does not fit.
constexpr UINT LB_GETITEMDATA = WM_USER + 26;
constexpr UINT LB_SETITEMDATA = WM_USER + 27;
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// Stands in the high word of DM_GETDEFID's answer when the low word is a default button's id;
// without it there is no such id.
constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
// The same bit as DLGC_WANTALLKEYS under a second name, so an answer cannot tell the two apart.
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// ---------------------------------------------------------------- styles

constexpr DWORD WS_OVERLAPPED = 0x00000000;
// This is the sign bit of the LONG that GetWindowLong returns, so a popup's style reads as
// negative there; convert it to DWORD before comparing or shifting.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Two bits, WS_BORDER and WS_DLGFRAME together. Test (style & WS_CAPTION) == WS_CAPTION, since a
// window with a mere border also gives a nonzero result.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// The two box styles share their bits with WS_GROUP and WS_TABSTOP. Whether the window is a child
// decides the reading: 0x00020000 starts a group on a control but adds a minimise box to a
// top-level window.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// The sum of WS_CAPTION (C0), WS_SYSMENU (08), WS_THICKFRAME (04) and the two boxes (02 and 01) in
// the third byte: CF.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;

// The low word of a style belongs to the window's class, so one bit has several meanings: 0x80 is
// DS_MODALFRAME, ES_AUTOHSCROLL, SS_NOPREFIX or LBS_USETABSTOPS. Check the class before testing
// these.
constexpr DWORD DS_ABSALIGN = 0x01;
constexpr DWORD DS_SYSMODAL = 0x02;
constexpr DWORD DS_LOCALEDIT = 0x20;
// A dialog template with this bit carries a point size and a face name after its header. A reader
// that ignores the bit would take them for the first control.
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;
constexpr DWORD DS_NOIDLEMSG = 0x100;

// The low four bits are a number, not flags: BS_AUTOCHECKBOX (3) contains the bits of both 1 and
// 2. Compare style & 0x0F, so that 0x23 reads as an automatic check box with BS_LEFTTEXT.
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_3STATE = 0x05;
constexpr DWORD BS_AUTO3STATE = 0x06;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_OWNERDRAW = 0x0B;
constexpr DWORD BS_LEFTTEXT = 0x20;

constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_OEMCONVERT = 0x0400;

// Kinds of static control are numbers too, in the low five bits, while SS_NOPREFIX is a flag
// beside them.
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_WHITERECT = 0x06;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_WHITEFRAME = 0x09;
constexpr DWORD SS_SIMPLE = 0x0B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
constexpr DWORD SS_NOPREFIX = 0x80;

constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_MULTICOLUMN = 0x0200;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;

// Predefined control classes as one byte in a dialog template.
constexpr BYTE DLGCLASS_BUTTON = 0x80;
constexpr BYTE DLGCLASS_EDIT = 0x81;
constexpr BYTE DLGCLASS_STATIC = 0x82;
constexpr BYTE DLGCLASS_LISTBOX = 0x83;
constexpr BYTE DLGCLASS_SCROLLBAR = 0x84;
constexpr BYTE DLGCLASS_COMBOBOX = 0x85;

// ---------------------------------------------------------------- constants

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;

// One field per hexadecimal digit: buttons, icon, default button, modality. MB_YESNO |
// MB_ICONQUESTION | MB_DEFBUTTON2 is 0x0124. Mask a digit and compare it, since MB_ICONEXCLAMATION
// (0x30) holds the bits of both MB_ICONHAND and MB_ICONQUESTION.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Functions, because a pointer made from a number is no constant expression. Cursor and icon
// numbers overlap (32512 is both IDC_ARROW and IDI_APPLICATION), so LoadCursor or LoadIcon settles
// which is meant.
inline LPCSTR IDC_ARROW() { return MAKEINTRESOURCE(32512); }
inline LPCSTR IDC_IBEAM() { return MAKEINTRESOURCE(32513); }
inline LPCSTR IDC_WAIT() { return MAKEINTRESOURCE(32514); }
inline LPCSTR IDI_APPLICATION() { return MAKEINTRESOURCE(32512); }
inline LPCSTR IDI_HAND() { return MAKEINTRESOURCE(32513); }
inline LPCSTR IDI_QUESTION() { return MAKEINTRESOURCE(32514); }
inline LPCSTR IDI_EXCLAMATION() { return MAKEINTRESOURCE(32515); }
inline LPCSTR IDI_ASTERISK() { return MAKEINTRESOURCE(32516); }

// Indices for GetStockObject, not handles; SelectObject and FillRect need the handle it returns.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;

constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;

// TEXTMETRIC tmCharSet.
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE OEM_CHARSET = 255;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
// Vertical placement by this and DT_BOTTOM works together with DT_SINGLELINE.
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
// With this flag Windows reads the tab width from bits 8 to 15 of the format, the same bits as
// DT_NOCLIP, DT_CALCRECT and DT_NOPREFIX, so they cannot be combined with it.
constexpr UINT DT_TABSTOP = 0x0080;
constexpr UINT DT_NOCLIP = 0x0100;
// Measures without drawing and writes the size into the rectangle, which is why DrawText takes a
// RECT it may change.
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = 0x0042;

// Negative indices reach the window's own fields; those from 0 up address the cbWndExtra bytes of
// its class.
constexpr int GWL_STYLE = -16;
constexpr int GWW_ID = -12;

constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
// Key codes are not characters: 0x25 is the left arrow in WM_KEYDOWN but '%' in WM_CHAR. Never
// compare a WM_CHAR wParam with the arrow or editing keys.
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_MULTIPLY = 0x6A;
constexpr int VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D;
constexpr int VK_DIVIDE = 0x6F;
constexpr int VK_F1 = 0x70;

// ---------------------------------------------------------------- KERNEL

// What InitTask hands the program (in registers on Windows 3.x).
struct TASKINFO {
    HINSTANCE hInstance;
    HINSTANCE hPrevInstance;  // not 0 when another instance is running
    LPSTR lpCmdLine;          // the command tail, NUL-terminated
    int nCmdShow;
    // With the loader's defaults the limit is 0x0A00 and the start 0x1FFE, which leaves 0x15FE
    // (5630) bytes between them.
    WORD wStackLimit;         // the lowest usable stack offset
    WORD wStartStackOffset;   // the stack offset the loader started the program with
};

BOOL InitTask(TASKINFO* info);  // 0 on failure
// The stack offset (SP) the loader started the task with, as the task's entry
// finds it in its registers: reading it is no call into KERNEL. The loader
// takes it from TaskOptions (or WIN16_STACK_OFFSET), so a test can start the
// task with the offset 0x4FFE of the start-up guard.
WORD LoaderStackOffset();
BOOL WaitEvent(HTASK task);
HTASK GetCurrentTask();

// Reaches a byte of a selector's segment (the task and module databases).
LPBYTE MAKELP(WORD selector, WORD offset);

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
LPVOID GlobalLock(HGLOBAL block);
// In Windows 0 means that the lock count has reached zero, not that the call failed.
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // 0 on success
DWORD GlobalSize(HGLOBAL block);

// DOS services through DOS3Call, with the carry flag set on failure and the
// DOS error code in AX. DS:DX is the pointer field.
struct DOSREGS {
    WORD ax, bx, cx, dx, si, di;
    LPVOID ds_dx;
    BOOL carry;
};
// The function number goes in the high byte of ax: 0x4C03 is function 4Ch with exit code 3. That
// function throws TaskExit, so control does not return and a catch-all handler on the way must
// rethrow.
void DOS3Call(DOSREGS& r);

// ---------------------------------------------------------------- USER

BOOL InitApp(HINSTANCE instance);
ATOM RegisterClass(const WNDCLASS* wc);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// For a child window the menu argument carries the control id, which GetDlgCtrlID and GetDlgItem
// work with.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
// Returns whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int show);
void UpdateWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
HWND GetParent(HWND hwnd);
LONG GetWindowLong(HWND hwnd, int index);
WORD GetWindowWord(HWND hwnd, int index);
int GetDlgCtrlID(HWND hwnd);
void GetWindowRect(HWND hwnd, RECT* rect);
void GetClientRect(HWND hwnd, RECT* rect);
void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
void SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int room);
int GetWindowTextLength(HWND hwnd);
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
void EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
int GetSystemMetrics(int index);

// Returns before the message is handled, so what a pointer in lParam refers to must outlive the
// caller; SendMessage returns after the handling.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Returns 0 for WM_QUIT, which ends a loop of GetMessage, TranslateMessage and DispatchMessage.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LONG DispatchMessage(const MSG* msg);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Runs its own message loop and returns once EndDialog is called, with the result given there.
int DialogBoxIndirect(HINSTANCE instance, HGLOBAL dialogTemplate, HWND parent, DLGPROC procedure);
void EndDialog(HWND dialog, int result);
// The low word is the base width and the high word the base height. Horizontal units are quarters
// of the one, vertical units eighths of the other: with a base of 8 by 16, 40 by 14 units make 80
// by 28 pixels.
DWORD GetDialogBaseUnits();
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int room);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
// Belongs before TranslateMessage in a loop: a nonzero answer means the message has been handled
// and must not be translated or dispatched again.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
HCURSOR SetCursor(HCURSOR cursor);
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void MessageBeep(UINT type);

// ---------------------------------------------------------------- GDI

HGDIOBJ GetStockObject(int index);
// Returns the object it replaces. Select that one back before deleting your own, since an object
// still selected into a device context must not be deleted.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT* rect);
void DrawFocusRect(HDC dc, const RECT* rect);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
DWORD MoveTo(HDC dc, int x, int y);
// Draws up to but not including the end point, then makes it the current position, so joined lines
// do not draw their corners twice.
BOOL LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);  // MAKELONG(width, height)
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
