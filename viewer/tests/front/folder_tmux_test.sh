#!/usr/bin/env bash
# vektab [FOLDER] in a real terminal (tmux): the viewer reads the list and
# writes INTERRUP.IDX and VEKTAB.INI in the folder named, in the binary's own
# folder when that holds a list, else in the current folder; never in another.
#
#   folder_tmux_test.sh VEKTAB MAKE_LIST
set -euo pipefail
export LC_ALL=C.UTF-8
vektab=$(realpath "$1")
make_list=$2
work=$(mktemp -d /tmp/vektab-folder.XXXXXX)
source "$(dirname "$0")/tmux_lib.sh"

# Only what the viewer writes: the index and the settings file, any case.
written() { ls "$1" | grep -ciE '^(interrup\.idx|vektab\.ini)$' || true; }

mkdir "$work/my lists" "$work/joined" "$work/beside" "$work/elsewhere"
"$make_list" "$work/my lists" --topics 100 --parts 2 --no-joined >/dev/null
"$make_list" "$work/joined" --topics 100 --no-parts >/dev/null
"$make_list" "$work/beside" --topics 100 --parts 2 --no-joined >/dev/null
cp "$vektab" "$work/beside/vektab"

start_shell 80 25 xterm-256color
# run DIR COMMAND: starts COMMAND in DIR, sees the reference list, leaves it.
run() {
    tm send-keys -t t "clear; cd '$1' && $2; echo EXIT=\$?" Enter
    wait_for '^INT AH AL +Description +Press F1 for help'
    wait_for '^ [0-9A-F]{2} [0-9A-F-]{2} [0-9A-F-]{2} .> '
    tm send-keys -t t Escape
    wait_for '^EXIT=0$'
}

section="a folder from another folder"
ln -s "$work/my lists" "$work/lists"
run "$work/elsewhere" "'$vektab' ../lists"
[ "$(written "$work/my lists")" = 2 ] || fail "no index and settings file in the folder: $(ls "$work/my lists")"
[ "$(written "$work/elsewhere")" = 0 ] || fail "the current folder was written to"
[ "$(written "$(dirname "$vektab")")" = 0 ] || fail "the binary's folder was written to"

section="a part file names its folder; the settings file written before is read"
run "$work/elsewhere" "'$vektab' '$work/lists/INTERRUP.A'"
[ "$(written "$work/elsewhere")" = 0 ] || fail "the current folder was written to"

section="a folder whose path has a blank"
tm send-keys -t t "clear; '$vektab' '$work/my lists'; echo EXIT=\$?" Enter
wait_for '^EXIT=66$'
on_screen "^vektab: the viewer's settings file cannot name a folder" || fail "no word on the blank"

section="no folder: the current one"
run "$work/joined" "'$vektab'"
[ "$(written "$work/joined")" = 2 ] || fail "no index and settings file in the current folder"

section="no folder: the binary's own, beside a list"
run "$work/elsewhere" "'$work/beside/vektab'"
[ "$(written "$work/beside")" = 2 ] || fail "no index and settings file beside the binary"
[ "$(written "$work/elsewhere")" = 0 ] || fail "the current folder was written to"

section="a folder that is not there"
tm send-keys -t t "clear; '$vektab' '$work/none'; echo EXIT=\$?" Enter
wait_for '^EXIT=66$'
on_screen "^vektab: no such folder: $work/none\$" || fail "no word on the missing folder"
echo PASS
