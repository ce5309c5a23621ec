#include "terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sysexits.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstring>
#include <cwchar>
#include <exception>
#include <new>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "glyphs.h"
#include "key_decoder.h"
#include "keyboard.h"
#include "machine.h"
#include "terminal_type.h"

namespace front {

namespace {

// How long the rest of an escape sequence may take to arrive before a lone
// Esc counts as the Esc key.
constexpr int escape_wait_ms = 15;
constexpr size_t max_pending_keys = 256;

// --- state the signal handlers use: plain bytes, set before they are armed ---

struct termios saved_termios;  // the terminal as we found it
struct termios raw_termios;    // the terminal as we run it
bool have_termios = false;
volatile sig_atomic_t terminal_taken = 0;  // between start and stop
// The terminal's own colours and plain attributes again; without an
// alternate screen (the Linux console) also a clear, so that no cell is left
// in the colours we painted it.
char default_colours_sequence[128];
size_t default_colours_length = 0;
char leave_sequence[256];  // the above, then out of the alternate screen with the cursor shown
size_t leave_length = 0;
char enter_sequence[256];  // back into the alternate screen with the cursor hidden
size_t enter_length = 0;
int wake_pipe[2] = {-1, -1};
volatile sig_atomic_t resize_pending = 0;

const char* capability(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    return s && s != reinterpret_cast<char*>(-1) && *s ? s : nullptr;
}

void append_bytes(char* buf, size_t& len, size_t cap, const char* s, size_t n) {
    if (len + n >= cap) return;
    std::memcpy(buf + len, s, n);
    len += n;
}

void append_cap(char* buf, size_t& len, size_t cap, const char* name) {
    if (const char* s = capability(name)) append_bytes(buf, len, cap, s, std::strlen(s));
}

void write_all_fd(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= static_cast<size_t>(w);
    }
}

// Async-signal-safe: only write() and tcsetattr().
void restore_terminal_now() {
    if (!terminal_taken) return;
    if (leave_length) write_all_fd(STDOUT_FILENO, leave_sequence, leave_length);
    if (have_termios) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_termios);
}

void write_stderr(const char* text) { write_all_fd(STDERR_FILENO, text, std::strlen(text)); }

// Every other way out: an exception nobody catches (the host out of memory,
// under a ulimit) or std::terminate. The terminal back, one line on what
// happened, and a status apart from the program's own.
[[noreturn]] void on_terminate() {
    restore_terminal_now();
    const char* what = "internal error (terminated)";
    const char* detail = "";
    int status = EX_SOFTWARE;
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            what = "out of memory";
            status = EX_OSERR;
        } catch (const std::exception& x) {
            what = "internal error: ";
            detail = x.what();
        } catch (...) {
            what = "internal error (an unknown exception)";
        }
    }
    write_stderr("vektab: ");
    write_stderr(what);
    write_stderr(detail);
    write_stderr("\n");
    ::_exit(status);
}

void wake() {
    if (wake_pipe[1] >= 0) {
        char b = 1;
        [[maybe_unused]] ssize_t r = ::write(wake_pipe[1], &b, 1);
    }
}

// SIGINT, SIGTERM, SIGHUP: the terminal back, then the usual status.
void on_ending_signal(int sig) {
    restore_terminal_now();
    ::_exit(128 + sig);
}

// A crash: the terminal back, then the signal's own default (a core dump).
void on_crash_signal(int sig) {
    restore_terminal_now();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void on_winch(int) {
    resize_pending = 1;
    wake();
}

// Stopped from outside (kill -TSTP; Ctrl+Z is a key in raw mode): the
// terminal back while we are stopped, ours again on SIGCONT.
void on_tstp(int) {
    int saved_errno = errno;
    restore_terminal_now();
    ::signal(SIGTSTP, SIG_DFL);
    // The signal is blocked while its handler runs: let the default stop
    // the process now, not after the handler is back in place.
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    ::raise(SIGTSTP);
    // Continued here.
    ::signal(SIGTSTP, on_tstp);
    if (have_termios) ::tcsetattr(STDIN_FILENO, TCSANOW, &raw_termios);
    if (enter_length) write_all_fd(STDOUT_FILENO, enter_sequence, enter_length);
    resize_pending = 1;  // everything is drawn again
    wake();
    errno = saved_errno;
}

void install(int sig, void (*handler)(int)) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = sig == SIGWINCH || sig == SIGTSTP ? SA_RESTART : 0;
    ::sigaction(sig, &sa, nullptr);
}

