#!/usr/bin/env bash
# The viewer in a real terminal (tmux): it builds its index on a small list,
# shows it, opens a topic, leaves with Esc, and the terminal is usable after;
# a signal in the middle of a run gives the terminal back too; a terminal
# without colours gets the monochrome screen; a tiny one shows what fits.
#
#   terminal_tmux_test.sh VEKTAB MAKE_LIST
set -euo pipefail
# The checks compare UTF-8 text character by character.
export LC_ALL=C.UTF-8
vektab=$1
make_list=$2
work=$(mktemp -d /tmp/vektab-tmux.XXXXXX)
# Each shell gets a tmux server of its own: a server that is still going
# away must not take the next session with it.
runs=0
sock=vektab-test-$$-0
tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
    tm kill-server 2>/dev/null || true
    sleep 0.2
    rm -rf "$work"
}
trap cleanup EXIT

"$make_list" "$work" --topics 200 --parts 3 --no-joined >/dev/null
cp "$vektab" "$work/vektab"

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
# The terminal's modes after the run: what a shell needs to be usable.
check_sane() {
    tm send-keys -t t "clear; stty -a | tr ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|isig|icrnl|opost)' | sort | tr '\\n' ' '; echo MODES" Enter
    wait_for 'MODES$'
    screen | grep -- '^echo icanon icrnl isig opost MODES$' >/dev/null || fail "terminal not sane: $(screen | grep MODES)"
}

section="a whole run"
# --- a whole run ------------------------------------------------------------
start_shell 80 25 xterm-256color
tm send-keys -t t "./vektab; echo EXIT=\$?" Enter
wait_for '^INT AH AL +Description +Press F1 for help'
wait_row 2 '^─{80}$' "row 1 is not a line of box drawing"
wait_row 4 '^═══╦══╦══╦═' "row 3 has no joints"
wait_row 5 '^ [0-9A-F]{2} [0-9A-F-]{2} [0-9A-F-]{2} .> ' "no index line on row 4"
index_built() { [ "$(ls "$work" | grep -ci '^interrup.idx$')" = 1 ]; }
wait_until "no index was built" index_built
# A resized terminal shows the same screen again.
tm resize-window -t t -x 90 -y 30
sleep 0.3
wait_for '^INT AH AL +Description +Press F1 for help'
wait_row 5 '^ [0-9A-F]{2} [0-9A-F-]{2} [0-9A-F-]{2} .> ' "no index line on row 4 after a resize"
tm resize-window -t t -x 80 -y 25
tm send-keys -t t Down Enter
wait_for '^ interrup\.a +Description'
wait_row 5 '^--------' "the topic's header line is not on row 4"
tm send-keys -t t Escape
wait_for '^INT AH AL'
# Forty characters arriving at once (a paste) all reach the prompt, though
# the BIOS buffer holds fifteen.
tm send-keys -t t F2
wait_for '^Enter string to search for:'
tm send-keys -t t -l "abcdefghijklmnopqrstuvwxyz0123456789ABCD"
wait_for '^Enter string to search for: abcdefghijklmnopqrstuvwxyz0123456789ABCD'
tm send-keys -t t Escape
wait_for '^INT AH AL'
tm send-keys -t t Escape
wait_for '^EXIT=0$'
screen | grep '^Thank you for using VEKTAB version 1.6 !!$' >/dev/null || fail "the farewell line is not readable"
check_sane

# --- a fatal error: its message stays readable, with its status -------------
section=fatal
mkdir -p "$work/empty"
cp "$vektab" "$work/empty/vektab"
# Started in a folder without a list, beside no list: the current folder is
# the one it reads.
tm send-keys -t t "clear; (cd empty && ./vektab); echo EXIT=\$?" Enter
wait_for '^EXIT=2$'
screen | grep -F 'interrup.a: Unable to open INTERRUP.A' >/dev/null || fail "the fatal message is not readable"
screen | grep -F 'You may need to set LIST_DIR in VEKTAB.INI' >/dev/null || fail "the fatal message is cut"
check_sane

# --- signals ---------------------------------------------------------------
for sig in TERM INT HUP; do
    section="SIG$sig"
    start_shell 80 25 xterm-256color
    tm send-keys -t t "sh -c 'echo \$\$ > pid; exec ./vektab'; echo EXIT=\$?" Enter
    wait_for '^INT AH AL'
    pid=$(cat "$work/pid")
    if [ "$sig" = TERM ]; then
        # Waiting at a prompt, whose mark blinks by polling the keyboard,
        # costs almost no processor time.
        tm send-keys -t t F2
        wait_for '^Enter string to search for:'
        read -r -a before < "/proc/$pid/stat"
        sleep 2
        read -r -a after < "/proc/$pid/stat"
        ticks=$(( after[13] + after[14] - before[13] - before[14] ))
        [ "$ticks" -lt 30 ] || fail "the prompt used $ticks ticks of processor time in 2 s"
    fi
    kill -s "$sig" "$pid"
    case $sig in TERM) want=143 ;; INT) want=130 ;; HUP) want=129 ;; esac
    wait_for "^EXIT=$want\$"
    screen | grep 'INT AH AL' >/dev/null && fail "SIG$sig left the viewer's screen showing"
    check_sane
done

# --- stopped and continued: the terminal is the shell's while stopped ------
section=SIGTSTP
start_shell 80 25 xterm-256color
tm send-keys -t t "sh -c 'echo \$\$ > pid; exec ./vektab'" Enter
wait_for '^INT AH AL'
kill -s TSTP "$(cat "$work/pid")"
wait_for 'Stopped'
check_sane
tm send-keys -t t "clear; fg" Enter
wait_for '^INT AH AL +Description +Press F1 for help'
wait_row 5 '^ [0-9A-F]{2} [0-9A-F-]{2} [0-9A-F-]{2} .> ' "the list is not drawn again after fg"
tm send-keys -t t Escape
wait_for '^Thank you for using VEKTAB version 1.6 !!$'
check_sane

# --- no colours: the monochrome adapter ------------------------------------
# A fresh configuration, so that the segment is detected from the mode (the
# one written by the colour runs names the colour adapter).
section=monochrome
rm -f "$work"/[vV][eE][kK][tT][aA][bB].[iI][nN][iI]
start_shell 80 25 vt100
tm send-keys -t t "./vektab; echo EXIT=\$?" Enter
wait_for '^INT AH AL'
grep -i '^VIDEO_SEG *= 0xB000' "$work"/vektab.INI >/dev/null || fail "mode 7 did not give segment B000"
tm send-keys -t t Escape
wait_for '^EXIT=0$'

# --- a terminal smaller than the viewer's screen ---------------------------
section=small
rm -f "$work"/vektab.INI  # it names the monochrome adapter now
start_shell 60 4 xterm-256color
tm send-keys -t t "./vektab; echo EXIT=\$?" Enter
wait_for '^INT AH AL +Description *$'
tm send-keys -t t Escape
wait_for '^EXIT=0$'
echo PASS
