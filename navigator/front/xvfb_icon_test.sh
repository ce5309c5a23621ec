#!/usr/bin/env bash
# Starts zepko on Xvfb with no window manager and checks that its main
# window, which starts as an icon, is not on the screen as a blank 768x576
# window behind the navigator; then, with a window manager announced on the
# root window (_NET_SUPPORTING_WM_CHECK), that it is handed to it to make
# an icon of. Exit 77 (skipped) when Xvfb, xdotool or xprop is missing.
set -u
zepko=$1
list=$2
xvfb_tools="xprop"
. "$(dirname "$0")/xvfb_session.sh"
xvfb_start 1024x768

# Starts zepko and waits for the navigator; prints whether the main window
# ("ZEPKO V1.00", the navigator's caption being the list's first line) is
# mapped.
main_window_mapped() {
  WIN16_LOCK_DIR="$work/locks" SDL_AUDIODRIVER=dummy "$zepko" "$list" >"$work/zepko.log" 2>&1 &
  zepko_pid=$!
  window_of_size 632 452 >/dev/null || fail "the navigator did not show"
  sleep 0.2
  if [ -n "$(xdotool search --onlyvisible --name '^ZEPKO V1.00$' 2>/dev/null)" ]; then echo yes; else echo no; fi
  kill "$zepko_pid" 2>/dev/null
  wait "$zepko_pid" 2>/dev/null
  zepko_pid=""
  rm -f "$work"/locks/*
}

[ "$(main_window_mapped)" = no ] || fail "without a window manager the iconic main window is on the screen"
echo "no window manager: the iconic main window is not shown"

# A window manager announced (nobody acts on it here): the window is mapped
# and asked to become an icon, as a real one would make it.
xprop -root -f _NET_SUPPORTING_WM_CHECK 32c -set _NET_SUPPORTING_WM_CHECK 1 || fail "xprop could not set the root property"
[ "$(main_window_mapped)" = yes ] || fail "with a window manager the main window is not handed to it"
echo "with a window manager: the main window is handed to it to make an icon"
exit 0
