#!/usr/bin/env bash
# The terminal front end on the demo program, in a real terminal (tmux):
# each terminal's bytes for Alt keys reach the program as one Alt key; a
# terminal that cannot be used is refused with a clear message and a status
# of the front end's own; a terminal smaller than the PC's screen says so and
# shows the screen again once it fits; TERM=linux is left in its own
# colours; no byte the program writes reaches the terminal as a control;
# std::terminate and the host running out of memory give the terminal back.
#
#   terminal_demo_tmux_test.sh VEKTAB_DEMO plain|sanitized
set -euo pipefail
export LC_ALL=C.UTF-8
demo=$1
build=$2
work=$(mktemp -d /tmp/vektab-demo-tmux.XXXXXX)
source "$(dirname "$0")/tmux_lib.sh"
cp "$demo" "$work/demo"

# --- Alt keys as each terminal sends them -----------------------------------
section="Alt keys"
start_shell 80 25 xterm-256color
tm send-keys -t t "./demo; echo EXIT=\$?" Enter
wait_for '^DEMO'
# The code the program gets, and the bytes. Between two keys a plain z, so
# that each key is seen on its own.
while read -r code bytes; do
    bytes=${bytes%%#*}
    # shellcheck disable=SC2086
    tm send-keys -t t -H $bytes
    wait_row 3 "^key $code\$" "bytes $bytes did not give key $code"
    tm send-keys -t t z
    wait_row 3 '^key 2C7A$' "z after $bytes did not arrive on its own"
done < <(alt_keys)
# A lone Esc is still the Esc key.
tm send-keys -t t Escape
wait_for '^EXIT=0$'
check_sane

# --- terminals that cannot be used -----------------------------------------
section="refused"
refused() {  # status message command...
    local status=$1 message=$2
    shift 2
    tm send-keys -t t "clear; $*; echo EXIT=\$?" Enter
    wait_for '^EXIT=[0-9]+$'
    on_screen "^EXIT=$status\$" || fail "$* did not exit with $status"
    on_screen "$message" || fail "$* did not say: $message"
    check_sane
}
refused 78 '^vektab: the terminal "dumb" \(TERM\) cannot move its cursor' "TERM=dumb ./demo"
refused 78 '^vektab: unknown terminal type "no-such-term" \(TERM\)$' "TERM=no-such-term ./demo"
refused 78 '^vektab: TERM is not set' "env -u TERM ./demo"
refused 69 '^vektab: standard input and output must be a terminal$' "./demo </dev/null"

# --- a terminal smaller than the PC's screen --------------------------------
section="small"
start_shell 60 15 xterm-256color
size=$(pane_size)
rows=${size#*x}
tm send-keys -t t "./demo; echo EXIT=\$?" Enter
# The PC's screen is 80 columns (the least the viewer takes) by the rows.
notice="terminal ${size} is smaller than the viewer's 80x${rows} screen"
indent=$(( (${size%x*} - ${#notice}) / 2 ))
wait_row $(( (rows - 1) / 2 + 1 )) "^ {${indent}}${notice}\$" "no centred notice: $notice"
screen | grep DEMO >/dev/null && fail "the screen showed beside the notice"
# Keys still reach the program; the screen comes back once it fits.
tm send-keys -t t q
tm resize-window -t t -x 80 -y 25
wait_row 1 '^DEMO' "the screen did not come back at 80 columns"
wait_row 3 '^key 1071$' "q did not reach the program while the notice showed"
# Shrunk while it runs: a notice broken into lines that fit.
tm resize-window -t t -x 30 -y 12
wait_for '^ *terminal 30x[0-9]+ is smaller than$'
wait_for "^ *the viewer's 80x${rows} screen\$"
tm resize-window -t t -x 100 -y 30
wait_row 1 '^DEMO' "the screen did not come back at 100 columns"
tm send-keys -t t Escape
wait_for '^EXIT=0$'
check_sane

# --- TERM=linux: no alternate screen, left in the terminal's own colours ----
# The bytes the terminal gets are recorded: after the last colour set, the
# screen is cleared, so that no cell keeps the colours the PC painted it in.
section="linux"
start_shell 80 25 linux
tm send-keys -t t "script -q -c ./demo linux.out; echo EXIT=\$?" Enter
wait_for '^DEMO'
tm send-keys -t t Escape
wait_for '^EXIT=0$'
on_screen '^Goodbye from the demo$' || fail "the farewell line is gone"
last_offset() { grep -obaP -- "$1" "$work/linux.out" | tail -1 | cut -d: -f1; }
colour=$(last_offset '\x1b\[([0-9;]*;)?(3[0-7]|4[0-7])(;[0-9;]*)?m')
clear=$(last_offset '\x1b\[H\x1b\[J')
[ -n "$colour" ] || fail "the demo set no colours: the check would see nothing"
[ -n "$clear" ] && [ "$clear" -gt "$colour" ] || fail "the screen is left in explicit colours (last colour at $colour, clear at ${clear:-none})"
check_sane

# --- what the program writes never reaches the terminal as a control ------
section="controls"
start_shell 80 25 xterm-256color
title=$(tm display -p -t t '#{pane_title}')
tm send-keys -t t "./demo; echo EXIT=\$?" Enter
wait_for '^DEMO'
tm send-keys -t t c
wait_row 5 '^\[←\]0;owned•\|←\[31mred\|¢2J\|←c\|♫⌂\]' "control bytes in cells are not their glyphs"
[ "$(tm display -p -t t '#{pane_title}')" = "$title" ] || fail "a cell changed the terminal's title"
tm send-keys -t t y
wait_for '^EXIT=6$'
# BEL acts (it rings); every other control shows as its glyph.
on_screen '^\[←\]0;owned\|←\[31mred\|¢2J\|←c\|♫⌂\]$' || fail "standard output was not shown as its glyphs"
[ "$(tm display -p -t t '#{pane_title}')" = "$title" ] || fail "standard output changed the terminal's title"
check_sane

# --- std::terminate, an uncaught exception, the host out of memory ---------
# Each gives the terminal back, says what happened and exits with a status
# of its own.
section="terminate"
way_out() {  # key status message [command]
    local key=$1 status=$2 message=$3 command=${4:-./demo}
    tm send-keys -t t "clear; $command; echo EXIT=\$?" Enter
    wait_for '^DEMO'
    tm send-keys -t t "$key"
    wait_for "^EXIT=$status\$"
    on_screen "$message" || fail "key $key did not say: $message"
    on_screen '^DEMO' && fail "key $key left the demo's screen showing"
    check_sane
}
way_out t 70 '^vektab: internal error \(terminated\)$'
way_out e 70 '^vektab: internal error: a fault of the demo$'
if [ "$build" = plain ]; then  # the sanitizers need more address space than any small limit
    section="out of memory"
    way_out m 71 '^vektab: out of memory$' "(ulimit -v 200000; exec ./demo)"
fi
echo PASS