// text broken between words into lines of at most width characters.
std::vector<std::string> wrapped(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end + 1;
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

Terminal::~Terminal() { stop(); }

int Terminal::start(std::string& error) {
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal";
        return EX_UNAVAILABLE;
    }
    if (int status = check_terminal_type(error)) return status;
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    utf8_ = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);

    if (::tcgetattr(STDIN_FILENO, &saved_termios) == 0) have_termios = true;
    if (::pipe(wake_pipe) == 0) {
        for (int fd : wake_pipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    // Our own SIGWINCH handler goes in before ncurses starts, so that ncurses
    // leaves resizing to us: we read the keyboard ourselves and would never
    // see the KEY_RESIZE it queues.
    install(SIGWINCH, on_winch);

    SCREEN* s = newterm(nullptr, stdout, stdin);
    if (!s) {
        // The type was found above: what is missing now is memory.
        error = "cannot start the terminal (out of memory?)";
        return EX_OSERR;
    }
    set_term(s);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    leaveok(stdscr, TRUE);
    curs_set(0);
    if (has_colors() && start_color() == OK && COLORS >= 8) {
        depth_ = COLORS >= 256 ? Depth::colours256 : COLORS >= 16 ? Depth::colours16 : Depth::colours8;
        pairs_.assign(256 * 256, 0);
    } else {
        depth_ = Depth::mono;
    }

    default_colours_length = 0;
    append_cap(default_colours_sequence, default_colours_length, sizeof default_colours_sequence, "op");
    append_cap(default_colours_sequence, default_colours_length, sizeof default_colours_sequence, "sgr0");
    if (!capability("rmcup"))
        append_cap(default_colours_sequence, default_colours_length, sizeof default_colours_sequence, "clear");
    leave_length = 0;
    append_bytes(leave_sequence, leave_length, sizeof leave_sequence, default_colours_sequence,
                 default_colours_length);
    append_cap(leave_sequence, leave_length, sizeof leave_sequence, "rmcup");
    append_cap(leave_sequence, leave_length, sizeof leave_sequence, "cnorm");
    enter_length = 0;
    append_cap(enter_sequence, enter_length, sizeof enter_sequence, "smcup");
    append_cap(enter_sequence, enter_length, sizeof enter_sequence, "civis");
    ::tcgetattr(STDIN_FILENO, &raw_termios);

    install(SIGINT, on_ending_signal);
    install(SIGTERM, on_ending_signal);
    install(SIGHUP, on_ending_signal);
    install(SIGQUIT, on_ending_signal);
    install(SIGTSTP, on_tstp);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) install(sig, on_crash_signal);
    std::set_terminate(on_terminate);
    terminal_taken = 1;
    started_ = true;
    return 0;
}

void Terminal::stop() {
    if (!started_) return;
    started_ = false;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGWINCH, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::signal(sig, SIG_DFL);
    endwin();
    write_all_fd(STDOUT_FILENO, default_colours_sequence, default_colours_length);
    if (have_termios) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_termios);
    terminal_taken = 0;
    // The last words of the program, on the normal screen, as the PC showed
    // them: no byte of them reaches the terminal as a control sequence.
    try {
        std::string out = teletype_text(recent_stdout_, utf8_);
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
    } catch (const std::bad_alloc&) {
        write_stderr("vektab: out of memory for the program's last output\n");
    }
    recent_stdout_.clear();
}

pc::ScreenSize Terminal::screen_size() {
    pc::ScreenSize s;
    // The viewer needs 80 columns and 5 rows; a smaller terminal shows a
    // notice until it is made large enough.
    s.rows = static_cast<uint16_t>(LINES < 5 ? 5 : LINES);
    s.columns = static_cast<uint16_t>(COLS < 80 ? 80 : COLS);
    s.colour = depth_ != Depth::mono;
    return s;
}

uint64_t Terminal::now_ms() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void Terminal::write_stdout(const char* text, size_t length) {
    // Only the end of a long run of output is shown again afterwards.
    constexpr size_t keep = 64 * 1024;
    recent_stdout_.append(text, length);
    if (recent_stdout_.size() > keep) recent_stdout_.erase(0, recent_stdout_.size() - keep);
}

short Terminal::pair_for(int fg, int bg) {
    if (depth_ == Depth::mono) return 0;
    int key = (fg & 255) * 256 + (bg & 255);
    if (pairs_[key]) return pairs_[key];
    if (next_pair_ >= COLOR_PAIRS) return 0;  // out of pairs: the terminal's default colours
    init_pair(next_pair_, static_cast<short>(fg), static_cast<short>(bg));
    pairs_[key] = next_pair_;
    return next_pair_++;
}

void Terminal::draw_cell(int row, int col, uint8_t ch, uint8_t attr) {
    // The monochrome adapter's cells follow its own rules on any terminal;
    // the colour adapter's are shown in the colours the terminal has.
    Depth depth = adapter_ == pc::Adapter::monochrome ? Depth::mono : depth_;
    CellStyle st = style_of(attr, depth);
    wchar_t text[2] = {st.invisible ? L' ' : static_cast<wchar_t>(glyph(ch, utf8_)), 0};
    attr_t a = A_NORMAL;
    if (st.bold) a |= A_BOLD;
    if (st.underline) a |= A_UNDERLINE;
    if (st.reverse) a |= A_REVERSE;
    if (st.blink) a |= A_BLINK;
    cchar_t cc;
    setcchar(&cc, text, a, depth == Depth::mono ? 0 : pair_for(st.fg, st.bg), nullptr);
    mvadd_wch(row, col, &cc);
}

