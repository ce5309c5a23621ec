# Helpers for the tests that run a front end in a real terminal (tmux).
# Sourced by the test scripts after they have set $work, a folder of their
# own that the cleanup removes. Each shell gets a tmux server of its own: a
# server that is still going away must not take the next session with it.
runs=0
sock=vektab-test-$$-0
section=start
tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
    tm kill-server 2>/dev/null || true
    sleep 0.2
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- pane ($section):"
    tm capture-pane -t t -p || true
    exit 1
}
# The pane's text, captured whole first so that a grep that stops early
# cannot break the pipe under pipefail.
screen() {
    local text
    text=$(tm capture-pane -t t -p)
    printf '%s\n' "$text"
}
# Waits up to 10 s for a command to succeed; fails with the message if it
# never does.
wait_until() {  # what-failed command...
    local failed=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$failed"
}
on_screen() { screen | grep -E -- "$1" >/dev/null; }
on_row() { screen | sed -n "$1p" | grep -E -- "$2" >/dev/null; }
# Waits for a line matching the pattern on the pane.
wait_for() { wait_until "never saw: $1" on_screen "$1"; }
# Waits for row N of the pane to match the pattern: the screen is shown as
# the program draws it, so rows below the one waited for may come a moment
# later.
wait_row() { wait_until "$3" on_row "$1" "$2"; }  # N pattern what-failed
start_shell() {  # cols rows TERM
    tm kill-server 2>/dev/null || true
    runs=$((runs + 1))
    sock=vektab-test-$$-$runs
    tm new-session -d -s t -x "$1" -y "$2" \
        "env -i PATH=/usr/bin:/bin HOME=$work LANG=C.UTF-8 TERM=$3 ASAN_OPTIONS=${ASAN_OPTIONS:-} PS1='$ ' bash --norc --noprofile"
    wait_for '^\$'
    tm send-keys -t t "cd $work && clear" Enter
}
# The pane's size as the program sees it (the status line takes a row).
pane_size() { tm display -p -t t '#{pane_width}x#{pane_height}'; }
# The terminal's modes after the run: what a shell needs to be usable.
check_sane() {
    tm send-keys -t t "clear; stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|isig|icrnl|opost)' | sort | tr '\\n' ' '; echo MODES" Enter
    wait_for 'MODES$'
    screen | grep -- '^echo icanon icrnl isig opost MODES$' >/dev/null || fail "terminal not sane: $(screen | grep MODES)"
}

# Alt keys as each terminal sends them: the code the program must get, then
# the bytes in hex.
alt_keys() {
    cat <<'KEYS'
6900 1b 5b 31 3b 33 51           # xterm, VTE, tmux: Alt+F2
9800 1b 5b 31 3b 33 41           # xterm, VTE, tmux: Alt+Up
9700 1b 5b 31 3b 33 48           # xterm, VTE, tmux: Alt+Home
9900 1b 5b 35 3b 33 7e           # xterm, VTE, tmux: Alt+PgUp
00A0 c3 a1                       # xterm without metaSendsEscape: Alt+a
1E00 1b 61                       # xterm with metaSendsEscape, VTE, rxvt, Linux: Alt+a
1A00 1b 5b                       # the same terminals: Alt+[
1800 1b 4f                       # the same terminals: Alt+O
0100 1b 1b                       # the same terminals: Alt+Esc
0E00 1b 7f                       # VTE: Alt+Backspace
6900 1b 1b 5b 31 32 7e           # rxvt-unicode: Alt+F2
6800 1b 1b 5b 31 31 7e           # rxvt-unicode: Alt+F1
9800 1b 1b 5b 41                 # rxvt-unicode, Linux console: Alt+Up
9700 1b 1b 5b 37 7e              # rxvt-unicode: Alt+Home
6900 1b 1b 5b 5b 42              # Linux console: Alt+F2
9700 1b 1b 5b 31 7e              # Linux console, screen: Alt+Home
6900 1b 1b 4f 51                 # screen, tmux without xterm keys: Alt+F2
9800 1b 1b 4f 41                 # the same, cursor keys in application mode: Alt+Up
KEYS
}
