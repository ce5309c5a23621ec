#!/usr/bin/env bash
# The viewer in a real terminal (tmux): it builds its index on a small list,
# shows it, opens a topic, leaves with Esc, and the terminal is usable after;
# Alt keys as each terminal sends them do nothing; a signal in the middle of
# a run gives the terminal back too; a terminal without colours gets the
# monochrome screen; control bytes of a list never reach the terminal as
# controls; a terminal too small for the screen says so.
#
#   terminal_tmux_test.sh VEKTAB MAKE_LIST
set -euo pipefail
# The checks compare UTF-8 text character by character.
export LC_ALL=C.UTF-8
vektab=$1
make_list=$2
work=$(mktemp -d /tmp/vektab-tmux.XXXXXX)
source "$(dirname "$0")/tmux_lib.sh"

"$make_list" "$work" --topics 200 --parts 3 --no-joined >/dev/null
cp "$vektab" "$work/vektab"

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

# --- Alt keys as each terminal sends them do nothing -----------------------
# In the reference list and in the detail listing (where such a key once
# left the listing and opened the list's search prompt).
section="Alt keys"
tm send-keys -t t "clear; ./vektab; echo EXIT=\$?" Enter
wait_for '^INT AH AL +Description +Press F1 for help'
wait_row 5 '^ [0-9A-F]{2} ' "no index line on row 4"
send_alt_keys() {
    local code bytes
    while read -r code bytes; do
        # shellcheck disable=SC2086
        tm send-keys -t t -H ${bytes%%#*}
        sleep 0.05  # each key on its own, past the wait for a lone Esc
    done < <(alt_keys)
    sleep 0.3
}
before=$(screen)
send_alt_keys
[ "$(screen)" = "$before" ] || fail "an Alt key changed the reference list"
tm send-keys -t t Enter
wait_for '^ interrup\.a +Description'
wait_row 5 '^--------' "the topic's header line is not on row 4"
before=$(screen)
send_alt_keys
[ "$(screen)" = "$before" ] || fail "an Alt key changed the detail listing"
tm send-keys -t t Escape
wait_for '^INT AH AL'
tm send-keys -t t Escape
wait_for '^EXIT=0$'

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
# The configuration the colour runs wrote names the colour adapter: the
# viewer draws there and is seen all the same. A fresh one is written with
# the segment of the mode, the monochrome adapter's.
section=monochrome
grep -i '^VIDEO_SEG *= 0xB800' "$work"/vektab.INI >/dev/null || fail "the colour runs did not give segment B800"
start_shell 80 25 vt100
tm send-keys -t t "./vektab; echo EXIT=\$?" Enter
wait_for '^INT AH AL +Description +Press F1 for help'
wait_row 5 '^ [0-9A-F]{2} [0-9A-F-]{2} [0-9A-F-]{2} .> ' "the colour adapter's list is not shown"
tm send-keys -t t Escape
wait_for '^EXIT=0$'
rm -f "$work"/[vV][eE][kK][tT][aA][bB].[iI][nN][iI]
tm send-keys -t t "clear; ./vektab; echo EXIT=\$?" Enter
wait_for '^INT AH AL'
grep -i '^VIDEO_SEG *= 0xB000' "$work"/vektab.INI >/dev/null || fail "mode 7 did not give segment B000"
tm send-keys -t t Escape
wait_for '^EXIT=0$'

# --- a list that holds control bytes ---------------------------------------
# A topic whose long line makes the detail listing stop with fatal 5, which
# prints 100 bytes of it, and one whose text holds a title sequence (shown
# in cells): neither may reach the terminal as a control.
section=controls
mkdir -p "$work/crafted"
cp "$vektab" "$work/crafted/vektab"
{
    printf -- '--------D-2101-------------------------------\r\nINT 21 - FIRST TOPIC\r\n'
    for _ in $(seq 390); do printf '%079d\r\n' 0; done
    for _ in $(seq 30); do printf '\033]0;owned\007\033[2J'; done
    printf '\r\n'
    printf -- '--------D-2102-------------------------------\r\nINT 21 - SECOND TOPIC\r\n'
    printf 'a cell line \033]2;cell\007 \033[31mred\r\n'
} > "$work/crafted/INTERRUP.LST"
start_shell 80 25 xterm-256color
title=$(tm display -p -t t '#{pane_title}')
tm send-keys -t t "crafted/vektab; echo EXIT=\$?" Enter
wait_for 'SECOND TOPIC'
tm send-keys -t t Down Enter
wait_for '^a cell line ←\]2;cell• ←\[31mred'
[ "$(tm display -p -t t '#{pane_title}')" = "$title" ] || fail "a cell changed the terminal's title"
tm send-keys -t t Escape
wait_for 'FIRST TOPIC'
tm send-keys -t t Up Enter
wait_for '^EXIT=5$'
on_screen 'Invalid data format' || fail "fatal 5 is not readable"
# BEL acts (it rings); ESC shows as its arrow.
on_screen '←\]0;owned←\[2J←\]0;owned' || fail "the bytes of fatal 5 are not shown as their glyphs"
[ "$(tm display -p -t t '#{pane_title}')" = "$title" ] || fail "fatal 5 changed the terminal's title"
check_sane

# --- a terminal smaller than the viewer's screen ---------------------------
# A notice that names both sizes; keys still reach the viewer; the screen
# once the terminal is large enough. The configuration still names the
# monochrome adapter, on a terminal with colours: the viewer is seen there too.
section=small
start_shell 60 4 xterm-256color
size=$(pane_size)
tm send-keys -t t "./vektab; echo EXIT=\$?" Enter
wait_for "^ *terminal ${size} is smaller than the viewer's 80x5 screen\$"
tm send-keys -t t Enter
tm resize-window -t t -x 80 -y 25
wait_for '^ interrup\.a +Description'
tm send-keys -t t Escape
wait_for '^INT AH AL'
tm send-keys -t t Escape
wait_for '^EXIT=0$'
echo PASS