void Terminal::take_resize() {
    if (!resize_pending) return;
    resize_pending = 0;
    struct winsize ws;
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    // The PC's screen keeps its size: drawn again whole when it fits, and
    // the notice again (for the new size) when it does not.
    clearok(curscr, TRUE);
    erase();
    shadow_valid_ = false;
    notice_shown_ = false;
    if (last_cells_) present(last_cells_, rows_, cols_, adapter_);
}

void Terminal::show_too_small() {
    if (notice_shown_) return;
    notice_shown_ = true;
    char text[128];
    std::snprintf(text, sizeof text, "terminal %dx%d is smaller than the viewer's %ux%u screen", COLS, LINES,
                  static_cast<unsigned>(cols_), static_cast<unsigned>(rows_));
    std::vector<std::string> lines = wrapped(text, COLS > 0 ? static_cast<size_t>(COLS) : 1);
    erase();
    attrset(A_NORMAL);
    int top = (LINES - static_cast<int>(lines.size())) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        int width = static_cast<int>(lines[i].size());
        mvaddnstr(top + static_cast<int>(i), width < COLS ? (COLS - width) / 2 : 0, lines[i].c_str(), COLS);
    }
    refresh();
}

void Terminal::present(const uint8_t* cells, uint16_t rows, uint16_t columns, pc::Adapter adapter) {
    if (!started_) return;
    last_cells_ = cells;
    if (adapter != adapter_) {
        adapter_ = adapter;
        shadow_valid_ = false;
    }
    if (rows != rows_ || columns != cols_) {
        rows_ = rows;
        cols_ = columns;
        shadow_.assign(static_cast<size_t>(rows) * columns, 0);
        shadow_valid_ = false;
    }
    take_resize();
    // A terminal smaller than the PC's screen would cut rows and columns
    // off (the cursor line among them): it shows a notice instead, until the
    // screen fits again. Keys still reach the program meanwhile.
    if (rows > LINES || columns > COLS) {
        show_too_small();
        return;
    }
    if (notice_shown_) {
        notice_shown_ = false;
        erase();
        shadow_valid_ = false;
    }
    bool changed = !shadow_valid_;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            size_t i = static_cast<size_t>(r) * columns + c;
            uint16_t v = static_cast<uint16_t>(cells[i * 2] | cells[i * 2 + 1] << 8);
            if (shadow_valid_ && shadow_[i] == v) continue;
            shadow_[i] = v;
            draw_cell(r, c, cells[i * 2], cells[i * 2 + 1]);
            changed = true;
        }
    }
    shadow_valid_ = true;
    if (changed) refresh();
}

bool Terminal::read_input(int timeout_ms) {
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
    int n = ::poll(fds, wake_pipe[0] >= 0 ? 2 : 1, timeout_ms);
    if (n < 0) return errno == EINTR;  // a signal: look again
    if (n == 0) return false;
    if (fds[1].revents & POLLIN) {
        char drain[64];
        while (::read(wake_pipe[0], drain, sizeof drain) > 0) {
        }
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        char buf[256];
        ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
        if (got > 0) {
            input_.append(buf, static_cast<size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            // The terminal is gone: nobody is left to press a key.
            pc::stop_program(pc::input_ended_status);
        }
    }
    return true;
}

void Terminal::decode_input() {
    while (!input_.empty()) {
        Decoded d = decode_key(input_, true);
        if (d.kind == Decoded::need_more) {
            // Give the rest of the sequence a moment; then take it as it is.
            auto until = now_ms() + escape_wait_ms;
            size_t had = input_.size();
            while (input_.size() == had) {
                uint64_t now = now_ms();
                if (now >= until) break;
                read_input(static_cast<int>(until - now));
            }
            if (input_.size() != had) continue;
            d = decode_key(input_, false);
        }
        if (d.consumed == 0) break;
        input_.erase(0, d.consumed);
        // Keys beyond what the BIOS buffer holds wait here (a pasted line
        // reaches a prompt whole); past that many they are lost, as keys
        // typed ahead of a full PC keyboard buffer are.
        if (d.kind == Decoded::key && keys_.size() < max_pending_keys) keys_.push_back(d.code);
    }
}

bool Terminal::wait_input(int timeout_ms) {
    recent_stdout_.clear();
    uint64_t deadline = timeout_ms < 0 ? 0 : now_ms() + static_cast<uint64_t>(timeout_ms);
    for (;;) {
        if (resize_pending) take_resize();
        decode_input();
        if (!keys_.empty()) {
            bool pushed = false;
            while (!keys_.empty() && pc::keyboard_push(keys_.front())) {
                keys_.pop_front();
                pushed = true;
            }
            return pushed || !pc::keyboard_empty();
        }
        int wait = -1;
        if (timeout_ms >= 0) {
            uint64_t now = now_ms();
            if (now >= deadline) return false;
            wait = static_cast<int>(deadline - now);
        }
        read_input(wait);
        if (timeout_ms >= 0 && input_.empty() && now_ms() >= deadline) return false;
    }
}

}  // namespace front
